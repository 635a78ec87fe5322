#pragma once
// The holy-tree main screen's mediator ("HollyTreeMainPanelMediator"): fills and shows it with the
// contest state and turns its taps into "HollyTreeMainCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::shengshu {
class UIPanelHollyTreeMain;
}

namespace me::view::mediator::shengshu {

class MdiHollyTreeMain : public MediatorBase {
  public:
    static constexpr const char* NAME = "HollyTreeMainPanelMediator";

    explicit MdiHollyTreeMain(std::shared_ptr<panel::shengshu::UIPanelHollyTreeMain> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::shengshu::UIPanelHollyTreeMain> panel_;
};

}  // namespace me::view::mediator::shengshu
