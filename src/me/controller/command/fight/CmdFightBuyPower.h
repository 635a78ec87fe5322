#pragma once
// Every request about the stamina purchase ("CmdFightBuyPower"): show, close and hide, and the
// purchase (6814 with the offer's price), whose reply is booked once: the stamina, the gain for
// the seven-day goals, the price taken in its currency; then the map's bar and the next offer.

#include <cstdint>
#include <string>

#include "platform/mvc/Command.h"

namespace me::controller::command::fight {

class CmdFightBuyPower : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
    // Books a purchase reply at that price and currency letter.
    static void bookPurchase(std::int32_t price, const std::string& letter,
                             const platform::data::Value& reply);
};

}  // namespace me::controller::command::fight
