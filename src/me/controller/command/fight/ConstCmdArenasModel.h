/*
 * Fixes the text on which a request and its handler must agree, a command name and the types built
 * from it.
 */
#pragma once
// The arena island chooser's notification and its types.

namespace me::controller::command::fight {

// The text begins with FightArenasModelCommand, not with the struct's name.
struct ConstCmdArenasModel {
    static constexpr const char* FightArenasModelCommand = "FightArenasModelCommand";
    static constexpr const char* FightArenasModelCommand_show = "FightArenasModelCommand_show";
    static constexpr const char* FightArenasModelCommand_hide = "FightArenasModelCommand_hide";
    static constexpr const char* FightArenasModelCommand_close = "FightArenasModelCommand_close";
    static constexpr const char* FightArenasModelCommand_ok = "FightArenasModelCommand_ok";
};

}  // namespace me::controller::command::fight
