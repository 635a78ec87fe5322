#pragma once
// The recommended guilds ("CmdRmdGuild"): the show fetches the list and only then registers the
// mediator; apply, join at once, recommending the own guild with a stone (asking first; without a
// stone the question leads to the shop's treasure page), and the ways to the guild list and to
// founding, each closing this screen first.

#include "platform/mvc/Command.h"

namespace me::controller::command::guild {

class CmdRmdGuild : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

  private:
    void recommend();
    static void doRecommend();
};

}  // namespace me::controller::command::guild
