#pragma once
// Request descriptors of one server module, each written once: its name and its command code.

#include "me/rpc/RequestDescriptor.h"

#define ME_RPC_MOD_MINI(X)                                       \
    X(mini_smashgoldegg, CmdCode::cmd_mini_smashgoldegg)         \
    X(mini_maingoldegg, CmdCode::cmd_mini_maingoldegg)           \
    X(mini_getgoldeggreward, CmdCode::cmd_mini_getgoldeggreward) \
    X(mini_getlastrank, CmdCode::cmd_mini_getlastrank)

namespace me::rpc {

struct Mod_Mini {
    ME_RPC_DESCRIPTORS(ope_mini, ME_RPC_MOD_MINI)
};

}  // namespace me::rpc
