#pragma once
// The building contest window's requests ("ConstJianzhusai"): show registers the mediator over the
// one window and re-sends the show; hide re-sends the hide and removes the mediator.

#include "platform/mvc/Command.h"

namespace me::controller::command::active {

class CmdJianzhusai : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::active
