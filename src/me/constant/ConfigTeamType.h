#pragma once
// The modes of a battle-team panel: which stored team it reads and saves and where its pick goes.

namespace me::constant {

struct ConfigTeamType {
    static constexpr const char* NormalConfig = "NormalConfig";
    static constexpr const char* RankFight = "RankFight";
    static constexpr const char* ExpansionFight = "ExpansionFight";
    static constexpr const char* KingFight = "KingFight";
    static constexpr const char* InteractFight = "InteractFight";
};

}  // namespace me::constant
