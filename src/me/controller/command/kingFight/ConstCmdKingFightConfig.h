/*
 * Fixes the strings that open and drive the team configuration. KingFightCommand_Config is the
 * notification name, and the constants that start with ConfigKingFightCommand_ are types sent
 * under it.
 */
#pragma once
// The king team configuration's notification and its types.

namespace me::controller::command::kingFight {

struct ConstCmdKingFightConfig {
    static constexpr const char* KingFightCommand_Config = "KingFightCommand_Config";
    // CmdKingFightSign sends this and passes on the body of its own config request unchanged.
    static constexpr const char* ConfigKingFightCommand_show = "ConfigKingFightCommand_show";
    static constexpr const char* ConfigKingFightCommand_hide = "ConfigKingFightCommand_hide";
    static constexpr const char* ConfigKingFightCommand_ok = "ConfigKingFightCommand_ok";
    static constexpr const char* ConfigKingFightCommand_showPetList = "ConfigKingFightCommand_showPetList";
    static constexpr const char* ConfigKingFightCommand_changeTeam_callBack =
        "ConfigKingFightCommand_changeTeam_callBack";
    static constexpr const char* ConfigKingFightCommand_petChanged_CallBack =
        "ConfigKingFightCommand_petChanged_CallBack";
};

}  // namespace me::controller::command::kingFight
