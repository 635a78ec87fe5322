#pragma once
// The callback names of the hatching complete dialog.

namespace me::events::map {

struct EventEggCompletePanel {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* sell_btn = "sell_btn";
    static constexpr const char* place_btn = "place_btn";
};

}  // namespace me::events::map
