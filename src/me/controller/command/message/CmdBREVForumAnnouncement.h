#pragma once
// Every request about the forum announcement ("BREVForumAnnouncementCommand"): show, hide, close
// (then the game announcement) and the forum page of the player's channel, opened in the browser
// while the window stays. A fresh instance runs each notification.

#include "platform/mvc/Command.h"

namespace me::controller::command::message {

class CmdBREVForumAnnouncement : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::message
