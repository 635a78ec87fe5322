#pragma once
// The phone binding ("BindPhoneCommand"): the code, the binding and the unbinding are the
// server's; a binding's new balance reaches every counter through the player record's broadcast
// and its first reward is toasted. A refused call changes nothing.

#include "platform/mvc/Command.h"

namespace me::controller::command::map {

class CmdBindPhone : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::map
