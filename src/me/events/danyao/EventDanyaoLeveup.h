#pragma once
// The alchemist level-up popup's callback to its mediator.

namespace me::events::danyao {

struct EventDanyaoLeveup {
    static constexpr const char* Close = "Close";
};

}  // namespace me::events::danyao
