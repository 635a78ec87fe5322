/*
 * Gives the window's callbacks fixed texts that repeat their member names, as static constants
 * that need no instance of the struct.
 */
#pragma once
// The card flip window's callback names.

namespace me::events::huodong {

struct EventDuanwuFestivalLotter {
    static constexpr const char* close = "close";
    static constexpr const char* shopBtn = "shopBtn";
    static constexpr const char* refresh = "refresh";
    static constexpr const char* lotter = "lotter";
    static constexpr const char* lastRank = "lastRank";
    static constexpr const char* buyItem = "buyItem";
};

}  // namespace me::events::huodong
