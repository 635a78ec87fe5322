/*
 * Gives each homeland panel request one compile-time spelling, so code that uses these constants
 * can't drift apart through a mistyped string.
 */
#pragma once
// The homeland panel's notification names: the command's own and its actions.

namespace me::controller::command::Home {

struct ConstCmdHome {
    // The action names below are this name plus an underscore and a suffix; a changed prefix has
    // to be changed in all of them.
    static constexpr const char* CmdHome = "CmdHome";
    static constexpr const char* CmdHome_show = "CmdHome_show";
    static constexpr const char* CmdHome_hide = "CmdHome_hide";
    static constexpr const char* CmdHome_close = "CmdHome_close";
    static constexpr const char* CmdHome_ChangeHomeName = "CmdHome_ChangeHomeName";
    static constexpr const char* CmdHome_HomeLevelShow = "CmdHome_HomeLevelShow";
    static constexpr const char* CmdHome_HomeRank = "CmdHome_HomeRank";
    static constexpr const char* CmdHome_PetBtn = "CmdHome_PetBtn";
    static constexpr const char* CmdHome_BuildBtn = "CmdHome_BuildBtn";
};

}  // namespace me::controller::command::Home
