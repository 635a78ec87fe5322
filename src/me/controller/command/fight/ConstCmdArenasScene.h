/*
 * Defines the strings by which a notification is addressed to the gate map's command and its type
 * is told from the others.
 */
#pragma once
// The arena gate map's notification and its types.

namespace me::controller::command::fight {

struct ConstCmdArenasScene {
    // The bare command name is also the start of every type below, so a name is not recognised by
    // its beginning alone.
    static constexpr const char* ArenasSceneCommand = "ArenasSceneCommand";
    static constexpr const char* ArenasSceneCommand_show = "ArenasSceneCommand_show";
    static constexpr const char* ArenasSceneCommand_callBack = "ArenasSceneCommand_callBack";
    static constexpr const char* ArenasSceneCommand_hide = "ArenasSceneCommand_hide";
    static constexpr const char* ArenasSceneCommand_close = "ArenasSceneCommand_close";
    static constexpr const char* ArenasSceneCommand_ok = "ArenasSceneCommand_ok";
    static constexpr const char* ArenasSceneCommand_config = "ArenasSceneCommand_config";
    static constexpr const char* ArenasSceneCommand_return = "ArenasSceneCommand_return";
    static constexpr const char* ArenasSceneCommand_loadGateFirstComplete =
        "ArenasSceneCommand_loadGateFirstComplete";
    // Differs from the next value only by the missing _callBack, so the two are told apart by
    // comparing whole strings.
    static constexpr const char* ArenasSceneCommand_BuyStrength = "ArenasSceneCommand_BuyStrength";
    static constexpr const char* ArenasSceneCommand_BuyStrength_callBack =
        "ArenasSceneCommand_BuyStrength_callBack";
};

}  // namespace me::controller::command::fight
