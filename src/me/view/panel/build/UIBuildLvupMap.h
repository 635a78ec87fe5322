#pragma once
// The level-up panel: the next level of one building (its name, picture, the player level and
// the price it needs with a mark for each requirement met, the experience and home score it
// gives, the built count against the limit, and what it unlocks), and the level-up button,
// enabled only when both requirements are met. Filled in its show step, so it always reflects
// the player's level and purse.

#include <functional>
#include <memory>

#include "me/view/ui/jianzhushengjiUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo::map {
class GameMapItem;
class ItemBuild;
}  // namespace me::model::vo::map

namespace me::view::panel::build {

class UIBuildLvupMap : public me::view::ui::jianzhushengjiUI {
  public:
    using Building = std::shared_ptr<me::model::vo::map::GameMapItem>;
    using Record = std::shared_ptr<me::model::vo::map::ItemBuild>;

    static std::shared_ptr<UIBuildLvupMap> getInstance();

    void fillPanel(const Building& building);
    // The two effect lines of the next level's kind; kinds without lines hide them.
    void refreshUpRes(const me::model::vo::map::ItemBuild& next);

    const Building& gamemapItem() const { return gamemapItem_; }
    const Record& nextItem() const { return nextItem_; }

    // Set by the mediator: the level-up button (building, next level) and the close button.
    std::function<void(const Building&, const Record&)> onLvup;
    std::function<void()> onClose;

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);

    Building gamemapItem_;
    Record nextItem_;
};

}  // namespace me::view::panel::build
