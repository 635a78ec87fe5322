#pragma once
// The notification "CmdHomePointGain" by its type: show registers the mediator over the one panel and passes
// the notification on, hide passes it on and removes the mediator, close only hides; the others
// are the panel's actions. A fresh instance runs each notification.

#include <string>

#include "platform/mvc/Command.h"

namespace me::controller::command::Home {

class CmdHomePointGain : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
    // A go button: the star-up panel (pets) or the level-up of each building of the kind, or the
    // build shop when the island has none.
    static void gain(const std::string& subcategory, const std::string& name, const std::string& kind);
};

}  // namespace me::controller::command::Home
