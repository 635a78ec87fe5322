#pragma once
// The battle's shared switches and limits.

#include <cstdint>

namespace me::module::fight {

struct GameGlobal {
    static inline bool AutoFight = false;  // each battle starts with orders by hand
    static inline bool SkipFight = false;
    static inline bool isWatch = false;
    // Rounds of a simulated battle; the top information shows "n/30".
    static inline std::int32_t FightCountTotal = 30;
    static inline std::int32_t FightShowMaxNum = 8;
    static inline const char* FightUnitName = "fightUnit";
};

}  // namespace me::module::fight
