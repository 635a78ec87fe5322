/*
 * Keeps the notification name of the sneak raid hub and the types that tell its requests apart, so
 * both ends share one spelling.
 */
#pragma once
// The sneak raid hub's notification and its types.

namespace me::controller::command::slipFight {

struct ConstCmdInteractFightType {
    // The name itself is a prefix of the types below, so a receiver has to compare the whole text
    // and not just its beginning.
    static constexpr const char* InteractFightTypeCommand = "InteractFightTypeCommand";
    static constexpr const char* InteractFightTypeCommand_show = "InteractFightTypeCommand_show";
    static constexpr const char* InteractFightTypeCommand_hide = "InteractFightTypeCommand_hide";
    static constexpr const char* InteractFightTypeCommand_close = "InteractFightTypeCommand_close";
    static constexpr const char* InteractFightTypeCommand_slip = "InteractFightTypeCommand_slip";
    static constexpr const char* InteractFightTypeCommand_rule = "InteractFightTypeCommand_rule";
    // The spelling is part of the value that is compared; correcting it in one place would break
    // the match.
    static constexpr const char* InteractFightTypeCommand_ConfigDefentTeam =
        "InteractFightTypeCommand_ConfigDefentTeam";
    static constexpr const char* InteractFightTypeCommand_Enterguild = "InteractFightTypeCommand_Enterguild";
    static constexpr const char* InteractFightTypeCommand_RmdGuild = "InteractFightTypeCommand_RmdGuild";
};

}  // namespace me::controller::command::slipFight
