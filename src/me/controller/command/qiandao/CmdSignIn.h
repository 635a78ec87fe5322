#pragma once
// Every request of the monthly sign-in ("CmdSignIn"): show and hide (registering and removing the
// mediator), close, the sign-in (6723) and make-up (6726) calls with the make-up's question, the
// diamonds query and the refresh. A refused or failed call refreshes the panel, which gives its
// buttons back. A fresh instance runs each notification.

#include "platform/mvc/Command.h"

namespace me::controller::command::qiandao {

class CmdSignIn : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::qiandao
