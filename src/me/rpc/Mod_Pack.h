/*
 * Declares the pack module's operations as constants and as a named table, both expanded from the
 * list below.
 */
#pragma once
// Request descriptors of one server module, each written once: its name and its command code.

#include "me/rpc/RequestDescriptor.h"

// Member and command names are paired by hand and need not look alike: time_store_refresh carries
// cmd_store_refresh, and zumbra_store_use carries cmd_store_use.
#define ME_RPC_MOD_PACK(X)                                          \
    X(uesr_store_danjing, CmdCode::cmd_store_usedDanJing)           \
    X(store_put, CmdCode::cmd_store_put)                            \
    X(zumbra_store_sell, CmdCode::cmd_store_sell)                   \
    X(zumbra_store_sellfromstore, CmdCode::cmd_store_sellfromstore) \
    X(zumbra_store_use, CmdCode::cmd_store_use)                     \
    X(time_store_refresh, CmdCode::cmd_store_refresh)               \
    X(zumbra_store_use_adultpet, CmdCode::cmd_store_use_adultpet)   \
    X(uesr_store_peiyu, CmdCode::cmd_store_use_peiyushu)            \
    X(uesr_store_Zhongzhi, CmdCode::cmd_store_use_zhongzhishu)      \
    X(store_clearOverTimeStone, CmdCode::cmd_store_clearOverTimeStone)

namespace me::rpc {

struct Mod_Pack {
    // The entries all take module code 5, whatever prefix their names have.
    ME_RPC_DESCRIPTORS(ope_pack, ME_RPC_MOD_PACK)
};

}  // namespace me::rpc
