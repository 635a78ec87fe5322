#pragma once
// The phone-binding window: the number and code inputs, the bind or unbind button by the
// binding's state (a bound number shown "******"), the first reward's mark. The send-code button
// stays as the layout made it: every tap asks for a code.

#include <memory>
#include <string>

#include "me/view/ui/bangdingshoujihaoUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::map {

class UIBindUserPhone : public me::view::ui::bangdingshoujihaoUI {
  public:
    static std::shared_ptr<UIBindUserPhone> getInstance();

    // The toast after a binding whose balance rose by reward.
    static std::string boundToast(double reward);

    void fillPanel();

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::map
