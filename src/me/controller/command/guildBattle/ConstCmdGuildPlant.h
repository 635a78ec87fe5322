#pragma once
// The guild tree's notification and its types; each value is its constant's name.

namespace me::controller::command::guildBattle {

struct ConstCmdGuildPlant {
    static constexpr const char* GuildPlantCommand = "GuildPlantCommand";
    static constexpr const char* GuildPlantCommand_show = "GuildPlantCommand_show";
    static constexpr const char* GuildPlantCommand_close = "GuildPlantCommand_close";
    static constexpr const char* GuildPlantCommand_hide = "GuildPlantCommand_hide";
    static constexpr const char* GuildPlantCommand_plant = "GuildPlantCommand_plant";
    static constexpr const char* GuildPlantCommand_PickFruit = "GuildPlantCommand_PickFruit";
    static constexpr const char* GuildPlantCommand_refresh = "GuildPlantCommand_refresh";
};

}  // namespace me::controller::command::guildBattle
