#pragma once
// The phone-binding window: the number and code inputs, the bind or unbind button by the
// binding's state (a bound number shown "******"), the first reward's mark. After a sent code
// the send button waits 60 seconds, counting down on itself.

#include <memory>
#include <string>

#include "me/view/ui/bangdingshoujihaoUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::map {

class UIBindUserPhone : public me::view::ui::bangdingshoujihaoUI {
  public:
    static constexpr int kResendSeconds = 60;
    static constexpr const char* kSendCode = "发送验证码";

    static std::shared_ptr<UIBindUserPhone> getInstance();

    // The toast after a binding whose balance rose by reward.
    static std::string boundToast(double reward);

    void fillPanel();
    // The send button waits kResendSeconds.
    void codeSent();
    int resendLeft() const { return resendLeft_; }
    void tick();

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void showResend();

    int resendLeft_ = 0;
};

}  // namespace me::view::panel::map
