#pragma once
// The guild activity menu's notification and its types; each value is its constant's name.

namespace me::controller::command::guildBattle {

struct ConstCmdGuildActivity {
    static constexpr const char* GuildActivityCommand = "GuildActivityCommand";
    static constexpr const char* GuildActivityCommand_show = "GuildActivityCommand_show";
    static constexpr const char* GuildActivityCommand_close = "GuildActivityCommand_close";
    static constexpr const char* GuildActivityCommand_hide = "GuildActivityCommand_hide";
    static constexpr const char* GuildActivityCommand_lotter = "GuildActivityCommand_lotter";
    static constexpr const char* GuildActivityCommand_plant = "GuildActivityCommand_plant";
};

}  // namespace me::controller::command::guildBattle
