/*
 * Lists the mini module's descriptors under their own names; mini_smashgoldegg, for one, carries
 * module code 11 and is the first entry.
 */
#include "me/rpc/Mod_Mini.h"

namespace me::rpc {

const std::vector<std::pair<const char*, RequestDescriptor>>& Mod_Mini::all() {
    static const std::vector<std::pair<const char*, RequestDescriptor>> members = {
        {"mini_smashgoldegg", mini_smashgoldegg},
        {"mini_maingoldegg", mini_maingoldegg},
        {"mini_getgoldeggreward", mini_getgoldeggreward},
        {"mini_getlastrank", mini_getlastrank},
    };
    return members;
}

}  // namespace me::rpc
