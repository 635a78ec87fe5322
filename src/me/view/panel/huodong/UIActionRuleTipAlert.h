#pragma once
// An activity's rule text with an OK button. The text is shown as one run (line breaks dropped);
// OK runs the caller's callback, when there is one, and hides the popup. One instance, made on
// first use; each show replaces the text and the callback.

#include <functional>
#include <memory>
#include <string>

#include "me/view/ui/Tips/huodongguizetipUI.h"

namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::huodong {

class UIActionRuleTipAlert : public me::view::ui::Tips::huodongguizetipUI {
  public:
    static std::shared_ptr<UIActionRuleTipAlert> getInstance();
    // parent none: the alert layer.
    static std::shared_ptr<UIActionRuleTipAlert> show(
        const std::string& msg, std::function<void()> callback = nullptr, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);

    std::function<void()> callback_;
    unsigned shows_ = 0;
};

}  // namespace me::view::panel::huodong
