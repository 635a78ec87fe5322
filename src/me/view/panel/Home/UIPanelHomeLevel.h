#pragma once
// The homeland levels popup: each level row fills one of the eight places (score, gold bonus, the
// one stat bonus of attack, defence and hit points); places without a row keep the layout's.

#include <memory>

#include "me/view/ui/Home/HomeLevelShowUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::Home {

class UIPanelHomeLevel : public me::view::ui::Home::HomeLevelShowUI {
  public:
    static std::shared_ptr<UIPanelHomeLevel> getInstance();
    // Fills the popup and shows it modally on the panel layer.
    static void show();

    void fillPanel();
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::Home
