#pragma once
// Request descriptors of one server module, each written once: its name and its command code.

#include "me/rpc/RequestDescriptor.h"

#define ME_RPC_MOD_AUCTION(X)                                        \
    X(playerauction_main, CmdCode::cmd_playerauction_main)           \
    X(playerauction_senditem, CmdCode::cmd_playerauction_senditem)   \
    X(playerauction_biditem, CmdCode::cmd_playerauction_biditem)     \
    X(officialauction_main, CmdCode::cmd_officialauction_main)       \
    X(officialauction_biditem, CmdCode::cmd_officialauction_biditem) \
    X(playerauction_bidrecord, CmdCode::cmd_playerauction_bidrecord) \
    X(playerauction_selfauction, CmdCode::cmd_playerauction_selfauction)

namespace me::rpc {

struct Mod_Auction {
    ME_RPC_DESCRIPTORS(ope_auction, ME_RPC_MOD_AUCTION)
};

}  // namespace me::rpc
