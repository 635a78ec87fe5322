#pragma once
// The contests hub's callbacks to its mediator.

namespace me::events::active {

struct EventHuodong {
    static constexpr const char* Close_btn = "Close_btn";
    static constexpr const char* Danwang_Btn = "Danwang_Btn";
    static constexpr const char* Jianzhu_Btn = "Jianzhu_Btn";
    static constexpr const char* Peiyu_Btn = "Peiyu_Btn";  // [the breeding building's view]
    static constexpr const char* Zhongzhi_Btn = "Zhongzhi_Btn";
};

}  // namespace me::events::active
