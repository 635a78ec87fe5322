#pragma once
// The sneak raid hub: the sneak card (the target list), the rules of the first raid kind it offers,
// the guard team and the close button. It has nothing to fill.

#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/qianrudazuozhan/qianruzhujiemianUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::sneakFight {

class UIPanelInteractFightType : public me::view::ui::qianrudazuozhan::qianruzhujiemianUI {
  public:
    static std::shared_ptr<UIPanelInteractFightType> getInstance();

    void initPanel() {}
    // A tap on the control of that name (qianruCard, btnClose, ruleBtn, defentTeamBtn).
    void press(const std::string& control);

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

    const std::vector<std::string> _curTypeArr = {"sneak"};

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::sneakFight
