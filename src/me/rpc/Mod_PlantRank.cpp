/*
 * Lists the plant rank descriptors; their names start with active_, yet their module code is
 * ope_plantrank, 21, not ope_active, 8.
 */
#include "me/rpc/Mod_PlantRank.h"

namespace me::rpc {

const std::vector<std::pair<const char*, RequestDescriptor>>& Mod_PlantRank::all() {
    static const std::vector<std::pair<const char*, RequestDescriptor>> members = {
        {"active_plantrank", active_plantrank},
        {"active_plantranklast", active_plantranklast},
        {"active_plantrankevery", active_plantrankevery},
    };
    return members;
}

}  // namespace me::rpc
