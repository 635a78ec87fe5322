#pragma once
// The raid fight's result over the battle scene: the win box for a result of 1, else the lose box,
// and the return button back to the target list.

#include <memory>

#include "me/view/ui/qianrudazuozhan/qianruzhandoujieguoUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::sneakFight {

class UIPanelSneakFightResult : public me::view::ui::qianrudazuozhan::qianruzhandoujieguoUI {
  public:
    static std::shared_ptr<UIPanelSneakFightResult> getInstance();

    void fillPanel(const platform::data::Value& record);

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::sneakFight
