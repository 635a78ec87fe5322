#pragma once
// The callback names of the holy-tree main screen.

namespace me::events::shengshu {

struct EventHollyTreeMain {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* rule_btn = "rule_btn";
    static constexpr const char* selectTree_btn = "selectTree_btn";
};

}  // namespace me::events::shengshu
