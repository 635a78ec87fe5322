#pragma once
// The building contest's rules: the global parameter BuildingMatch_Rule as HTML in a scroll panel,
// filled at each opening and scrolled back to its top.

#include <memory>

#include "me/view/ui/gonghui/jianzhuhelpUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::active {

class UIJianzhuHelpAlert : public me::view::ui::gonghui::jianzhuhelpUI {
  public:
    static std::shared_ptr<UIJianzhuHelpAlert> getInstance();
    static std::shared_ptr<UIJianzhuHelpAlert> show();

    void fillPanel();

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::active
