#pragma once
// The flower-platform reward pool ("ConstBaihuataiReward"): show ([platform number]) registers the
// mediator and passes the body on; hide passes it on and removes the mediator.

#include "platform/mvc/Command.h"

namespace me::controller::command::danyao {

class CmdBaihuataiReward : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::danyao
