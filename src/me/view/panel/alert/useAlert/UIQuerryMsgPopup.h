#pragma once
// The OK/cancel question, one instance. Until the display runtime is in, it records what it shows
// and its buttons are pressed through press().

#include <functional>
#include <string>
#include <string_view>

namespace me::view::panel::alert::useAlert {

class UIQuerryMsgPopup {
  public:
    static constexpr const char* okBtn = "okBtn";
    static constexpr const char* cancelBtn = "cancelBtn";
    using Callback = std::function<void(const std::string& button)>;

    static UIQuerryMsgPopup& getInstance();

    // A second show before the answer replaces the text and the callback.
    void show(const std::string& text, Callback callback);
    // A button: hide, then the callback with the button's name.
    void press(const std::string& button);
    void hide() { shown_ = false; }

    bool isShown() const { return shown_; }
    const std::string& text() const { return text_; }
    int showCount() const { return showCount_; }

    static std::string withoutLineBreaks(std::string_view s);

  private:
    bool shown_ = false;
    std::string text_;
    Callback callback_;
    int showCount_ = 0;
};

}  // namespace me::view::panel::alert::useAlert
