#pragma once
// A card of the other shelves (treasure, activity items, decorations): picture, name and price; an entry
// whose first content is a building above the player's level is locked. The placeholder reads "更多物品".

#include <memory>

#include "me/view/panel/mall/ShopCardParts.h"
#include "me/view/ui/qitaCardUI.h"

namespace me::view::panel::mall {

class UIOtherItemCardMap : public me::view::ui::qitaCardUI, public ShopCardState {
  public:
    // The class name under which the malls' lists make these cards.
    static constexpr const char* ClassName = "me.view.panel.mall.UIOtherItemCardMap";
    static constexpr const char* kPlaceholder = "更多物品";

    // Fills the card for an entry; none makes it the placeholder.
    void fillPanel(const std::shared_ptr<me::model::vo::map::Model_Gameitem>& item);
    void initAddCard();
    void clearPicture();
    void remove() override;
};

}  // namespace me::view::panel::mall
