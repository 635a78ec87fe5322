#pragma once
// The guild hub ("CmdMapGuild"): the show (with the player's membership) fetches the guild and
// only then registers the mediator; activities, donation and the battle ask again whether the
// player still belongs to the guild before their screens open (the battle only while the battle
// is switched on, and with the guild fetched afresh).

#include "platform/mvc/Command.h"

namespace me::controller::command::guild {

class CmdMapGuild : public platform::mvc::Command {
  public:
    static constexpr const char* kNotMember = "你已经不属于此公会！";
    static constexpr const char* kNotOpen = "此功能暂未开放，敬请期待！";

    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::guild
