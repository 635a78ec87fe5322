#pragma once
// The own guild's last battle record's notification and its types.

namespace me::controller::command::constant {

struct ConstCmdGuildFightHistory {
    static constexpr const char* GuildFightHistoryCommand = "GuildFightHistoryCommand";
    static constexpr const char* GuildFightHistoryCommand_show = "GuildFightHistoryCommand_show";
    static constexpr const char* GuildFightHistoryCommand_hide = "GuildFightHistoryCommand_hide";
    static constexpr const char* GuildFightHistoryCommand_look = "GuildFightHistoryCommand_look";
};

}  // namespace me::controller::command::constant
