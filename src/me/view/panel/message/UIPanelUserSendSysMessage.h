#pragma once
// The paid broadcast: a text of at most 25 characters, its fee in yuanbao and the send button.
// Empty texts, the prompt itself and texts holding a banned word are refused with a toast; without
// a list (not yet arrived, or failed) the words are left to the server.
// Tapping into the input empties it.

#include <memory>
#include <string>

#include "fw/utils/WarnningWords.h"
#include "me/view/ui/xitongxiaoxiguangboUI.h"
#include "platform/events/FocusEvent.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::message {

class UIPanelUserSendSysMessage : public me::view::ui::xitongxiaoxiguangboUI {
  public:
    static constexpr const char* kPrompt = "请输入广播信息";
    static constexpr const char* kEmpty = "请输入广播信息！";
    static constexpr const char* kBanned = "输入信息不合法！！！";
    static constexpr int kMaxChars = 25;

    static std::shared_ptr<UIPanelUserSendSysMessage> getInstance();

    void fillPanel();
    // The refusal of a text, or empty when it may be sent.
    static std::string problemOf(const std::string& text, const fw::utils::WarnningWords& words);
    void send();

    fw::utils::WarnningWords& words() { return words_; }

    // Each showing asks for the banned-word list again.
    void show(platform::display::DisplayObjectContainer* parent = nullptr, bool modal = false,
              double modalAlpha = 0.5) override;
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void onFocus(platform::events::FocusEvent& e);

    fw::utils::WarnningWords words_;
};

}  // namespace me::view::panel::message
