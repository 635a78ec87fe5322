#pragma once
// The star-up rules: a scrolling text and OK. A running strengthen guide at its rule step moves on
// when OK closes the popup.

#include <memory>

#include "me/view/ui/shenshouchongxing/chongxingguizeUI.h"
#include "platform/events/MouseEvent.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace me::view::panel::map::chongxing {

class UIPanelPetStrengthenRuleAlert : public me::view::ui::shenshouchongxing::chongxingguizeUI {
  public:
    static std::shared_ptr<UIPanelPetStrengthenRuleAlert> getInstance();
    // Parent none: scrolled to the top, on the alert layer.
    static std::shared_ptr<UIPanelPetStrengthenRuleAlert> show(
        bool modal = true, platform::display::DisplayObjectContainer* parent = nullptr);
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::map::chongxing
