/*
 * Maps the fight request names to their descriptors for use at run time. The first call to all()
 * copies the members declared through the header's list into a vector, and later calls hand back
 * that vector. Nothing sorts the rows or checks them for duplicates: they stay in the order
 * written, so a search by name has to go through them one by one.
 */
#include "me/rpc/Mod_Fight.h"

namespace me::rpc {

const std::vector<std::pair<const char*, RequestDescriptor>>& Mod_Fight::all() {
    // Close names are separate requests: fight_updatearmy, fight_rank_updatearmy and
    // fight_expansion_updatearmy each have their own row and constant. Match the whole name, since
    // fight_rankfight is also the start of fight_rankfightnine.
    static const std::vector<std::pair<const char*, RequestDescriptor>> members = {
        {"fight_arenasfight", fight_arenasfight},
        {"fight_matchfight", fight_matchfight},
        {"fight_matchrefresh", fight_matchrefresh},
        {"fight_matchlook", fight_matchlook},
        {"fight_rankfight", fight_rankfight},
        {"fight_rankmain", fight_rankmain},
        {"fight_rankmsgqueue", fight_rankmsgqueue},
        {"fight_rankbuycount", fight_rankbuycount},
        {"fight_updatearmy", fight_updatearmy},
        {"fight_rank_updatearmy", fight_rank_updatearmy},
        {"fight_ranklooknine", fight_ranklooknine},
        {"fight_rankfightnine", fight_rankfightnine},
        {"fight_pkfight", fight_pkfight},
        {"fight_arenasbuypower", fight_arenasbuypower},
        {"kingFight_enroll", kingFight_enroll},
        {"kingFight_main", kingFight_main},
        {"kingFight_watch", kingFight_watch},
        {"kingFight_history", kingFight_history},
        {"superKingFight_reward", superKingFight_reward},
        {"superKingFight_main", superKingFight_main},
        {"superKingFight_watch", superKingFight_watch},
        {"superKingFight_history", superKingFight_history},
        {"kingFight_quryResult", kingFight_quryResult},
        {"fight_arenasSweepFight", fight_arenasSweepFight},
        {"fight_king_queryByDay", fight_king_queryByDay},
        {"fight_power_recover", fight_power_recover},
        {"fight_fightResult", fight_fightResult},
        {"fight_expansion_updatearmy", fight_expansion_updatearmy},
        {"fight_expansionfight", fight_expansionfight},
        {"fight_expansionResult", fight_expansionResult},
        {"saintTree_main", saintTree_main},
        {"saintTree_fight", saintTree_fight},
    };
    return members;
}

}  // namespace me::rpc
