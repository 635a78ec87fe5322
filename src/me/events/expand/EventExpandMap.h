#pragma once
// The callback names of the territory-expansion panel.

namespace me::events::expand {

struct EventExpandMap {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* buy_shandow = "buy_shandow";
};

}  // namespace me::events::expand
