/*
 * Defines the base name and its suffixed types as compile-time strings, each with the same text as
 * its constant.
 */
#pragma once
// The elixir furnace's notification names.

namespace me::controller::command::constant {

struct ConstCmdDanfurnace {
    static constexpr const char* ConstDanfurnace = "ConstDanfurnace";
    static constexpr const char* ConstDanfurnace_show = "ConstDanfurnace_show";
    static constexpr const char* ConstDanfurnace_hide = "ConstDanfurnace_hide";
    static constexpr const char* ConstDanfurnace_ChooseId = "ConstDanfurnace_ChooseId";
    // Differs from ConstDanfurnace_ChooseId only in its last part, so a match on the shared start
    // would confuse the two.
    static constexpr const char* ConstDanfurnace_ChooseEnd = "ConstDanfurnace_ChooseEnd";
    static constexpr const char* ConstDanfurnace_Lianzhi = "ConstDanfurnace_Lianzhi";
    // Extends ConstDanfurnace_Lianzhi by End; compare whole strings, since a prefix test for the
    // shorter one accepts both.
    static constexpr const char* ConstDanfurnace_LianzhiEnd = "ConstDanfurnace_LianzhiEnd";
    static constexpr const char* ConstDanfurnace_Xiufu = "ConstDanfurnace_Xiufu";
    static constexpr const char* ConstDanfurnace_ListClick = "ConstDanfurnace_ListClick";
};

}  // namespace me::controller::command::constant
