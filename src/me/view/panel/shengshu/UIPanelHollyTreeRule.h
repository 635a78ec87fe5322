#pragma once
// The holy-tree contest's rules: static text of the layout and a close button.

#include <memory>

#include "me/view/ui/shengshuzhengduozhan/shengshuguizeUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::shengshu {

class UIPanelHollyTreeRule : public me::view::ui::shengshuzhengduozhan::shengshuguizeUI {
  public:
    static std::shared_ptr<UIPanelHollyTreeRule> getInstance();

    void fillPanel() {}
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::shengshu
