#pragma once
// What the raid fight result reports to its mediator.

namespace me::events::slipFight {

struct EventSneakFightResult {
    static constexpr const char* returnBtn = "returnBtn";
};

}  // namespace me::events::slipFight
