#pragma once
// The callback names of the level-up popup and of the building-opening popup.

namespace me::events::userface {

struct EventLvlupPanel {
    static constexpr const char* Close_btn = "Close_btn";
    static constexpr const char* shareBtn = "shareBtn";
};

}  // namespace me::events::userface
