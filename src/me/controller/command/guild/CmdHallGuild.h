#pragma once
// The guild hall ("CmdHallGuild"): the show fetches the guild of the player's membership and only
// then registers the mediator; the member list, the journal and the pending applications are
// fetched when the panel asks and answered as "_back" types, which come back under their own
// names.

#include "platform/mvc/Command.h"

namespace me::controller::command::guild {

class CmdHallGuild : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::guild
