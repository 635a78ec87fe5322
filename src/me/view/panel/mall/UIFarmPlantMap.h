#pragma once
// The crop choice of one idle farm: a card per crop the farm's level allows, in the order of the
// crops' food yield (three crops per farm level, nine at most). A click on a card with a crop
// reports the farm and the crop; a roll-over, or a card without a crop, plants nothing.

#include <functional>
#include <memory>
#include <vector>

#include "me/view/ui/zhongzhiliebiaoUI.h"

namespace me::model::vo::map {
class GameMapItem;
struct FarmPlant;
}  // namespace me::model::vo::map

namespace me::view::panel::mall {

class UIFarmPlantMap : public me::view::ui::zhongzhiliebiaoUI {
  public:
    using Building = std::shared_ptr<me::model::vo::map::GameMapItem>;
    using Crop = std::shared_ptr<me::model::vo::map::FarmPlant>;
    using Crops = std::vector<Crop>;

    static std::shared_ptr<UIFarmPlantMap> getInstance();

    // The catalog's crops in ascending order of food (equal yields keep the catalog's order),
    // the first three for each farm level up to 3.
    static Crops cropsOfLevel(std::int32_t level);

    void fillPanel(const Building& farm);
    const Building& gamemapItem() const { return gamemapItem_; }
    const Crops& farmArr() const { return farmArr_; }

    // Set by the mediator: a card's crop for the kept farm, and the close button.
    std::function<void(const Building&, const Crop&)> onPlant;
    std::function<void()> onClose;

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void onCard(platform::events::MouseEvent* e, int index);

    Building gamemapItem_;
    Crops farmArr_;
};

}  // namespace me::view::panel::mall
