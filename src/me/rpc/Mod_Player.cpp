/*
 * Publishes the player module's descriptors as a read-only table of names and code pairs.
 */
#include "me/rpc/Mod_Player.h"

namespace me::rpc {

// Callers share one vector, so a reference or iterator kept from an earlier call stays valid: the
// table is const and nothing is added after the first call.
const std::vector<std::pair<const char*, RequestDescriptor>>& Mod_Player::all() {
    // A descriptor is copied in as two integers; get_zone_list is stored as module code 1 with its
    // command code.
    static const std::vector<std::pair<const char*, RequestDescriptor>> members = {
        {"get_zone_list", get_zone_list},
        {"get_player_info", get_player_info},
        {"get_game_cfg", get_game_cfg},
        {"get_contidays_gift", get_contidays_gift},
        {"set_tutorial_completed", set_tutorial_completed},
        {"user_getPlayerLoginInfoBySerialNum", user_getPlayerLoginInfoBySerialNum},
        {"RegisterNewRole", RegisterNewRole},
        {"ChangeUserName", ChangeUserName},
        {"ChangeUserHeadImg", ChangeUserHeadImg},
        {"set_trigger_guideindex", set_trigger_guideindex},
        {"set_trigger_guidestep", set_trigger_guidestep},
        {"BindMobileGetValicode", BindMobileGetValicode},
        {"BindMobileVerify", BindMobileVerify},
        {"BindMobileUnbind", BindMobileUnbind},
        {"UnRegister_and_deleteAccountData", UnRegister_and_deleteAccountData},
    };
    return members;
}

}  // namespace me::rpc
