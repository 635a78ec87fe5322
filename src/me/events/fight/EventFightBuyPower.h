#pragma once
// What the stamina purchase reports to its mediator.

namespace me::events::fight {

struct EventFightBuyPower {
    static constexpr const char* buyPower_Btn = "buyPower_Btn";
    static constexpr const char* close_Btn = "close_Btn";
};

}  // namespace me::events::fight
