/*
 * Lists the five friend descriptors by name, built once on first use. get_app_friends is the one
 * name without the friend_ prefix, though its code is cmd_friend_getappfriends.
 */
#include "me/rpc/Mod_Friend.h"

namespace me::rpc {

const std::vector<std::pair<const char*, RequestDescriptor>>& Mod_Friend::all() {
    static const std::vector<std::pair<const char*, RequestDescriptor>> members = {
        {"get_app_friends", get_app_friends},
        {"friend_getappfriendinfos", friend_getappfriendinfos},
        {"friend_visitappfriend", friend_visitappfriend},
        {"friend_getappfriendgift", friend_getappfriendgift},
        {"friend_gobackhome", friend_gobackhome},
    };
    return members;
}

}  // namespace me::rpc
