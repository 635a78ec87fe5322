#pragma once
// The message board ("CmdNoteGuild"): the show loads the board of the cached guild and only then
// registers the mediator; a post waits for the cool-down since the player's last post, and its
// reply refills the board; the hide removes the mediator.

#include <string>

#include "platform/mvc/Command.h"

namespace me::controller::command::guild {

class CmdNoteGuild : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
    // The cool-down refusal at this server time, or empty when a post may go.
    static std::string coolDown(double now, double lastPost);
};

}  // namespace me::controller::command::guild
