#pragma once
// Every request about the game announcement ("GameAnnouncementCommand"): show, hide, close (then
// the chain's login bonus) and the way to the activity centre, which no button of the window
// raises (a development notification reaches it). A fresh instance runs each notification.

#include "platform/mvc/Command.h"

namespace me::controller::command::message {

class CmdGameAnnouncement : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::message
