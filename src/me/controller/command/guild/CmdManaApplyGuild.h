#pragma once
// The applications to the guild ("CmdManaApplyGuild"): the show loads the pending applications and
// only then registers the mediator; a decision removes its row at once, before the server answers,
// and an accepted agreement adds the member; closing reloads the hall's members and sets its badge
// to the rows left.

#include "platform/mvc/Command.h"

namespace me::controller::command::guild {

class CmdManaApplyGuild : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
    // Whether agreeing is refused for a full guild; without a member list the server decides.
    static bool full();
};

}  // namespace me::controller::command::guild
