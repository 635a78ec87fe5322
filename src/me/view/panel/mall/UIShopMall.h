#pragma once
// The shop mall: four tabs (0 treasure, 1 pets, 2 activity items, 3 recharge, always empty) over a
// shelf of cards, the currency boxes that fit the shelf, and the buy dialog of the shelf's kind. A
// confirmed dialog reports "card_click" with the entry; until the purchase ends (unlock) the cards
// take no taps. Opened on one shelf, the tab strip is hidden and the filter ("none", an element or
// a resource letter) stays until the next opening.

#include <cstdint>
#include <memory>
#include <string>

#include "me/view/panel/mall/MallShelfView.h"
#include "me/view/ui/shangchengUI.h"

namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::mall {

class UIShopMall : public me::view::ui::shangchengUI {
  public:
    static std::shared_ptr<UIShopMall> getInstance();

    static std::int32_t tabOfType(std::int32_t mainType);
    static std::int32_t typeOfTab(std::int32_t tab);

    void fillPanel(std::int32_t type, const std::string& element = ShopShelf::kNoFilter,
                   bool tabIsDisable = true);
    void fillUserInfo();
    void onTabSelectChanged(int index);
    // A tap on a card: the dialog of the shelf's kind for an enabled card.
    void onCard(int index);
    // The purchase under way ended: the cards take taps again.
    void unlock() { busy_ = false; }
    bool busy() const { return busy_; }
    void press(const std::string& button);

    std::int32_t nowSelectedType = 1;
    const std::string& element() const { return _element; }
    const ShopShelf::Items& nowItemArr() const { return items_; }
    const std::shared_ptr<me::model::vo::map::Model_Gameitem>& chosen() const { return chosen_; }

    void hide() override;
    void afterShow() override;
    void afterHide() override;
    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void showTables(std::int32_t type);
    void onTap(platform::events::MouseEvent& e);
    void bought(const std::shared_ptr<me::model::vo::map::Model_Gameitem>& item);

    std::string _element = ShopShelf::kNoFilter;
    ShopShelf::Items items_;
    MallShelfView::Highlights highlights_;
    std::shared_ptr<me::model::vo::map::Model_Gameitem> chosen_;
    double goldX_ = 0, yuanbaoX_ = 0, cashX_ = 0;
    bool listening_ = false;
    bool busy_ = false;
};

}  // namespace me::view::panel::mall
