/*
 * Gathers descriptors with zumbra_ and stone_ names into one table of name and code pairs. A
 * caller gets the whole table through all() and walks or searches it; the two groups follow each
 * other, with the stone_ entries last. The content is fixed when the table is first built, so
 * later calls only return the reference.
 */
#include "me/rpc/Mod_Zumbra.h"

namespace me::rpc {

const std::vector<std::pair<const char*, RequestDescriptor>>& Mod_Zumbra::all() {
    // A vector copies its elements out of the braced list, so the first call allocates and copies
    // once; later calls skip the initialiser.
    static const std::vector<std::pair<const char*, RequestDescriptor>> members = {
        {"zumbra_petBloodGain", zumbra_petBloodGain},
        {"zumbra_breed", zumbra_breed},
        {"zumbra_feed", zumbra_feed},
        {"zumbra_evolution", zumbra_evolution},
        {"zumbra_move", zumbra_move},
        {"zumbra_moveegg", zumbra_moveegg},
        {"zumbra_lastbreedinfo", zumbra_lastbreedinfo},
        {"zumbra_resolve", zumbra_resolve},
        {"zumbra_continuousBreed", zumbra_continuousBreed},
        {"zumbra_ChargeStar", zumbra_ChargeStar},
        {"zumbra_menu_attrabute_change", zumbra_menu_attrabute_change},
        {"zumbra_menu_starsuit_chane", zumbra_menu_starsuit_chane},
        {"zumbra_RecoverStar", zumbra_RecoverStar},
        {"zumbra_exchangepreciouspet", zumbra_exchangepreciouspet},
        {"zumbra_quickBreed", zumbra_quickBreed},
        {"zumbra_usedanyao", zumbra_usedanyao},
        {"zumbra_flyup", zumbra_flyup},
        {"zumbra_break", zumbra_break},
        {"zumbra_categoryup", zumbra_categoryup},
        {"zumbra_awake", zumbra_awake},
        {"zumbra_inherited", zumbra_inherited},
        {"zumbra_open_luckybox", zumbra_open_luckybox},
        {"zumbra_OpenStreng", zumbra_OpenStreng},
        {"zumbra_historybreedinfo", zumbra_historybreedinfo},
        {"zumbra_fastBreed", zumbra_fastBreed},
        {"zumbra_continueBreed", zumbra_continueBreed},
        {"stone_leveluphole", stone_leveluphole},
        {"stone_attachstone", stone_attachstone},
        {"stone_detachstone", stone_detachstone},
        {"stone_combinestone", stone_combinestone},
        {"stone_battlemain", stone_battlemain},
        {"stone_battlerank", stone_battlerank},
        {"stone_battlefight", stone_battlefight},
        {"stone_battlerefresh", stone_battlerefresh},
        {"stone_battlelook", stone_battlelook},
        {"stone_battlerwardmain", stone_battlerwardmain},
        {"stone_battlereward", stone_battlereward},
    };
    // The caller should bind this to a const reference; a plain auto variable would copy the whole
    // vector.
    return members;
}

}  // namespace me::rpc
