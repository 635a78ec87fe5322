#pragma once
// The callback names of the herb garden panel.

namespace me::events::plantation {

struct EventPlantation {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* plant_btn = "plant_btn";
    static constexpr const char* plant_jiasu = "plant_jiasu";
    static constexpr const char* plant_shouhuo = "plant_shouhuo";
};

}  // namespace me::events::plantation
