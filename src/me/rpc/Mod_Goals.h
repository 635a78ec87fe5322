#pragma once
// Request descriptors of one server module.

#include <utility>
#include <vector>

#include "me/rpc/CmdCode.h"
#include "me/rpc/OpeCode.h"
#include "me/rpc/RequestDescriptor.h"

namespace me::rpc {

struct Mod_Goals {
    static constexpr RequestDescriptor get_goals_reward{OpeCode::ope_goals, CmdCode::cmd_goals_getreward};
    static constexpr RequestDescriptor get_dailygoals_reward{OpeCode::ope_goals,
                                                             CmdCode::cmd_goalsdaily_getreward};

    static const std::vector<std::pair<const char*, RequestDescriptor>>& all();
};

}  // namespace me::rpc
