#pragma once
// Every request about the consecutive-login bonus ("LoginBonusCmd"): show and refill, the claim of
// a day, the answer count and hide (then a pending building guide). A day is claimed only while
// its flag is true; the bonus is credited, and the flag turns false, once the server has accepted
// the claim, so no day is given twice. A fresh instance runs each notification.

#include <cstdint>

#include "platform/mvc/Command.h"

namespace me::controller::command::message {

class CmdLoginBonus : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

  private:
    void claim(std::int32_t day);
};

}  // namespace me::controller::command::message
