#pragma once
// The guild ranking ("CmdRankGuild"): the show loads the ranking and only then registers the
// mediator; the hide removes it.

#include "platform/mvc/Command.h"

namespace me::controller::command::guild {

class CmdRankGuild : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::guild
