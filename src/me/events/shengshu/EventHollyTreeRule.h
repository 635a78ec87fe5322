#pragma once
// The callback name of the holy-tree rules popup.

namespace me::events::shengshu {

struct EventHollyTreeRule {
    static constexpr const char* close_btn = "close_btn";
};

}  // namespace me::events::shengshu
