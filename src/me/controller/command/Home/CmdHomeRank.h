#pragma once
// The notification "CmdHomeRank" by its type: show registers the mediator over the one panel and passes
// the notification on, hide passes it on and removes the mediator, close only hides; the others
// are the panel's actions. A fresh instance runs each notification.

#include "platform/mvc/Command.h"

namespace me::controller::command::Home {

class CmdHomeRank : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::Home
