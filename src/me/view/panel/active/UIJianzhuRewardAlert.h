#pragma once
// The building contest's rewards: the first six rows of the reward table, each "name x count" of
// its pet or stone; a line whose item is neither keeps its text. Filled at each opening.

#include <memory>

#include "me/view/ui/gonghui/jianzhurewardUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::active {

class UIJianzhuRewardAlert : public me::view::ui::gonghui::jianzhurewardUI {
  public:
    static std::shared_ptr<UIJianzhuRewardAlert> getInstance();
    static std::shared_ptr<UIJianzhuRewardAlert> show();

    void fillPanel();

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::active
