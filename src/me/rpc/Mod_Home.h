#pragma once
// Request descriptors of one server module, each written once: its name and its command code.

#include "me/rpc/RequestDescriptor.h"

#define ME_RPC_MOD_HOME(X)                                      \
    X(homeRegister, CmdCode::cmd_home_HomeRegisterOrChangeName) \
    X(homeSameLevelRank, CmdCode::cmd_home_SameLevelRank)       \
    X(homeLocalServerRank, CmdCode::cmd_home_LocalServerRank)   \
    X(homeAllServerRank, CmdCode::cmd_home_AllServerRank)       \
    X(homeWorship, CmdCode::cmd_home_Worship)

namespace me::rpc {

struct Mod_Home {
    ME_RPC_DESCRIPTORS(ope_home, ME_RPC_MOD_HOME)
};

}  // namespace me::rpc
