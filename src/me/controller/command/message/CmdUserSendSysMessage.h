#pragma once
// Every request about the paid broadcast ("CmdUserSendSysMessage"): show, hide, refill and the
// send: the fee is checked against the player's yuanbao first and taken only once the server has
// accepted the text; a refused text (banned by the server) gets the window's own refusal. A fresh
// instance runs each notification.

#include "platform/mvc/Command.h"

namespace me::controller::command::message {

class CmdUserSendSysMessage : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::message
