#pragma once
// The one-button message: the most used message box. One instance, made on first use.

#include <functional>
#include <memory>
#include <string>

#include "me/view/ui/Tips/dananniutipUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::alert::useAlert {

class UIWarnMsgPopup : public me::view::ui::Tips::dananniutipUI {
  public:
    static constexpr const char* okBtn = "okBtn";
    static constexpr const char* cancelBtn = "cancelBtn";
    using Callback = std::function<void(const std::string& button)>;

    // A second show replaces the message and the callback; the earlier callback never runs.
    static std::shared_ptr<UIWarnMsgPopup> show(const std::string& message, Callback callback = {},
                                                bool modal = true,
                                                platform::display::DisplayObjectContainer* parent = nullptr);

    static std::shared_ptr<UIWarnMsgPopup> getInstance();

    std::string text() const { return myText ? myText->text() : std::string(); }
    // A tap on the OK button, for code that has no pointer (it goes through the button's listener).
    void pressOk();

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onOk(platform::events::MouseEvent& e);

    Callback callback_;
    std::uint64_t shows_ = 0;
};

}  // namespace me::view::panel::alert::useAlert
