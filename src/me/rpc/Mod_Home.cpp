/*
 * Names the home module's descriptors in a table that is built on the first call of all() and kept
 * until the program ends.
 */
#include "me/rpc/Mod_Home.h"

namespace me::rpc {

const std::vector<std::pair<const char*, RequestDescriptor>>& Mod_Home::all() {
    static const std::vector<std::pair<const char*, RequestDescriptor>> members = {
        {"homeRegister", homeRegister},
        {"homeSameLevelRank", homeSameLevelRank},
        {"homeLocalServerRank", homeLocalServerRank},
        {"homeAllServerRank", homeAllServerRank},
        {"homeWorship", homeWorship},
    };
    return members;
}

}  // namespace me::rpc
