#pragma once
// The callback names of one-click planting.

namespace me::events::farm {

struct EventFarmyijian {
    static constexpr const char* closeBtn = "closeBtn";
    static constexpr const char* zhongzhiBtn = "zhongzhiBtn";
};

}  // namespace me::events::farm
