#pragma once
// The build mall: two tabs (0 buildings, 1 decorations) over a shelf of cards ending in the
// placeholder, and the gold and diamond boxes. A card opens the building dialog, whose purchase is
// reported as "card_click" with the entry; until the purchase ends (unlock) the cards take no taps.

#include <cstdint>
#include <memory>
#include <string>

#include "me/view/panel/mall/MallShelfView.h"
#include "me/view/ui/jianzaochuangtiUI.h"

namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::mall {

class UIBuildMall : public me::view::ui::jianzaochuangtiUI {
  public:
    static std::shared_ptr<UIBuildMall> getInstance();

    static std::int32_t tabOfType(std::int32_t mainType);
    static std::int32_t typeOfTab(std::int32_t tab);

    void fillPanel(std::int32_t type, std::int32_t subType = 1, bool tabIsDisable = true);
    void fillUserInfo();
    void onTabSelectChanged(int index);
    void onCard(int index);
    void unlock() { busy_ = false; }
    bool busy() const { return busy_; }
    void press(const std::string& button);

    std::int32_t nowSelectedType = 1;
    const ShopShelf::Items& nowItemArr() const { return items_; }
    const std::shared_ptr<me::model::vo::map::Model_Gameitem>& chosen() const { return chosen_; }

    void hide() override;
    void afterShow() override { setAlpha(1); }
    void afterHide() override;
    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);

    ShopShelf::Items items_;
    MallShelfView::Highlights highlights_;
    std::shared_ptr<me::model::vo::map::Model_Gameitem> chosen_;
    bool listening_ = false;
    bool busy_ = false;
};

}  // namespace me::view::panel::mall
