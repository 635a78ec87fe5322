#pragma once
// Every request of the limit shop ("LimitShopCommand"): show (registering the mediator, then the show passed
// on), hide (passed on, then the mediator removed) and the buy of [item id] (ShopItemPurchase).

#include "platform/mvc/Command.h"

namespace me::controller::command::giftshop {

class CmdLimitShop : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::giftshop
