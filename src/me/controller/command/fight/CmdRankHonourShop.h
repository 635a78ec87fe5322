#pragma once
// Every request about the honour shop ("RankHonourShopCommand"): show, hide, close and a purchase
// (6505). The honour is taken and the entry's contents stored once, on the server's success; a
// refused exchange changes nothing.

#include <string>

#include "platform/mvc/Command.h"

namespace me::controller::command::fight {

class CmdRankHonourShop : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

  private:
    void buy(const std::string& itemId);
};

}  // namespace me::controller::command::fight
