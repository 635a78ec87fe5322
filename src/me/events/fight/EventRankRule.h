#pragma once
// What the ladder rules panel reports to its mediator.

namespace me::events::fight {

struct EventRankRule {
    static constexpr const char* closeBtn = "closeBtn";
};

}  // namespace me::events::fight
