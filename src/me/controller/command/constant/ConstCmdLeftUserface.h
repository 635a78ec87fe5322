/*
 * Holds the face's base name and its types as compile-time strings under one prefix. As static
 * constexpr members they belong to the struct, so no object of it is ever needed to read them.
 */
#pragma once
// The left face's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdLeftUserface {
    static constexpr const char* LeftUserfaceCommand = "LeftUserfaceCommand";
    static constexpr const char* LeftUserfaceCommand_show = "LeftUserfaceCommand_show";
    static constexpr const char* LeftUserfaceCommand_hide = "LeftUserfaceCommand_hide";
    static constexpr const char* LeftUserfaceCommand_close = "LeftUserfaceCommand_close";
    static constexpr const char* LeftUserfaceCommand_callBack = "LeftUserfaceCommand_callBack";
    static constexpr const char* LeftUserfaceCommand_showGoalList = "LeftUserfaceCommand_showGoalList";
    static constexpr const char* LeftUserfaceCommand_email = "LeftUserfaceCommand_email";
    static constexpr const char* LeftUserfaceCommand_activity = "LeftUserfaceCommand_activity";
    static constexpr const char* LeftUserfaceCommand_Achieve = "LeftUserfaceCommand_Achieve";
    static constexpr const char* LeftUserfaceCommand_Help = "LeftUserfaceCommand_Help";
    // A different string from LeftUserfaceCommand_Achieve: the two differ in the case of the a and
    // in the ending, so a handler for one does not receive the other.
    static constexpr const char* LeftUserfaceCommand_achievement = "LeftUserfaceCommand_achievement";
};

}  // namespace me::controller::command::constant
