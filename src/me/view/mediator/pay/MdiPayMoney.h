#pragma once
// The recharge panel's mediator: shows the panel filled and modal on the panel layer, hides it,
// and turns its close button and amounts into recharge requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::pay {
class UIPanelPayMoney;
}

namespace me::view::mediator::pay {

class MdiPayMoney : public MediatorBase {
  public:
    static constexpr const char* NAME = "PayMoneyMediator";

    explicit MdiPayMoney(std::shared_ptr<panel::pay::UIPanelPayMoney> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;

  private:
    std::shared_ptr<panel::pay::UIPanelPayMoney> panel_;
};

}  // namespace me::view::mediator::pay
