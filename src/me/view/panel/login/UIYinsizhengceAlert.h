#pragma once
// The privacy consent asked at every showing of the login screen: agree closes it (and calls the
// callback of its show), decline ends the game; the two links open the policy viewer above it.

#include <functional>
#include <memory>

#include "me/view/ui/yinsitiaoyueUI.h"

namespace platform::events {
class Event;
}

namespace me::view::panel::login {

class UIYinsizhengceAlert : public me::view::ui::yinsitiaoyueUI {
  public:
    using Callback = std::function<void()>;

    static std::shared_ptr<UIYinsizhengceAlert> getInstance();
    // parent none: the alert layer.
    static std::shared_ptr<UIYinsizhengceAlert> show(
        Callback callback = {}, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onClick(platform::events::Event& e);

    Callback callback_;
};

}  // namespace me::view::panel::login
