#pragma once
// The toast: closes by itself after its delay, or at a tap on it. One instance.

#include <functional>
#include <memory>
#include <string>

#include "me/view/ui/Tips/wuanniutipUI.h"
#include "osvan/core/handlers/CallbackKey.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::alert::useAlert {

class UIInfoMsgAlert : public me::view::ui::Tips::wuanniutipUI {
  public:
    static std::shared_ptr<UIInfoMsgAlert> show(const std::string& message,
                                                std::function<void()> callback = {}, int delayMs = 1500,
                                                bool modal = true,
                                                platform::display::DisplayObjectContainer* parent = nullptr);

    static std::shared_ptr<UIInfoMsgAlert> getInstance();

    std::string text() const { return myText ? myText->text() : std::string(); }
    // A tap on the toast, for code that has no pointer.
    void tap();

    void afterShow() override;
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void close();

    std::function<void()> callback_;
    int delay_ = 1500;
    // The latest countdown, the one a tap cancels.
    osvan::core::handlers::CallbackKey countdown_;
    std::size_t countdowns_ = 0;
};

}  // namespace me::view::panel::alert::useAlert
