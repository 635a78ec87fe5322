#pragma once
// The holy-tree detail's mediator ("HollyTreeOperatePanelMediator"): fills and shows it, passes a
// reloaded state on while it shows and turns its taps into "HollyTreeOperateCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::shengshu {
class UIPanelHollyTreeOperate;
}

namespace me::view::mediator::shengshu {

class MdiHollyTreeOperate : public MediatorBase {
  public:
    static constexpr const char* NAME = "HollyTreeOperatePanelMediator";

    explicit MdiHollyTreeOperate(std::shared_ptr<panel::shengshu::UIPanelHollyTreeOperate> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::shengshu::UIPanelHollyTreeOperate> panel_;
};

}  // namespace me::view::mediator::shengshu
