#pragma once
// The purchase of one catalog entry after a mall's buy dialog, the same for both malls: the
// affordability test of every price, then a single pet or building bought with gold, diamonds or
// yuanbao goes to the island scene with its currency (the scene buys and places it), an honour item
// is exchanged (6505) and every other entry bought for game currency (8807). The balance is lowered
// and the contents stored only when the server accepts; the fly-in then shows them and the message
// follows. When the purchase ends, bought or not, the mall gets "<command>_buy_callBack" and takes
// taps again.

#include <cstdint>
#include <memory>
#include <string>

#include "me/constant/ConstPayType.h"

namespace me::model::vo::map {
class Model_Gameitem;
}

namespace me::controller::command::mall {

class ShopPurchase {
  public:
    enum class Mall { Shop, Build };

    static constexpr const char* kPetLevelShop = "级才能购买这条兽";
    static constexpr const char* kPetLevelBuild = "级才能购买这只兽";
    static constexpr const char* kBuildLevel = "级才能购买";
    static constexpr const char* kBought = "恭喜您购买成功！";

    static void cardClick(const std::shared_ptr<me::model::vo::map::Model_Gameitem>& item, Mall mall);
    // The message after a currency purchase, by what the contents hold.
    static std::string boughtText(const me::model::vo::map::Model_Gameitem& item);
    // The message after an honour exchange: only for a pet or a building as first content.
    static std::string exchangedText(const me::model::vo::map::Model_Gameitem& item);
    // Lowers the balance of the pay type by the price and writes the record back; a real-money or
    // unknown pay type changes nothing.
    static void charge(me::constant::ConstPayType pay, std::int32_t price);
};

}  // namespace me::controller::command::mall
