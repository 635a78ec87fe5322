#pragma once
// Every request of the first-recharge gift ("FristRechargeActionCommand"): show and hide (registering
// and removing the mediator), close, recharge (the window closes, then the recharge gate) and the
// claim (8802). Nothing changes before the server accepts the claim; then the toast, state 2, the
// named item stored and flown in, the window refilled and the right face refreshed.

#include "platform/mvc/Command.h"

namespace me::controller::command::huodong {

class CmdFristRechargeAction : public platform::mvc::Command {
  public:
    static constexpr const char* kClaimed = "恭喜您，成功获得首次充值礼包！";

    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::huodong
