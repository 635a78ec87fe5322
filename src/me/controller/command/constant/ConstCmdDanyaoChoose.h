/*
 * Shares the chooser's base name and its types as compile-time strings.
 */
#pragma once
// The formula chooser's notification names.

namespace me::controller::command::constant {

struct ConstCmdDanyaoChoose {
    static constexpr const char* ConstDanyaoChoose = "ConstDanyaoChoose";
    static constexpr const char* ConstDanyaoChoose_show = "ConstDanyaoChoose_show";
    static constexpr const char* ConstDanyaoChoose_hide = "ConstDanyaoChoose_hide";
    // The suffix is a lower-case end, unlike the capital End in ConstDanfurnace_ChooseEnd, a
    // different string.
    static constexpr const char* ConstDanyaoChoose_end = "ConstDanyaoChoose_end";
};

}  // namespace me::controller::command::constant
