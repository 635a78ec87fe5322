#pragma once
// The formula chooser ("ConstDanyaoChoose"): show registers the mediator, hide removes it, and a pick
// ([formula record]) goes to the furnace as its choice before the chooser closes.

#include "platform/mvc/Command.h"

namespace me::controller::command::danyao {

class CmdDanyaoChoose : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::danyao
