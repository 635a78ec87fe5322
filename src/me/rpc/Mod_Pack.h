#pragma once
// Request descriptors of one server module.

#include <utility>
#include <vector>

#include "me/rpc/CmdCode.h"
#include "me/rpc/OpeCode.h"
#include "me/rpc/RequestDescriptor.h"

namespace me::rpc {

struct Mod_Pack {
    static constexpr RequestDescriptor uesr_store_danjing{OpeCode::ope_pack, CmdCode::cmd_store_usedDanJing};
    static constexpr RequestDescriptor store_put{OpeCode::ope_pack, CmdCode::cmd_store_put};
    static constexpr RequestDescriptor zumbra_store_sell{OpeCode::ope_pack, CmdCode::cmd_store_sell};
    static constexpr RequestDescriptor zumbra_store_sellfromstore{OpeCode::ope_pack,
                                                                  CmdCode::cmd_store_sellfromstore};
    static constexpr RequestDescriptor zumbra_store_use{OpeCode::ope_pack, CmdCode::cmd_store_use};
    static constexpr RequestDescriptor time_store_refresh{OpeCode::ope_pack, CmdCode::cmd_store_refresh};
    static constexpr RequestDescriptor zumbra_store_use_adultpet{OpeCode::ope_pack,
                                                                 CmdCode::cmd_store_use_adultpet};
    static constexpr RequestDescriptor uesr_store_peiyu{OpeCode::ope_pack, CmdCode::cmd_store_use_peiyushu};
    static constexpr RequestDescriptor uesr_store_Zhongzhi{OpeCode::ope_pack,
                                                           CmdCode::cmd_store_use_zhongzhishu};
    static constexpr RequestDescriptor store_clearOverTimeStone{OpeCode::ope_pack,
                                                                CmdCode::cmd_store_clearOverTimeStone};

    static const std::vector<std::pair<const char*, RequestDescriptor>>& all();
};

}  // namespace me::rpc
