#pragma once
// The callback names of the planting contest panel.

namespace me::events::farm {

struct EventPlantRank {
    static constexpr const char* close_btn = "close_btn";
};

}  // namespace me::events::farm
