/*
 * Fixes one callback text per card of the bar, so a receiver can choose the action by text. A
 * renamed member needs its value renamed too if the two are to stay equal.
 */
#pragma once
// The callback names of the operation bar's cards; each value equals its name.

namespace me::events::userface {

struct EventPlayerOperateFace {
    static constexpr const char* shop_btn = "shop_btn";
    static constexpr const char* mail_btn = "mail_btn";
    static constexpr const char* bag_btn = "bag_btn";
    // Capital B, unlike the other _btn names here; EventLeftUserFacePanel::achieve_Btn holds the
    // same text.
    static constexpr const char* achieve_Btn = "achieve_Btn";
    static constexpr const char* task_btn = "task_btn";
    static constexpr const char* book_btn = "book_btn";
    static constexpr const char* interact_btn = "interact_btn";
    static constexpr const char* strengthen_btn = "strengthen_btn";
    static constexpr const char* paimai_btn = "paimai_btn";
    static constexpr const char* guild_click = "guild_click";
    static constexpr const char* build_btn = "build_btn";
    static constexpr const char* jiayuan_btn = "jiayuan_btn";
    static constexpr const char* huodong_btn = "huodong_btn";
};

}  // namespace me::events::userface
