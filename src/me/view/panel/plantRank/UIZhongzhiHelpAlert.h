#pragma once
// The planting contest's rules: the global parameter Planting_Help as HTML in a scroll panel,
// filled at each showing and scrolled back to its top.

#include <memory>

#include "me/view/ui/gonghuizhan/zhongzhiguizeUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::plantRank {

class UIZhongzhiHelpAlert : public me::view::ui::gonghuizhan::zhongzhiguizeUI {
  public:
    static std::shared_ptr<UIZhongzhiHelpAlert> getInstance();
    static std::shared_ptr<UIZhongzhiHelpAlert> show();

    void fillPanel();

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::plantRank
