#pragma once
// The game help ("GameHelpCommand"): show registers its mediator over the help window, close
// hides it and the hide removes the mediator.

#include "platform/mvc/Command.h"

namespace me::controller::command::message {

class CmdGameHelp : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::message
