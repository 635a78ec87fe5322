/*
 * Fixes the texts for the panel's callbacks, which repeat their member names except for
 * evolve_btn.
 */
#pragma once
// The callback names of the feed panel.

namespace me::events::map {

struct EventPetFeedPanel {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* move_btn = "move_btn";
    static constexpr const char* sell_btn = "sell_btn";
    static constexpr const char* feed_btn = "feed_btn";
    static constexpr const char* oneKey_btn = "oneKey_btn";
    // The text is "advance_btn", the same as EventPetEvolveMap::evolve_btn. A change to one value
    // leaves the other as it was, so keep both in mind when editing.
    static constexpr const char* evolve_btn = "advance_btn";
    static constexpr const char* shopBtn = "shopBtn";
    static constexpr const char* payBtn = "payBtn";
    static constexpr const char* PromoteBtn = "PromoteBtn";
    static constexpr const char* cailiaoBtn = "cailiaoBtn";
    static constexpr const char* share_btn = "share_btn";
    static constexpr const char* edit_btn = "edit_btn";
    static constexpr const char* equip_btn = "equip_btn";
};

}  // namespace me::events::map
