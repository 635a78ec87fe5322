/*
 * Pairs the two goal reward descriptors with their names in a table shared between calls of all().
 */
#include "me/rpc/Mod_Goals.h"

namespace me::rpc {

const std::vector<std::pair<const char*, RequestDescriptor>>& Mod_Goals::all() {
    static const std::vector<std::pair<const char*, RequestDescriptor>> members = {
        {"get_goals_reward", get_goals_reward},
        {"get_dailygoals_reward", get_dailygoals_reward},
    };
    return members;
}

}  // namespace me::rpc
