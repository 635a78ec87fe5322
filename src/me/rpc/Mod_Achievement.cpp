/*
 * Pairs both achievement descriptors with their names in a table built once, on the first all()
 * call.
 */
#include "me/rpc/Mod_Achievement.h"

namespace me::rpc {

const std::vector<std::pair<const char*, RequestDescriptor>>& Mod_Achievement::all() {
    static const std::vector<std::pair<const char*, RequestDescriptor>> members = {
        {"get_achievement_reward", get_achievement_reward},
        {"achievement_getinfo", achievement_getinfo},
    };
    return members;
}

}  // namespace me::rpc
