#pragma once
// The confirm-or-cancel dialog ("确  认", "取  消") on the alert layer: the message on one line,
// the confirm callback and an optional cancel callback, each run before the dialog hides. One
// instance; a show while it is open replaces message and callbacks.

#include <functional>
#include <memory>
#include <string>

#include "me/view/ui/Tips/zidongtongbushibaiUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::alert::useAlert {

class UIQuerenAlert : public me::view::ui::Tips::zidongtongbushibaiUI {
  public:
    static constexpr const char* continueBtn = "continueGameBtn";
    static constexpr const char* exitBtn = "exitGameBtn";
    using Callback = std::function<void()>;

    static std::shared_ptr<UIQuerenAlert> getInstance();
    static std::shared_ptr<UIQuerenAlert> show(const std::string& message, Callback confirm,
                                               Callback cancel = {}, bool modal = true,
                                               platform::display::DisplayObjectContainer* parent = nullptr);

    std::string text() const { return myText ? myText->text() : std::string(); }
    void press(const std::string& button);

    void initialize() override;
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onButton(platform::events::MouseEvent& e);

    Callback confirm_, cancel_;
};

}  // namespace me::view::panel::alert::useAlert
