#pragma once
// The registration screen of a new player: a random name to keep or change, one of seven head
// pictures and the register button. A name is tested on every change and again on register:
// no blank, no banned word (an empty name passes and is sent); without a list (still on its way, or failed)
// no word is refused here, the server's own refusal answers. Direction controls never leave with the name.

#include <memory>
#include <optional>
#include <string>

#include "fw/utils/WarnningWords.h"
#include "me/view/ui/yonghuzhuceUI.h"

namespace platform::events {
class Event;
}

namespace me::view::panel::login {

class UIGameRegisterNewUser : public me::view::ui::yonghuzhuceUI {
  public:
    static constexpr const char* kBlank = "用户名称包含空字符，无法使用请修改！";
    static constexpr const char* kBanned = "用户名称包含敏感字符，无法使用请修改！";
    static constexpr const char* kTaken = "用户名已被占用，请重新输入！";
    static constexpr int kHeads = 7;

    static std::shared_ptr<UIGameRegisterNewUser> getInstance();

    void fillPanel();
    void setErrorUserName();
    void setOkUserName();
    void setSensitiveUserName();
    // A new random name (and its gender) into the field.
    void SetUserName();
    void chooseHead(int head);

    // The message that refuses the name, or empty when it may be sent.
    static std::string nameProblem(const std::string& name, const fw::utils::WarnningWords& words);

    fw::utils::WarnningWords& warnningWords() { return words_; }
    int head() const { return head_; }
    int gender() const { return gender_; }

    void initComponent(const std::optional<std::string>& name = std::nullopt) override;
    void registListeners() override;
    void distroyListeners() override;
    void afterHide() override;

  protected:
    void initialize() override;

  private:
    void onClick(platform::events::Event& e);
    void onNameChange(platform::events::Event& e);
    // Runs the name test, showing its message; true when the name may be sent.
    bool testName();
    void showWarning(const std::string& text);

    fw::utils::WarnningWords words_;
    int head_ = 0;
    int gender_ = -1;
};

}  // namespace me::view::panel::login
