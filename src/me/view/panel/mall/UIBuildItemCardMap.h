#pragma once
// A building card of the build mall: picture, up to two element icons, the buildings of its kind on the
// island against the limit, name and price; a full kind ("已达当前等级上限", tested first) or a building
// above the player's level is locked. The placeholder reads "更多建筑".

#include <cstdint>
#include <memory>
#include <string>

#include "me/view/panel/mall/ShopCardParts.h"
#include "me/view/ui/BuildCardUI.h"

namespace me::model::vo::map {
class ItemBuild;
}

namespace me::view::panel::mall {

class UIBuildItemCardMap : public me::view::ui::BuildCardUI, public ShopCardState {
  public:
    // The class name under which the malls' lists make these cards.
    static constexpr const char* ClassName = "me.view.panel.mall.UIBuildItemCardMap";
    static constexpr const char* kPlaceholder = "更多建筑";

    // Fills the card for an entry; none makes it the placeholder.
    void fillPanel(const std::shared_ptr<me::model::vo::map::Model_Gameitem>& item);
    void initAddCard();
    void clearPicture();
    void remove() override;

    static constexpr const char* kFull = "已达当前等级上限";
    // The buildings of a kind placed on the island against the kind's limit.
    struct Limit {
        std::int32_t count = 0, limit = 0;
        bool unlimited = false, full = false;
        std::string text() const;
    };
    static Limit limitOf(const me::model::vo::map::ItemBuild& building);
};

}  // namespace me::view::panel::mall
