#pragma once
// Every request about the fight hub chooser ("FightTypeCommand"): show and hide, each card's mode
// (the chooser hides, then the mode's screen is asked for), and the holy-tree entry, which asks the
// server first and hides the chooser only on its answer.

#include "platform/mvc/Command.h"

namespace me::controller::command::fight {

class CmdFightType : public platform::mvc::Command {
  public:
    static constexpr const char* kTreeOff = "圣树争夺战功能暂未开放，敬请期待！";

    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::fight
