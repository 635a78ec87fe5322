#pragma once
// Every request about the building-opening popup ("LvlupOpenBuildCommand"): show, hide, close
// (back to the level notice queue) and share.

#include "platform/mvc/Command.h"

namespace me::controller::command::userface {

class LvlUpOpenBuildCommand : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::userface
