#pragma once
// The registration screen's command: shows and hides the screen with its mediator, sends the
// new role to the server and reports the server's answer on the name back to the screen.

#include "platform/mvc/Command.h"

namespace me::controller::command::login {

class CmdGameRegisterNewUser : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::login
