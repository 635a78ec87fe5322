#pragma once
// The sneak rules: the layout's text with the sneaks left today out of today's limit
// ("剩余：n/m") and the free sneaks a day.

#include <memory>

#include "me/view/ui/qianrudazuozhan/qianruguizeUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::sneakFight {

class UIPanelSneakRule : public me::view::ui::qianrudazuozhan::qianruguizeUI {
  public:
    static std::shared_ptr<UIPanelSneakRule> getInstance();

    void initPanel();

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::sneakFight
