#pragma once
// What the sneak rules report to their mediator.

namespace me::events::slipFight {

struct EventSneakRule {
    static constexpr const char* close_btn = "close_btn";
};

}  // namespace me::events::slipFight
