#pragma once
// What the gift shop and the limit shop share: the layout, the list of catalog items (sorted by
// their display order), one way of drawing an item (lock, picture, price by pay type, discount,
// bought count and sold-out mark) and the tap on an item, which opens the pack dialog unless the
// player's limit is reached. The pack dialog's buy answer is raised as "cardZhichong_click" with
// [item id]; the close button as "Close_btn".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/gilfshopUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo::map {
class Model_Gameitem;
}

namespace me::view::panel::giftshop {

class ShopItemList : public me::view::ui::gilfshopUI {
  public:
    using Item = std::shared_ptr<me::model::vo::map::Model_Gameitem>;
    static constexpr const char* kLimitReached = "购买数量已达上限！";

    // The catalog items of those ids in that order, unknown ids left out (and, with getType, every
    // item of another kind), sorted stably by showIndex.
    static std::vector<Item> itemsOf(const std::vector<std::string>& ids, const char* getType = nullptr);
    // The bought count of an item in a purchases dictionary; 0 when absent.
    static std::int32_t boughtOf(const platform::data::Value& purchases, const std::string& id);
    // The price the card shows and a purchase takes: ceil(costPrice x disNum / 10) when a game
    // currency price is discounted, else costPrice.
    static std::int32_t shownPrice(const me::model::vo::map::Model_Gameitem& item);
    // The lock text of an item, "" when the recharged total unlocks it.
    static std::string lockText(const me::model::vo::map::Model_Gameitem& item, std::int32_t paid);

    const std::vector<Item>& nowItemArr() const { return nowItemArr_; }
    // Draws the same items again (counts and marks after a purchase).
    void refreshList();
    // A tap on the item of that index, as the list reports it.
    void tapCell(int index);

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;
    // The purchases of this shop, the pack dialog's buy type, and whether items carry locks.
    virtual const platform::data::Value& purchases() const = 0;
    virtual const char* buyType() const = 0;
    virtual bool locks() const { return false; }
    void redraw(std::vector<Item> items);

  private:
    void renderCell(osvan::core::components::Box& cell, int index);
    void onTap(platform::events::MouseEvent& e);

    std::vector<Item> nowItemArr_;
};

}  // namespace me::view::panel::giftshop
