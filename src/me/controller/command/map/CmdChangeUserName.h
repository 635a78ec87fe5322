#pragma once
// The rename ("CmdChangeUserName"): the server renames; only on its "succeed!" are the 100
// diamonds taken, the name and the rename time set and the settings window and the faces
// refreshed. Any other answer keeps the window open with the name-taken warning; the server's
// sensitive-word refusal gets its own warning.

#include "platform/mvc/Command.h"

namespace me::controller::command::map {

class CmdChangeUserName : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::map
