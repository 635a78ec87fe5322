#pragma once
// Request descriptors of one server module.

#include <utility>
#include <vector>

#include "me/rpc/CmdCode.h"
#include "me/rpc/OpeCode.h"
#include "me/rpc/RequestDescriptor.h"

namespace me::rpc {

struct Mod_Build {
    static constexpr RequestDescriptor build_put{OpeCode::ope_build, CmdCode::cmd_build_put};
    static constexpr RequestDescriptor build_move{OpeCode::ope_build, CmdCode::cmd_build_move};
    static constexpr RequestDescriptor build_add{OpeCode::ope_build, CmdCode::cmd_build_add};
    static constexpr RequestDescriptor build_removeBlock{OpeCode::ope_build, CmdCode::cmd_build_removeblock};
    static constexpr RequestDescriptor build_sel{OpeCode::ope_build, CmdCode::cmd_build_sel};
    static constexpr RequestDescriptor build_collect{OpeCode::ope_build, CmdCode::cmd_build_collect};
    static constexpr RequestDescriptor build_plantFood{OpeCode::ope_build, CmdCode::cmd_build_plantfood};
    static constexpr RequestDescriptor build_speedUpCollect{OpeCode::ope_build,
                                                            CmdCode::cmd_build_speedupcollect};
    static constexpr RequestDescriptor build_speedUp{OpeCode::ope_build, CmdCode::cmd_build_speedupbuilding};
    static constexpr RequestDescriptor build_levelUp{OpeCode::ope_build, CmdCode::cmd_build_upgrade};
    static constexpr RequestDescriptor build_activate{OpeCode::ope_build, CmdCode::cmd_build_activate};
    static constexpr RequestDescriptor build_drawZumbraManualReward{
        OpeCode::ope_build, CmdCode::cmd_build_drawZumbraManualReward};
    static constexpr RequestDescriptor build_oneplantFood{OpeCode::ope_build,
                                                          CmdCode::cmd_build_oneplantfood};
    static constexpr RequestDescriptor build_chain{OpeCode::ope_build, CmdCode::cmd_build_chain};
    static constexpr RequestDescriptor build_unchain{OpeCode::ope_build, CmdCode::cmd_build_unchain};
    static constexpr RequestDescriptor cmd_build_buildRank{OpeCode::ope_build, CmdCode::cmd_build_buildRank};
    static constexpr RequestDescriptor cmd_build_buildEvery{OpeCode::ope_build,
                                                            CmdCode::cmd_build_buildEvery};

    static const std::vector<std::pair<const char*, RequestDescriptor>>& all();
};

}  // namespace me::rpc
