#pragma once
// A purchase in the limit shop (6508) or the gift shop (6509) with [item id]. Refused before any
// call: an unknown item, a reached limit, a gift-shop item still locked, a balance short of the shown
// price (the shortage prompt). A real-money item leads to the recharge gate instead. One purchase at a
// time; on the server's acceptance the shown price is taken, the item stored and flown in, the count
// added to the shop's purchases and the window's list redrawn ("<command>_UpdataList"). A refusal
// changes nothing.

#include <string>

namespace me::controller::command::giftshop {

class ShopItemPurchase {
  public:
    enum class Shop { Limit, Gift };

    static void buy(Shop shop, const std::string& itemId);
    static bool busy();
};

}  // namespace me::controller::command::giftshop
