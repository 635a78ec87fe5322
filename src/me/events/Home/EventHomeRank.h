#pragma once
// The homeland rank panel's callback names.

namespace me::events::Home {

struct EventHomeRank {
    static constexpr const char* CloseBtn = "CloseBtn";
    static constexpr const char* WorshipBtn = "WorshipBtn";
    static constexpr const char* VisitBtn = "VisitBtn";
    static constexpr const char* HomeRank = "HomeRank";
};

}  // namespace me::events::Home
