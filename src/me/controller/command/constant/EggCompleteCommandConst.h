#pragma once
// The hatching complete dialog's notification and its types; the mediator handles the types of
// the same names.

namespace me::controller::command::constant {

struct EggCompleteCommandConst {
    static constexpr const char* EggCompleteCommand = "EggCompleteCommand";
    static constexpr const char* EggCompleteCommand_show = "EggCompleteCommand_show";
    static constexpr const char* EggCompleteCommand_hide = "EggCompleteCommand_hide";
    static constexpr const char* EggCompleteCommand_close = "EggCompleteCommand_close";
    static constexpr const char* EggCompleteCommand_place = "EggCompleteCommand_place";
    static constexpr const char* EggCompleteCommand_sell = "EggCompleteCommand_sell";
};

}  // namespace me::controller::command::constant
