#pragma once
// Every request about the resource face ("UserFaceTopRightCommand"): show and hide (registering
// and removing its mediator), the refreshes it passes on, and the shop and recharge taps.
// A fresh instance runs each notification; it keeps no state.

#include "platform/mvc/Command.h"

namespace me::controller::command::userface {

class CmdTopRightFace : public platform::mvc::Command {
  public:
    // The shop's treasure tab, where the counters' taps open it.
    static constexpr int kTreasureTab = 5;

    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::userface
