/*
 * Names the ladder screen's reports as fixed strings that carry no data themselves.
 */
#pragma once
// What the rank ladder screen reports to its mediator.

namespace me::events::fight {

struct EventRankScene {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* fight_btn = "fight_btn";
    static constexpr const char* honourShop_btn = "honourShop_btn";
    static constexpr const char* select_btn = "select_btn";
    static constexpr const char* store_btn = "store_btn";
    static constexpr const char* update_btn = "update_btn";
    static constexpr const char* fightRecord_btn = "fightRecord_btn";
    static constexpr const char* visit_btn = "visit_btn";
    // Spelled without the underscore that the other names here have before "btn"; matching is by
    // exact text, so "rule_btn" would not equal it.
    static constexpr const char* ruleBtn = "ruleBtn";
};

}  // namespace me::events::fight
