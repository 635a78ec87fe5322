#pragma once
// What the ladder result panel reports to its mediator.

namespace me::events::fight {

struct EventRankResult {
    static constexpr const char* returnBtn = "returnBtn";
};

}  // namespace me::events::fight
