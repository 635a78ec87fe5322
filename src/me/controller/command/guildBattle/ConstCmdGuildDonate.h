/*
 * Holds the strings that address the donation requests: the first is the notification's name and
 * the others go into its type, so a sender has to use exactly the string that the receiving branch
 * compares with.
 */
#pragma once
// The donation panel's notification and its types; each value is its constant's name.

namespace me::controller::command::guildBattle {

struct ConstCmdGuildDonate {
    static constexpr const char* GuildDonateCommand = "GuildDonateCommand";
    static constexpr const char* GuildDonateCommand_show = "GuildDonateCommand_show";
    static constexpr const char* GuildDonateCommand_close = "GuildDonateCommand_close";
    static constexpr const char* GuildDonateCommand_hide = "GuildDonateCommand_hide";
    static constexpr const char* GuildDonateCommand_Donate = "GuildDonateCommand_Donate";
    static constexpr const char* GuildDonateCommand_refresh = "GuildDonateCommand_refresh";
    static constexpr const char* GuildDonateCommand_store = "GuildDonateCommand_store";
    static constexpr const char* GuildDonateCommand_useItem = "GuildDonateCommand_useItem";
};

}  // namespace me::controller::command::guildBattle
