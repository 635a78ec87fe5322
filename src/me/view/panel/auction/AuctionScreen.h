#pragma once
// What the official and the player auction screens do alike: the view menus' highlight, the
// player's yuanbao, the filter tab reset without a redraw, the list emptied, the listings by start
// price and the bid dialog over a tapped listing.

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "me/model/proxy/AuctionProxy.h"
#include "platform/data/Value.h"

namespace osvan::core::components {
class Box;
class Label;
class List;
class Tab;
}  // namespace osvan::core::components

namespace me::view::panel::auction {

class AuctionScreen {
  public:
    using Item = me::model::proxy::AuctionProxy::Item;

    // Lights the selected menu's "backClip" (frame 1) and darkens the others.
    static void markMenus(std::initializer_list<std::shared_ptr<osvan::core::components::Box>> menus,
                          int selected);
    static void showYuanbao(osvan::core::components::Label* label);
    // Back to the first filter while `quiet` is set, so that the tab's handler draws nothing.
    static void resetFilter(osvan::core::components::Tab* tab, bool& quiet);
    static void emptyList(osvan::core::components::List* list);
    // Highest start price first, equal ones in their order.
    static void sortByStartPrice(std::vector<Item>& items);
    // The bid dialog over the listing; its bid goes to `bid` with the dialog's values.
    static void openBidDialog(const Item& item, std::function<void(const platform::data::Value&)> bid);
};

}  // namespace me::view::panel::auction
