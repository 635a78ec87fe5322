#pragma once
// The self-closing information message, one instance: it closes after its delay on the timer
// service, or at a tap (tap()); on closing it calls its callback, then hides.

#include <functional>
#include <string>

namespace me::view::panel::alert::useAlert {

class UIInfoMsgAlert {
  public:
    static UIInfoMsgAlert& getInstance();

    void show(const std::string& text, std::function<void()> callback = {}, int delayMs = 1500);
    void tap() { close(); }

    bool isShown() const { return shown_; }
    const std::string& text() const { return text_; }
    int showCount() const { return showCount_; }

  private:
    void close();

    bool shown_ = false;
    std::string text_;
    std::function<void()> callback_;
    int showCount_ = 0;
};

}  // namespace me::view::panel::alert::useAlert
