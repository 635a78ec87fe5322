#pragma once
// The callback names of the holy-tree detail.

namespace me::events::shengshu {

struct EventHollyTreeOperate {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* confightBtn = "confightBtn";
    static constexpr const char* fight_btn = "fight_btn";
};

}  // namespace me::events::shengshu
