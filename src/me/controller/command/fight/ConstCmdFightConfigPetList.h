/*
 * Names the picker's command, which TeamPanelCommand addresses when a team slot asks for a pet.
 */
#pragma once
// The pet picker's notification and its types.

namespace me::controller::command::fight {

struct ConstCmdFightConfigPetList {
    static constexpr const char* FightConfigPetListCommand = "FightConfigPetListCommand";
    // TeamPanelCommand sends this type with exactly five entries: the asking body cut or filled up
    // to four, then the asking panel's command name. A body of [7, 2] arrives as 7, 2, two empty
    // Values and the name.
    static constexpr const char* FightConfigPetListCommand_show = "FightConfigPetListCommand_show";
    static constexpr const char* FightConfigPetListCommand_hide = "FightConfigPetListCommand_hide";
    static constexpr const char* FightConfigPetListCommand_close = "FightConfigPetListCommand_close";
    static constexpr const char* FightConfigPetListCommand_ok = "FightConfigPetListCommand_ok";
    static constexpr const char* FightConfigPetListCommand_feed = "FightConfigPetListCommand_feed";
    static constexpr const char* FightConfigPetListCommand_petChanged_callBack =
        "FightConfigPetListCommand_petChanged_callBack";
};

}  // namespace me::controller::command::fight
