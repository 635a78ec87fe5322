#pragma once
// The planter level-up screen: one step per level gained, from the level after the old one up to
// the player's planter level, each with the level's title and the crops it unlocks. A tap shows
// the next step 100 ms later, or hides the screen after the last one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/danyao/plantshileveupUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::plantation {

class UIZhongzhishiLeveup : public me::view::ui::danyao::plantshileveupUI {
  public:
    static constexpr double kStepMs = 100;
    static constexpr double kCellStep = 102;

    ~UIZhongzhishiLeveup() override;
    static std::shared_ptr<UIZhongzhishiLeveup> getInstance();

    // Shows the step of the level after oldLevel, or hides when the player is not above it.
    void ShowPanl(std::int32_t oldLevel);
    std::int32_t shownLevel() const { return curLeve_; }
    const std::vector<std::string>& crops() const { return crops_; }
    // A name of five characters or more breaks after its second character.
    static std::string cropName(const std::string& name);

    void registListeners() override;
    void distroyListeners() override;
    void afterShow() override { setAlpha(1); }

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void nextStep();
    void listRender(osvan::core::components::Box& cell, std::int32_t position);

    std::int32_t curLeve_ = 0;
    std::vector<std::string> crops_;
};

}  // namespace me::view::panel::plantation
