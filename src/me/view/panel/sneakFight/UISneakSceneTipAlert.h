#pragma once
// The target row's tip: visit, fight the home defence, and sneak in (greyed for a player raided
// today unless the server's test mode is on). Each button hands its action and the record to the
// callback; every hide hands "closeSneakTip".

#include <functional>
#include <memory>
#include <string>

#include "me/view/ui/qianrudazuozhan/qianruTipUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::sneakFight {

class UISneakSceneTipAlert : public me::view::ui::qianrudazuozhan::qianruTipUI {
  public:
    using Callback = std::function<void(const std::string& action, const platform::data::Value& target)>;

    static std::shared_ptr<UISneakSceneTipAlert> getInstance();

    void fillPanel(const platform::data::Value& target, bool raidedToday);
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // A tap on visitBtn, fightBtn or slipBtn.
    void press(const std::string& control);
    bool sneakEnabled() const;

    void hide() override;
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);

    platform::data::Value _userVo;
    Callback callback_;
};

}  // namespace me::view::panel::sneakFight
