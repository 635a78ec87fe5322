/*
 * Holds the build requests as rows of member name and command code, which ME_RPC_DESCRIPTORS turns
 * into the members of Mod_Build. The members can be used directly or reached through all(), whose
 * rows in the source file must be kept in step with these.
 */
#pragma once
// Request descriptors of one server module, each written once: its name and its command code.

#include "me/rpc/RequestDescriptor.h"

// Some names differ from their codes: build_levelUp uses cmd_build_upgrade and build_speedUp uses
// cmd_build_speedupbuilding. In the last two rows member and constant share a name, and the
// CmdCode:: qualifier is what makes the second argument mean the constant.
#define ME_RPC_MOD_BUILD(X)                                                    \
    X(build_put, CmdCode::cmd_build_put)                                       \
    X(build_move, CmdCode::cmd_build_move)                                     \
    X(build_add, CmdCode::cmd_build_add)                                       \
    X(build_removeBlock, CmdCode::cmd_build_removeblock)                       \
    X(build_sel, CmdCode::cmd_build_sel)                                       \
    X(build_collect, CmdCode::cmd_build_collect)                               \
    X(build_plantFood, CmdCode::cmd_build_plantfood)                           \
    X(build_speedUpCollect, CmdCode::cmd_build_speedupcollect)                 \
    X(build_speedUp, CmdCode::cmd_build_speedupbuilding)                       \
    X(build_levelUp, CmdCode::cmd_build_upgrade)                               \
    X(build_activate, CmdCode::cmd_build_activate)                             \
    X(build_drawZumbraManualReward, CmdCode::cmd_build_drawZumbraManualReward) \
    X(build_oneplantFood, CmdCode::cmd_build_oneplantfood)                     \
    X(build_chain, CmdCode::cmd_build_chain)                                   \
    X(build_unchain, CmdCode::cmd_build_unchain)                               \
    X(cmd_build_buildRank, CmdCode::cmd_build_buildRank)                       \
    X(cmd_build_buildEvery, CmdCode::cmd_build_buildEvery)

namespace me::rpc {

struct Mod_Build {
    ME_RPC_DESCRIPTORS(ope_build, ME_RPC_MOD_BUILD)
};

}  // namespace me::rpc
