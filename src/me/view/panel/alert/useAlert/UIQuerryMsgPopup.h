#pragma once
// The OK/cancel question. One instance, made on first use. Its text is plain unless shown with
// showMarkup, whose font markup and line breaks are drawn (the text of each show decides).

#include <functional>
#include <memory>
#include <string>

#include "me/view/ui/Tips/shuangtipUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::alert::useAlert {

class UIQuerryMsgPopup : public me::view::ui::Tips::shuangtipUI {
  public:
    static constexpr const char* okBtn = "okBtn";
    static constexpr const char* cancelBtn = "cancelBtn";
    using Callback = std::function<void(const std::string& button)>;

    static std::shared_ptr<UIQuerryMsgPopup> show(
        const std::string& message, Callback callback, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);
    // The same question with a text of font markup: colours, sizes and "<br/>" breaks are drawn;
    // what comes from players must be escaped by the caller.
    static std::shared_ptr<UIQuerryMsgPopup> showMarkup(const std::string& markup, Callback callback);
    // The tutorial waits for its appear effect and points at btn_ok.
    static std::shared_ptr<UIQuerryMsgPopup> getInstance();

    std::string text() const { return myText ? myText->text() : std::string(); }
    // A tap on the button of that layout name, for code that has no pointer.
    void press(const std::string& button);

    void registListeners() override;
    void distroyListeners() override;

  private:
    static std::shared_ptr<UIQuerryMsgPopup> present(const std::string& message, bool markup,
                                                     Callback callback, bool modal,
                                                     platform::display::DisplayObjectContainer* parent);
    void onButton(platform::events::MouseEvent& e);

    Callback callback_;
};

}  // namespace me::view::panel::alert::useAlert
