#pragma once
// The game's age-suitability notice, opened from the login screen.

#include <memory>

#include "me/view/ui/Tips/ageTipsUI.h"

namespace platform::events {
class Event;
}

namespace me::view::panel::login {

class UIAgeTipsAlert : public me::view::ui::Tips::ageTipsUI {
  public:
    static std::shared_ptr<UIAgeTipsAlert> getInstance();
    // On the alert layer, modal.
    static std::shared_ptr<UIAgeTipsAlert> show();

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onClose(platform::events::Event& e);
};

}  // namespace me::view::panel::login
