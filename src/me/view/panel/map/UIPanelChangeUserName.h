#pragma once
// The rename window: the new name tested on every change and at OK (a blank, a banned word of
// the list once it has arrived), the 30-day wait shown in days or, in its last day, counted down
// each second; OK reports the name (the player record is the
// one of the user proxy) once the 100 diamonds are there.

#include <memory>
#include <string>

#include "fw/utils/WarnningWords.h"
#include "me/view/ui/xitongshezhi/wanjiagengmingUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::map {

class UIPanelChangeUserName : public me::view::ui::xitongshezhi::wanjiagengmingUI {
  public:
    static constexpr double kWaitSeconds = 86400.0 * 30;
    static constexpr int kPrice = 100;
    static constexpr const char* kNameTaken = "用户名已被占用，请重新输入！";
    static constexpr const char* kSensitive = "用户名称包含敏感字符，无法使用请修改！";
    static constexpr const char* kBlank = "用户名称包含空字符，无法使用请修改！";
    static constexpr const char* kEmpty = "用户名称不能为空，无法使用请修改";
    static constexpr const char* kTooSoon = "距离上次修改名称不足30天";
    static constexpr const char* kEvery30Days = "每30天可以修改一次名称";

    static std::shared_ptr<UIPanelChangeUserName> getInstance();

    // The seconds still to wait at the server time now after a rename at upDateNameTs (0: never).
    static double remainingSeconds(double now, double upDateNameTs) {
        return kWaitSeconds - (now - upDateNameTs);
    }
    // The waiting-time line, and whether it counts down each second (the last day).
    static std::string waitLine(double remaining);
    static bool countsDown(double remaining);

    void fillPanel();
    // The warning of a typed name, or empty.
    std::string typedWarning(const std::string& name) const;
    void confirm();
    void showWarning(const std::string& text);
    void hideWarning();
    fw::utils::WarnningWords& words() { return words_; }
    double remaining() const { return remaining_; }
    void tick();

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void onChange(platform::events::Event& e);

    fw::utils::WarnningWords words_;
    double remaining_ = 0;
};

}  // namespace me::view::panel::map
