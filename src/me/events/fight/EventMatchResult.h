#pragma once
// What the league result panel reports to its mediator.

namespace me::events::fight {

struct EventMatchResult {
    static constexpr const char* returnBtn = "returnBtn";
};

}  // namespace me::events::fight
