#pragma once
// The stamina shop: the catalog's items on sale in shop tab "8", by numeric id, each with its
// picture, name and price in its own currency. One instance for the run.

#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/goumaitiliUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo::map {
class Model_Gameitem;
}

namespace me::view::panel::fight::arenas {

class UIStrengthShop : public me::view::ui::goumaitiliUI {
  public:
    using Item = std::shared_ptr<me::model::vo::map::Model_Gameitem>;
    static std::shared_ptr<UIStrengthShop> getInstance();
    // The items on sale in the stamina shop, by numeric id.
    static std::vector<Item> itemsOnSale(const std::vector<Item>& catalog);

    void fillPanel();
    const std::vector<Item>& items() const { return nowItemArr; }
    // A tap on the buy button of cell k, or on the close button.
    void buy(int index);
    void press(const std::string& control);

    void registListeners() override;
    void distroyListeners() override;

  private:
    void initialize() override;
    void onTap(platform::events::MouseEvent& e);

    std::vector<Item> nowItemArr;
};

}  // namespace me::view::panel::fight::arenas
