#pragma once
// The first-recharge gift's mediator: fills and shows the window modal on the panel layer, hides it,
// refills it after a claim, and turns its close, claim and recharge buttons into requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::huodong {
class UIPanelFristRechargeAction;
}

namespace me::view::mediator::huodong {

class MdiFristRechargeAction : public MediatorBase {
  public:
    static constexpr const char* NAME = "PanelFristRechargeActionMediator";

    explicit MdiFristRechargeAction(std::shared_ptr<panel::huodong::UIPanelFristRechargeAction> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::huodong::UIPanelFristRechargeAction> panel_;
};

}  // namespace me::view::mediator::huodong
