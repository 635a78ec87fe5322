#pragma once
// Every request about the left-down face ("LeftDownUserFaceCommand"): show and hide (registering
// and removing its mediator), the visit result passed on, the fight chooser and the way home.

#include "platform/mvc/Command.h"

namespace me::controller::command::userface {

class CmdLeftDownFace : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::userface
