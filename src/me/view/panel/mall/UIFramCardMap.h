#pragma once
// One crop card of the crop choice: the crop's name, ripe picture, price, food, experience and
// growing time. Without a crop the card is empty (price "0") and takes no taps.

#include <memory>

#include "me/view/ui/zhongzhiCardUI.h"

namespace me::model::vo::map {
struct FarmPlant;
}

namespace me::view::panel::mall {

class UIFramCardMap : public me::view::ui::zhongzhiCardUI {
  public:
    // The class name under which the crop list makes its cells.
    static constexpr const char* PlantCard = "me.view.panel.mall.UIFramCardMap";

    void fillPanel(const std::shared_ptr<me::model::vo::map::FarmPlant>& crop);
    const std::shared_ptr<me::model::vo::map::FarmPlant>& crop() const { return crop_; }

  private:
    std::shared_ptr<me::model::vo::map::FarmPlant> crop_;
};

}  // namespace me::view::panel::mall
