#pragma once
// Every request about the right face ("CmdRightFace"): show and hide (registering and removing
// its mediator), refills and the carnival count passed on, and the welfare windows.

#include "platform/mvc/Command.h"

namespace me::controller::command::userface {

class CmdRightFace : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::userface
