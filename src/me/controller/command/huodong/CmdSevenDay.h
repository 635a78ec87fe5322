#pragma once
// Every request of the seven-day carnival ("ConstCmdSevenDay"): show and hide (registering and
// removing the mediator), the half-price buy (6730), and the login (6727), cumulative-recharge
// (6729) and goal or chest (6731) claims. Nothing changes before the server accepts; then the
// claimed lists, counts and badge are brought up to date, the rewards given and shown, and the
// type re-sent for the window. A fresh instance runs each notification.

#include <cstdint>
#include <string>

#include "platform/mvc/Command.h"

namespace me::controller::command::huodong {

class CmdSevenDay : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

    // Whether a half-price offer of that pay type can be bought: "1" gold, "2" diamonds, "y"
    // yuanbao; any other type never.
    static bool knownPayType(const std::string& payType);
};

}  // namespace me::controller::command::huodong
