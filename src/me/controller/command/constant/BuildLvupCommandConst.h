#pragma once
// The level-up panel's notification and its types; the mediator handles show and hide under the
// same names. The operation menu's level-up card sends BuildLvupCommand_show with
// [map building, 4].

namespace me::controller::command::constant {

struct BuildLvupCommandConst {
    static constexpr const char* BuildLvupCommand = "BuildLvupCommand";
    static constexpr const char* BuildLvupCommand_show = "BuildLvupCommand_show";
    static constexpr const char* BuildLvupCommand_hide = "BuildLvupCommand_hide";
    static constexpr const char* BuildLvupCommand_close = "BuildLvupCommand_close";
    static constexpr const char* BuildLvupCommand_lv_up = "BuildLvupCommand_lv_up";
};

}  // namespace me::controller::command::constant
