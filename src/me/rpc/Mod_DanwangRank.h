#pragma once
// Request descriptors of one server module, each written once: its name and its command code.

#include "me/rpc/RequestDescriptor.h"

#define ME_RPC_MOD_DANWANGRANK(X)                                    \
    X(active_danwangrank, CmdCode::cmd_active_danwangrank)           \
    X(active_danwangranklast, CmdCode::cmd_active_danwangranklast)   \
    X(active_danwangrankevery, CmdCode::cmd_active_danwangrankevery) \
    X(active_danwangworship, CmdCode::cmd_active_danwangworship)     \
    X(active_userDanWangScore, CmdCode::cmd_active_userDanWangScore)

namespace me::rpc {

struct Mod_DanwangRank {
    ME_RPC_DESCRIPTORS(ope_danwangrank, ME_RPC_MOD_DANWANGRANK)
};

}  // namespace me::rpc
