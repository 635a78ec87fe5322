#pragma once
// The slot pet tip: the pressed pet's name, level and attack, defence, hit points and speed, shown
// modally over the screen. It takes no input; the panel that shows it places and hides it.

#include <memory>

#include "me/view/ui/lingposhuxingUI.h"

namespace me::model::vo {
class PetVo;
}
namespace platform::display {
class DisplayObjectContainer;
}

namespace me::view::panel::fight::teamConfiguration {

class UIFightTeamTipAlert : public me::view::ui::lingposhuxingUI {
  public:
    static std::shared_ptr<UIFightTeamTipAlert> getInstance();
    // Fills the tip with the pet on every show; parent none: the alert layer.
    static std::shared_ptr<UIFightTeamTipAlert> show(
        const std::shared_ptr<me::model::vo::PetVo>& pet, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);

    // No pet empties the labels, so nothing of an earlier pet stays.
    void initTip(const std::shared_ptr<me::model::vo::PetVo>& pet);
    void closeTip();

    void afterShow() override { setAlpha(1); }
};

}  // namespace me::view::panel::fight::teamConfiguration
