#pragma once
// Request descriptors of one server module.

#include <utility>
#include <vector>

#include "me/rpc/CmdCode.h"
#include "me/rpc/OpeCode.h"
#include "me/rpc/RequestDescriptor.h"

namespace me::rpc {

struct Mod_Achievement {
    static constexpr RequestDescriptor get_achievement_reward{OpeCode::ope_achievement,
                                                              CmdCode::cmd_achievement_reward};
    static constexpr RequestDescriptor achievement_getinfo{OpeCode::ope_achievement,
                                                           CmdCode::cmd_achievement_getinfo};

    static const std::vector<std::pair<const char*, RequestDescriptor>>& all();
};

}  // namespace me::rpc
