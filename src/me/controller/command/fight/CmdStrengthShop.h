#pragma once
// Every request about the stamina shop ("StrengthShopCommand"): show, close and hide, and the
// purchase of an item (8807): its price is tested and, once the server accepts, taken in the
// item's own currency (a real-money price is the channel's, not the local balance's); the item is
// stored, the shop closes and the gate map redraws its stamina.

#include <string>

#include "platform/mvc/Command.h"

namespace me::model::vo::map {
class Model_Gameitem;
}

namespace me::controller::command::fight {

class CmdStrengthShop : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
    // Whether the player holds the item's diamond price (raising the prompt when not); other
    // currencies are not tested.
    static bool affords(const me::model::vo::map::Model_Gameitem& item);
};

}  // namespace me::controller::command::fight
