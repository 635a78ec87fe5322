#pragma once
// The awakening success tip's requests ("ConstCmdPetAwakeSuccess"): show registers the mediator,
// hide removes it, close asks for the hide.

#include "platform/mvc/Command.h"

namespace me::controller::command::map {

class CmdPetAwakeSuccess : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::map
