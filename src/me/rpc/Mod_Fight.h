#pragma once
// Request descriptors of one server module.

#include <utility>
#include <vector>

#include "me/rpc/CmdCode.h"
#include "me/rpc/OpeCode.h"
#include "me/rpc/RequestDescriptor.h"

namespace me::rpc {

struct Mod_Fight {
    static constexpr RequestDescriptor fight_arenasfight{OpeCode::ope_fight, CmdCode::cmd_fight_arenasfight};
    static constexpr RequestDescriptor fight_matchfight{OpeCode::ope_fight, CmdCode::cmd_fight_matchfight};
    static constexpr RequestDescriptor fight_matchrefresh{OpeCode::ope_fight,
                                                          CmdCode::cmd_fight_matchrefresh};
    static constexpr RequestDescriptor fight_matchlook{OpeCode::ope_fight, CmdCode::cmd_fight_matchlook};
    static constexpr RequestDescriptor fight_rankfight{OpeCode::ope_fight, CmdCode::cmd_fight_rankfight};
    static constexpr RequestDescriptor fight_rankmain{OpeCode::ope_fight, CmdCode::cmd_fight_rankmain};
    static constexpr RequestDescriptor fight_rankmsgqueue{OpeCode::ope_fight,
                                                          CmdCode::cmd_fight_rankmsgqueue};
    static constexpr RequestDescriptor fight_rankbuycount{OpeCode::ope_fight,
                                                          CmdCode::cmd_fight_rankbuycount};
    static constexpr RequestDescriptor fight_updatearmy{OpeCode::ope_fight, CmdCode::cmd_fight_updatearmy};
    static constexpr RequestDescriptor fight_rank_updatearmy{OpeCode::ope_fight,
                                                             CmdCode::cmd_fight_rank_updatearmy};
    static constexpr RequestDescriptor fight_ranklooknine{OpeCode::ope_fight,
                                                          CmdCode::cmd_fight_ranklooknine};
    static constexpr RequestDescriptor fight_rankfightnine{OpeCode::ope_fight,
                                                           CmdCode::cmd_fight_rankfightnine};
    static constexpr RequestDescriptor fight_pkfight{OpeCode::ope_fight, CmdCode::cmd_fight_pkfight};
    static constexpr RequestDescriptor fight_arenasbuypower{OpeCode::ope_fight,
                                                            CmdCode::cmd_fight_arenasbuypower};
    static constexpr RequestDescriptor kingFight_enroll{OpeCode::ope_fight, CmdCode::cmd_fight_king_enroll};
    static constexpr RequestDescriptor kingFight_main{OpeCode::ope_fight, CmdCode::cmd_fight_king_main};
    static constexpr RequestDescriptor kingFight_watch{OpeCode::ope_fight, CmdCode::cmd_fight_king_watch};
    static constexpr RequestDescriptor kingFight_history{OpeCode::ope_fight, CmdCode::cmd_fight_king_history};
    static constexpr RequestDescriptor superKingFight_reward{OpeCode::ope_fight,
                                                             CmdCode::cmd_fight_superking_reward};
    static constexpr RequestDescriptor superKingFight_main{OpeCode::ope_fight,
                                                           CmdCode::cmd_fight_superking_main};
    static constexpr RequestDescriptor superKingFight_watch{OpeCode::ope_fight,
                                                            CmdCode::cmd_fight_superking_watch};
    static constexpr RequestDescriptor superKingFight_history{OpeCode::ope_fight,
                                                              CmdCode::cmd_fight_superking_history};
    static constexpr RequestDescriptor kingFight_quryResult{OpeCode::ope_fight,
                                                            CmdCode::cmd_fight_king_quryResultByIndex};
    static constexpr RequestDescriptor fight_arenasSweepFight{OpeCode::ope_fight,
                                                              CmdCode::cmd_fight_arenasSweepFight};
    static constexpr RequestDescriptor fight_king_queryByDay{OpeCode::ope_fight,
                                                             CmdCode::cmd_fight_king_queryByDay};
    static constexpr RequestDescriptor fight_power_recover{OpeCode::ope_fight,
                                                           CmdCode::cmd_fight_power_recover};
    static constexpr RequestDescriptor fight_fightResult{OpeCode::ope_fight, CmdCode::cmd_fight_Result};
    static constexpr RequestDescriptor fight_expansion_updatearmy{OpeCode::ope_fight,
                                                                  CmdCode::cmd_fight_expansion_updatearmy};
    static constexpr RequestDescriptor fight_expansionfight{OpeCode::ope_fight,
                                                            CmdCode::cmd_fight_expansionfight};
    static constexpr RequestDescriptor fight_expansionResult{OpeCode::ope_fight,
                                                             CmdCode::cmd_fight_expansionResult};
    static constexpr RequestDescriptor saintTree_main{OpeCode::ope_fight, CmdCode::cmd_fight_sainttree_main};
    static constexpr RequestDescriptor saintTree_fight{OpeCode::ope_fight,
                                                       CmdCode::cmd_fight_sainttree_fight};

    static const std::vector<std::pair<const char*, RequestDescriptor>>& all();
};

}  // namespace me::rpc
