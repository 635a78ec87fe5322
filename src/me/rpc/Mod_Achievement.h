#pragma once
// Request descriptors of one server module, each written once: its name and its command code.

#include "me/rpc/RequestDescriptor.h"

#define ME_RPC_MOD_ACHIEVEMENT(X)                              \
    X(get_achievement_reward, CmdCode::cmd_achievement_reward) \
    X(achievement_getinfo, CmdCode::cmd_achievement_getinfo)

namespace me::rpc {

struct Mod_Achievement {
    ME_RPC_DESCRIPTORS(ope_achievement, ME_RPC_MOD_ACHIEVEMENT)
};

}  // namespace me::rpc
