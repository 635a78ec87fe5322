#pragma once
// Request descriptors of one server module.

#include <utility>
#include <vector>

#include "me/rpc/CmdCode.h"
#include "me/rpc/OpeCode.h"
#include "me/rpc/RequestDescriptor.h"

namespace me::rpc {

struct Mod_DanMedicine {
    static constexpr RequestDescriptor danyao_jiaoguan{OpeCode::ope_danmedicine,
                                                       CmdCode::cmd_danyao_jiaoguan};
    static constexpr RequestDescriptor danyao_Lianzhi{OpeCode::ope_danmedicine, CmdCode::cmd_build_liandanlu};
    static constexpr RequestDescriptor durabilityrepair{OpeCode::ope_danmedicine,
                                                        CmdCode::cmd_build_durabilityrepair};
    static constexpr RequestDescriptor plantZuowu{OpeCode::ope_danmedicine, CmdCode::cmd_build_plantZuowu};
    static constexpr RequestDescriptor plantZuowuJiasu{OpeCode::ope_danmedicine,
                                                       CmdCode::cmd_build_plantZuowuJiasu};
    static constexpr RequestDescriptor plantZuowuShouhuo{OpeCode::ope_danmedicine,
                                                         CmdCode::cmd_build_plantZuowuShouhuo};
    static constexpr RequestDescriptor addUserExp{
        OpeCode::ope_danmedicine, 6126};  // not in the code table: our choice, next to the elixir calls

    static const std::vector<std::pair<const char*, RequestDescriptor>>& all();
};

}  // namespace me::rpc
