#pragma once
// Every request about the left face ("LeftUserfaceCommand"): show and hide (registering and
// removing its mediator), the refresh passed on, and the windows its buttons open.

#include "platform/mvc/Command.h"

namespace me::controller::command::userface {

class CmdLeftUserFace : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::userface
