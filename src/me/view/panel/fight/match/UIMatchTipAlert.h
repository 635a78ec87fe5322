#pragma once
// The tip under a league rival's box: fight (off for a knocked-out rival or while the league is
// frozen) and visit. It hands its buttons and its hiding back to the screen.

#include <functional>
#include <memory>
#include <string>

#include "me/view/ui/liansai/liansaiTipUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::fight::match {

class UIMatchTipAlert : public me::view::ui::liansai::liansaiTipUI {
  public:
    using Callback = std::function<void(const std::string& name, const platform::data::Value& rival)>;

    static std::shared_ptr<UIMatchTipAlert> getInstance();

    void fill(const platform::data::Value& rival, bool frozen, Callback callback);
    const platform::data::Value& rival() const { return _userVo; }
    // A tap on "fightBtn" or "visitBtn".
    void press(const std::string& button);
    void hide() override;

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);

    platform::data::Value _userVo;
    Callback callback_;
};

}  // namespace me::view::panel::fight::match
