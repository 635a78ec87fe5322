#pragma once
// The head icon ("CmdChangeHeadIcon"): shows and hides the window and confirms a choice. Nothing
// chosen, or the picture already in use, only closes it; otherwise the server changes the head,
// and only on its "succeed!" does the player take the picture, the head-info face and the
// settings window reload it and the window close. Any other answer leaves the window open.

#include "platform/mvc/Command.h"

namespace me::controller::command::map {

class CmdChangeHeadIcon : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::map
