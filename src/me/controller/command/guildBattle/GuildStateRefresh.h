#pragma once
// The refresh that the donation panel and the guild tree share: the membership is read again; a
// player without a guild gets the toast and the panel closes; else the guild is read and the
// refresh notification carries both (a HallGuildVo with the guild and the membership).

#include <string>

namespace me::controller::command::guildBattle {

class GuildStateRefresh {
  public:
    static constexpr const char* kNotMember = "你已经不属于此公会！";

    // command/hideType close the panel; refreshName carries the state to its mediator.
    static void run(const std::string& command, const std::string& hideType, const std::string& refreshName);
};

}  // namespace me::controller::command::guildBattle
