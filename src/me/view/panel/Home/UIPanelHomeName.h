#pragma once
// The homeland name dialog: registration ("HomeRegister", free) or rename ("ChangeName", 100
// diamonds for a registered homeland, whatever the mode). It proposes a random name, checks what
// is typed against blanks and the banned-word list as the registration screen does (an empty name
// passes), sends it (6009) and, on "succeed", stores it, takes the diamonds of a rename, runs the caller's
// completion and closes; "false" is a taken name and the dialog stays open.

#include <functional>
#include <memory>
#include <string>

#include "fw/utils/WarnningWords.h"
#include "me/view/ui/Home/jiayuangengmingUI.h"
#include "platform/events/Event.h"

namespace me::view::panel::Home {

class UIPanelHomeName : public me::view::ui::Home::jiayuangengmingUI {
  public:
    static constexpr const char* HomeRegister = "HomeRegister";
    static constexpr const char* ChangeName = "ChangeName";
    static constexpr const char* kTaken = "家园名已被占用，请重新输入！";
    static constexpr const char* kNoCash = "钻石不足，请购买...";
    static constexpr std::int32_t kRenameCash = 100;

    static std::shared_ptr<UIPanelHomeName> getInstance();
    static std::shared_ptr<UIPanelHomeName> show(const std::string& mode, std::function<void()> onDone = {},
                                                 bool modal = true);

    // A new default name in the input (no edit: it is not checked until OK).
    void SetHomeName();
    void setErrorHomeName();
    // The message that refuses the name, or empty; an empty name passes.
    std::string checkUserNameIsLegal(const std::string& name) const;
    fw::utils::WarnningWords& warnningWords() { return words_; }
    const std::string& mode() const { return mode_; }

    void registListeners() override;
    void distroyListeners() override;

  private:
    void fillPanel();
    void showWarning(const std::string& text);
    void onTap(platform::events::Event& e);
    void onNameChange(platform::events::Event& e);
    void pressOk();

    std::string mode_ = HomeRegister;
    std::function<void()> onDone_;
    fw::utils::WarnningWords words_;
};

}  // namespace me::view::panel::Home
