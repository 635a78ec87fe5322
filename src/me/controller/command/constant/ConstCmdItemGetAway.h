/*
 * Shares the dialog's base name and its types as compile-time strings.
 */
#pragma once
// The where-to-get dialog's notification and its types.

namespace me::controller::command::constant {

struct ConstCmdItemGetAway {
    // Lacks the Const prefix that the types below carry, so a type's text does not begin with the
    // notification's name.
    static constexpr const char* CmdItemGetAway = "CmdItemGetAway";
    static constexpr const char* ConstCmdItemGetAway_show = "ConstCmdItemGetAway_show";
    static constexpr const char* ConstCmdItemGetAway_hide = "ConstCmdItemGetAway_hide";
    static constexpr const char* ConstCmdItemGetAway_ListClic = "ConstCmdItemGetAway_ListClic";
};

}  // namespace me::controller::command::constant
