#pragma once
// The flower platforms ("ConstBaihuatai"): show and hide with the mediator, watering (the items of
// the reply into the store and the items-obtained popup, the day's count up, the price paid), and a
// platform's reward pool.

#include <string>

#include "platform/data/Value.h"
#include "platform/mvc/Command.h"

namespace me::controller::command::danyao {

class CmdBaihuatai : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

    // A watering's reply mirrored for [building index, platform id, count, price]: each known item
    // of itemArr and then getzumbraArr stored, the platform's count and the gold; gives the items.
    static void applyWatering(const platform::data::Value& reply, const platform::data::Value& body);
};

}  // namespace me::controller::command::danyao
