#pragma once
// Request descriptors of one server module, each written once: its name and its command code.

#include "me/rpc/RequestDescriptor.h"

#define ME_RPC_MOD_PLANTRANK(X)                                \
    X(active_plantrank, CmdCode::cmd_active_plantrank)         \
    X(active_plantranklast, CmdCode::cmd_active_plantranklast) \
    X(active_plantrankevery, CmdCode::cmd_active_plantrankevery)

namespace me::rpc {

struct Mod_PlantRank {
    ME_RPC_DESCRIPTORS(ope_plantrank, ME_RPC_MOD_PLANTRANK)
};

}  // namespace me::rpc
