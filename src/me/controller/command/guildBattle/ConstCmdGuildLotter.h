#pragma once
// The guild lottery's notification and its types; each value is its constant's name.

namespace me::controller::command::guildBattle {

struct ConstCmdGuildLotter {
    static constexpr const char* GuildLotterCommand = "GuildLotterCommand";
    static constexpr const char* GuildLotterCommand_show = "GuildLotterCommand_show";
    static constexpr const char* GuildLotterCommand_close = "GuildLotterCommand_close";
    static constexpr const char* GuildLotterCommand_hide = "GuildLotterCommand_hide";
    static constexpr const char* GuildLotterCommand_refreshLotteritems =
        "GuildLotterCommand_refreshLotteritems";
    static constexpr const char* GuildLotterCommand_refreshLotteritems_callback =
        "GuildLotterCommand_refreshLotteritems_callback";
};

}  // namespace me::controller::command::guildBattle
