#pragma once
// What the caught-while-stealing panel reports to its mediator.

namespace me::events::slipFight {

struct EventSneakBeFound {
    static constexpr const char* close_btn = "close_btn";
};

}  // namespace me::events::slipFight
