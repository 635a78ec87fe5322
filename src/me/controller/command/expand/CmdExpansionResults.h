#pragma once
// Every request about the expansion results panel ("ExpansionResultsCommand"): show with the
// battle's outcome object (registers the mediator over the one panel) and close (the battle scene
// closes, then the panel, then the mediator goes). A fresh instance runs each notification.

#include "platform/mvc/Command.h"

namespace me::controller::command::expand {

class CmdExpansionResults : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::expand
