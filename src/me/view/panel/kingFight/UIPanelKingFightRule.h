#pragma once
// The king tournament's rules: static text of its layout; closing it reopens the main screen.

#include <memory>

#include "me/view/ui/shenwangzhengba/shenwangguizeUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::kingFight {

class UIPanelKingFightRule : public me::view::ui::shenwangzhengba::shenwangguizeUI {
  public:
    static std::shared_ptr<UIPanelKingFightRule> getInstance();

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::kingFight
