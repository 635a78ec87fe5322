#pragma once
// The super king tournament's rules: static text of its layout; closing it reopens the super king screen.

#include <memory>

#include "me/view/ui/shenwangzhengba/superKingGuizeUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::kingFight::superking {

class UIPanelSuperKingRule : public me::view::ui::shenwangzhengba::superKingGuizeUI {
  public:
    static std::shared_ptr<UIPanelSuperKingRule> getInstance();

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::kingFight::superking
