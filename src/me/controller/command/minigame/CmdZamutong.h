#pragma once
// The barrel game's command ("ZamutongCommand"): its show opens the window; a reward's hammers
// (ZamutongCommand_afterBuyHammer) need nothing, the counters follow the player record.

#include "platform/mvc/Command.h"

namespace me::controller::command::minigame {

class CmdZamutong : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::minigame
