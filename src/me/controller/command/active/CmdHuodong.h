#pragma once
// The contests hub's requests ("ConstCmdHuodong"): show registers the mediator over the one hub
// and re-sends the show; hide re-sends the hide and removes the mediator.

#include "platform/mvc/Command.h"

namespace me::controller::command::active {

class CmdHuodong : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::active
