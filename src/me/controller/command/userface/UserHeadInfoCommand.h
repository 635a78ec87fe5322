#pragma once
// Every request about the head info face ("UserHeadInfoCommand"): show and hide (registering and
// removing its mediator), the refreshes it passes on (a player record also refreshes the resource
// face), and the face's taps, turned into the panels and scene actions they open.
// A fresh instance runs each notification; it keeps no state.

#include "platform/mvc/Command.h"

namespace me::controller::command::userface {

class UserHeadInfoCommand : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::userface
