#pragma once
// The callback names of the expansion results panel.

namespace me::events::expand {

struct EventExpansionResults {
    static constexpr const char* closeBtn = "closeBtn";
};

}  // namespace me::events::expand
