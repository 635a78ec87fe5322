/*
 * Lists the player and official auction descriptors by name in one shared table, filled on first
 * use. Rows follow the header's list, and each name is its CmdCode constant without the cmd_
 * prefix.
 */
#include "me/rpc/Mod_Auction.h"

namespace me::rpc {

const std::vector<std::pair<const char*, RequestDescriptor>>& Mod_Auction::all() {
    static const std::vector<std::pair<const char*, RequestDescriptor>> members = {
        {"playerauction_main", playerauction_main},
        {"playerauction_senditem", playerauction_senditem},
        {"playerauction_biditem", playerauction_biditem},
        {"officialauction_main", officialauction_main},
        {"officialauction_biditem", officialauction_biditem},
        {"playerauction_bidrecord", playerauction_bidrecord},
        {"playerauction_selfauction", playerauction_selfauction},
    };
    return members;
}

}  // namespace me::rpc
