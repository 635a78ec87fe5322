#pragma once
// The breeder level-up popup: one step per level gained, from the level after the old one up to
// the player's breeder level, each with the level's title and the success bonus before and after.
// A tap shows the next step 100 ms later, or hides the popup after the last one.

#include <cstdint>
#include <memory>

#include "me/view/ui/danyao/breeshileveupUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::map {

class UIBreedshiLeveup : public me::view::ui::danyao::breeshileveupUI {
  public:
    static constexpr std::int32_t kMaxLevel = 8;
    static constexpr double kStepMs = 100;

    static std::shared_ptr<UIBreedshiLeveup> getInstance();

    // Shows the step of the level after oldLevel, or hides when the player is not above it.
    void ShowPanl(std::int32_t oldLevel);
    // A breeding reply's level and experience replace the player's (a level above 8 is 8 with
    // experience 0); when the level changed the steps are shown from the level held before.
    static void updateFromReply(const platform::data::Value& reply);

    std::int32_t curLeve() const { return curLeve_; }
    // The bonus of a level in percent ("2.5%"); "" for a level without a record.
    static std::string bonusText(std::int32_t level);

    void registListeners() override;
    void distroyListeners() override;
    void afterShow() override { setAlpha(1); }

  private:
    void onTap(platform::events::MouseEvent& e);
    void nextStep();

    std::int32_t curLeve_ = 0;
};

}  // namespace me::view::panel::map
