#pragma once
// A pet card of the shop mall: the egg over the background of the pet's grade, up to two element icons, name
// and price; a pet above the player's level is locked with the level it needs. The placeholder reads
// "更多神兽".

#include <memory>

#include "me/view/panel/mall/ShopCardParts.h"
#include "me/view/ui/shenshouCardUI.h"

namespace me::view::panel::mall {

class UIShenShouCardMap : public me::view::ui::shenshouCardUI, public ShopCardState {
  public:
    // The class name under which the malls' lists make these cards.
    static constexpr const char* ClassName = "me.view.panel.mall.UIShenShouCardMap";
    static constexpr const char* kPlaceholder = "更多神兽";

    // Fills the card for an entry; none makes it the placeholder.
    void fillPanel(const std::shared_ptr<me::model::vo::map::Model_Gameitem>& item);
    void initAddCard();
    void clearPicture();
    void remove() override;
};

}  // namespace me::view::panel::mall
