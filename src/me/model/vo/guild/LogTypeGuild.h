#pragma once
// The kinds of guild journal entries (our numbering of the server's kinds).

#include <cstdint>

namespace me::model::vo::guild {

struct LogTypeGuild {
    static constexpr std::int32_t ChangeChairman = 1;
    static constexpr std::int32_t Donate = 2;
    static constexpr std::int32_t Join = 3;
    static constexpr std::int32_t Lottery = 4;
    static constexpr std::int32_t Quit = 5;
    static constexpr std::int32_t FightRight = 6;
    static constexpr std::int32_t FightSuc = 7;
    static constexpr std::int32_t RmdGuild = 8;
    static constexpr std::int32_t RmdGuildOutDate = 9;
    static constexpr std::int32_t CollectTree = 10;
};

}  // namespace me::model::vo::guild
