#pragma once
// The callback names of the crop choice.

namespace me::events::farm {

struct EventFarmPanelPanel {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* plant_btn = "plant_btn";
};

}  // namespace me::events::farm
