#pragma once
// A king statue: a plate with the name of the element's current king (the supreme statue: the
// king of all), shown as plain text whatever the name holds.

#include <memory>
#include <string>

#include "me/model/vo/map/GameMapItem.h"

namespace osvan::core::components {
class Label;
}

namespace me::model::vo::map {

class SuperKingBuilding : public GameMapItem {
  public:
    using GameMapItem::GameMapItem;

    std::shared_ptr<platform::display::Sprite> kingNameMc;
    std::shared_ptr<osvan::core::components::Label> nameTXT;

    void dispose() override;
    // The king's name for this statue ("" for none).
    std::string kingName() const;

  protected:
    void afterLoadBuilding() override;
};

}  // namespace me::model::vo::map
