#pragma once
// The continue-or-exit alert after a recharge that never arrived; also the confirm dialog of the
// cultivation screens. One instance, made on first use.

#include <functional>
#include <memory>
#include <string>

#include "me/view/ui/Tips/zidongtongbushibaiUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::alert::useAlert {

class UIQueryContinueOrExitGameAlert : public me::view::ui::Tips::zidongtongbushibaiUI {
  public:
    static constexpr const char* continueBtn = "continueGameBtn";
    static constexpr const char* exitBtn = "exitGameBtn";
    using Callback = std::function<void(const std::string& button)>;

    static std::shared_ptr<UIQueryContinueOrExitGameAlert> getInstance();
    static std::shared_ptr<UIQueryContinueOrExitGameAlert> show(
        const std::string& message, Callback callback, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);

    std::string text() const { return myText ? myText->text() : std::string(); }
    // A tap on the button of that layout name, for code that has no pointer.
    void press(const std::string& button);

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onButton(platform::events::MouseEvent& e);

    Callback callback_;
};

}  // namespace me::view::panel::alert::useAlert
