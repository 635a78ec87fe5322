/*
 * Ties each fight request to its command code in one list, from which the members of Mod_Fight are
 * generated. A row gives the member first and the CmdCode constant second, and ME_RPC_DESCRIPTORS
 * decides what is made of the pair. To add a request, give it a row here and a matching row in
 * all(), which does not read this list.
 */
#pragma once
// Request descriptors of one server module, each written once: its name and its command code.

#include "me/rpc/RequestDescriptor.h"

// Members starting with fight_ use their own name after cmd_, except fight_fightResult, which uses
// cmd_fight_Result. The other groups change prefix: kingFight_main has cmd_fight_king_main,
// superKingFight_main has cmd_fight_superking_main and saintTree_main has
// cmd_fight_sainttree_main. kingFight_quryResult takes cmd_fight_king_quryResultByIndex, so
// swapping the prefix alone does not give its code.
#define ME_RPC_MOD_FIGHT(X)                                                \
    X(fight_arenasfight, CmdCode::cmd_fight_arenasfight)                   \
    X(fight_matchfight, CmdCode::cmd_fight_matchfight)                     \
    X(fight_matchrefresh, CmdCode::cmd_fight_matchrefresh)                 \
    X(fight_matchlook, CmdCode::cmd_fight_matchlook)                       \
    X(fight_rankfight, CmdCode::cmd_fight_rankfight)                       \
    X(fight_rankmain, CmdCode::cmd_fight_rankmain)                         \
    X(fight_rankmsgqueue, CmdCode::cmd_fight_rankmsgqueue)                 \
    X(fight_rankbuycount, CmdCode::cmd_fight_rankbuycount)                 \
    X(fight_updatearmy, CmdCode::cmd_fight_updatearmy)                     \
    X(fight_rank_updatearmy, CmdCode::cmd_fight_rank_updatearmy)           \
    X(fight_ranklooknine, CmdCode::cmd_fight_ranklooknine)                 \
    X(fight_rankfightnine, CmdCode::cmd_fight_rankfightnine)               \
    X(fight_pkfight, CmdCode::cmd_fight_pkfight)                           \
    X(fight_arenasbuypower, CmdCode::cmd_fight_arenasbuypower)             \
    X(kingFight_enroll, CmdCode::cmd_fight_king_enroll)                    \
    X(kingFight_main, CmdCode::cmd_fight_king_main)                        \
    X(kingFight_watch, CmdCode::cmd_fight_king_watch)                      \
    X(kingFight_history, CmdCode::cmd_fight_king_history)                  \
    X(superKingFight_reward, CmdCode::cmd_fight_superking_reward)          \
    X(superKingFight_main, CmdCode::cmd_fight_superking_main)              \
    X(superKingFight_watch, CmdCode::cmd_fight_superking_watch)            \
    X(superKingFight_history, CmdCode::cmd_fight_superking_history)        \
    X(kingFight_quryResult, CmdCode::cmd_fight_king_quryResultByIndex)     \
    X(fight_arenasSweepFight, CmdCode::cmd_fight_arenasSweepFight)         \
    X(fight_king_queryByDay, CmdCode::cmd_fight_king_queryByDay)           \
    X(fight_power_recover, CmdCode::cmd_fight_power_recover)               \
    X(fight_fightResult, CmdCode::cmd_fight_Result)                        \
    X(fight_expansion_updatearmy, CmdCode::cmd_fight_expansion_updatearmy) \
    X(fight_expansionfight, CmdCode::cmd_fight_expansionfight)             \
    X(fight_expansionResult, CmdCode::cmd_fight_expansionResult)           \
    X(saintTree_main, CmdCode::cmd_fight_sainttree_main)                   \
    X(saintTree_fight, CmdCode::cmd_fight_sainttree_fight)

namespace me::rpc {

struct Mod_Fight {
    // A first argument repeated in the list would declare the same member twice, which does not
    // compile.
    ME_RPC_DESCRIPTORS(ope_fight, ME_RPC_MOD_FIGHT)
};

}  // namespace me::rpc
