#pragma once
// Every request about the player level-up popup ("LvlupCommand"): show (the level's row from the
// level table), hide, close (on to the building-opening popup or back to the level notice
// queue) and share.

#include "platform/mvc/Command.h"

namespace me::controller::command::userface {

class LvlupCommand : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

    // Hands the level notice queue on to its next level.
    static void resumeNoticeQueue(const platform::mvc::Command& from);
};

}  // namespace me::controller::command::userface
