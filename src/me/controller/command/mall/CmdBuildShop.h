#pragma once
// The build mall's command ("BuildShopPanelCommand"): opens and closes the window with its mediator,
// carries out a card click (ShopPurchase), and sends a currency button to the shop mall's treasure
// shelf of that currency.

#include "platform/mvc/Command.h"

namespace me::controller::command::mall {

class CmdBuildShop : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::mall
