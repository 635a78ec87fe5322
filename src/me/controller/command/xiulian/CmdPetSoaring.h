#pragma once
// Every request of the soaring panel ("ConstCmdPetSoar"): show and hide (the mediator), close,
// the where-to-get dialog with the panel's road back, and that road (the panel, the map and the
// scene closed). The soaring call itself is the panel's.

#include "platform/mvc/Command.h"

namespace me::controller::command::xiulian {

class CmdPetSoaring : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::xiulian
