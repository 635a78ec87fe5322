/*
 * Gives access by name to the Mod_Build descriptors, through a table made on the first all() call
 * and shared by later ones. Its rows repeat the header's list by hand.
 */
#include "me/rpc/Mod_Build.h"

namespace me::rpc {

const std::vector<std::pair<const char*, RequestDescriptor>>& Mod_Build::all() {
    // The last two members carry the cmd_ prefix in their own names, so their strings do too,
    // unlike the fifteen before them.
    static const std::vector<std::pair<const char*, RequestDescriptor>> members = {
        {"build_put", build_put},
        {"build_move", build_move},
        {"build_add", build_add},
        {"build_removeBlock", build_removeBlock},
        {"build_sel", build_sel},
        {"build_collect", build_collect},
        {"build_plantFood", build_plantFood},
        {"build_speedUpCollect", build_speedUpCollect},
        {"build_speedUp", build_speedUp},
        {"build_levelUp", build_levelUp},
        {"build_activate", build_activate},
        {"build_drawZumbraManualReward", build_drawZumbraManualReward},
        {"build_oneplantFood", build_oneplantFood},
        {"build_chain", build_chain},
        {"build_unchain", build_unchain},
        {"cmd_build_buildRank", cmd_build_buildRank},
        {"cmd_build_buildEvery", cmd_build_buildEvery},
    };
    return members;
}

}  // namespace me::rpc
