#pragma once
// Request descriptors of one server module, each written once: its name and its command code.

#include "me/rpc/RequestDescriptor.h"

#define ME_RPC_MOD_GOALS(X)                           \
    X(get_goals_reward, CmdCode::cmd_goals_getreward) \
    X(get_dailygoals_reward, CmdCode::cmd_goalsdaily_getreward)

namespace me::rpc {

struct Mod_Goals {
    ME_RPC_DESCRIPTORS(ope_goals, ME_RPC_MOD_GOALS)
};

}  // namespace me::rpc
