#pragma once
// The returning-player reward window's callback names.

namespace me::events::huodong {

struct EventOldPlayerReturnAction {
    static constexpr const char* close = "close";
    static constexpr const char* getReward = "getReward";
};

}  // namespace me::events::huodong
