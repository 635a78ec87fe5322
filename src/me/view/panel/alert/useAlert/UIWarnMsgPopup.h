#pragma once
// The one-button warning, one instance. Until the display runtime is in, it records what it shows
// and its OK button is pressed through pressOk().

#include <functional>
#include <string>

namespace me::view::panel::alert::useAlert {

class UIWarnMsgPopup {
  public:
    static constexpr const char* okBtn = "okBtn";
    using Callback = std::function<void(const std::string& button)>;

    static UIWarnMsgPopup& getInstance();

    // A second show replaces the text and the callback.
    void show(const std::string& message, Callback callback = {}, bool modal = true);
    // The OK button: the callback, then hide.
    void pressOk();
    // Closed by its layer: the callback is not called.
    void hide();

    bool isShown() const { return shown_; }
    const std::string& text() const { return text_; }
    int showCount() const { return showCount_; }

  private:
    bool shown_ = false;
    std::string text_;
    Callback callback_;
    int showCount_ = 0;
};

}  // namespace me::view::panel::alert::useAlert
