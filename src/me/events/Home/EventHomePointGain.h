#pragma once
// The homeland point-gain guide's callback names.

namespace me::events::Home {

struct EventHomePointGain {
    static constexpr const char* closeBtn = "closeBtn";
    static constexpr const char* GainBtn = "GainBtn";
};

}  // namespace me::events::Home
