#pragma once
// The formula chooser's callbacks to its mediator.

namespace me::events::danyao {

struct EventDanyaoChoose {
    static constexpr const char* Close_btn = "Close_btn";
    // [formula id]
    static constexpr const char* HasChoose_Click = "HasChoose_Click";
};

}  // namespace me::events::danyao
