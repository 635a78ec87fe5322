#pragma once
// The lotteries' probability popup: an HTML text in a scroll panel that starts at its top at every
// show; the close button hides it.

#include <memory>
#include <string>

#include "me/view/ui/Tips/choujianggailvtipsUI.h"

namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::huodong {

class UIChoujiangProbabilityTipsAlert : public me::view::ui::Tips::choujianggailvtipsUI {
  public:
    static std::shared_ptr<UIChoujiangProbabilityTipsAlert> getInstance();
    static std::shared_ptr<UIChoujiangProbabilityTipsAlert> show(const std::string& msg);

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::huodong
