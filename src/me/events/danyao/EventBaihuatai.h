#pragma once
// The flower platforms' callbacks to their mediator.

namespace me::events::danyao {

struct EventBaihuatai {
    static constexpr const char* Close_btn = "Close_btn";
    // [building index, platform id, "1" or "10", gold price]
    static constexpr const char* JiaoguanBtn_Click = "JiaoguanBtn_Click";
    // [platform number]
    static constexpr const char* Box_Click = "Box_Click";
};

}  // namespace me::events::danyao
