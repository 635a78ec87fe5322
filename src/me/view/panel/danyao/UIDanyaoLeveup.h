#pragma once
// The alchemist level-up popup: one step per level gained, from the level after the old one up to
// the player's alchemist level, each with the level's title, the success bonus before and after and
// the formulas it unlocks. A tap shows the next step 100 ms later, or hides after the last one; a
// hide drops a step still pending.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/danyao/danyaoleveupUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::danyao {

class UIDanyaoLeveup : public me::view::ui::danyao::danyaoleveupUI {
  public:
    static constexpr double kStepMs = 100;
    struct Origin {
        double x, y;
        bool operator==(const Origin&) const = default;
    };
    // Where the formula list starts so that a short row stands centred.
    static Origin listOrigin(std::size_t formulas);

    ~UIDanyaoLeveup() override;
    static std::shared_ptr<UIDanyaoLeveup> getInstance();

    // Shows the step of the level after oldLevel, or hides when the player is not above it.
    void ShowPanl(std::int32_t oldLevel);
    std::int32_t shownLevel() const { return curLeve_; }
    const std::vector<std::string>& formulas() const { return formulas_; }
    // A tap whose target is the named child ("" for the popup's own area).
    void tapOn(const std::string& name);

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
    std::vector<std::string> formulas_;
};

}  // namespace me::view::panel::danyao
