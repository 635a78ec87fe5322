#pragma once
// Request descriptors of one server module.

#include <utility>
#include <vector>

#include "me/rpc/CmdCode.h"
#include "me/rpc/OpeCode.h"
#include "me/rpc/RequestDescriptor.h"

namespace me::rpc {

struct Mod_PlantRank {
    static constexpr RequestDescriptor active_plantrank{OpeCode::ope_plantrank,
                                                        CmdCode::cmd_active_plantrank};
    static constexpr RequestDescriptor active_plantranklast{OpeCode::ope_plantrank,
                                                            CmdCode::cmd_active_plantranklast};
    static constexpr RequestDescriptor active_plantrankevery{OpeCode::ope_plantrank,
                                                             CmdCode::cmd_active_plantrankevery};

    static const std::vector<std::pair<const char*, RequestDescriptor>>& all();
};

}  // namespace me::rpc
