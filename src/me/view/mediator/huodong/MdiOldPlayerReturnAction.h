#pragma once
// The returning-player reward's mediator: fills and shows the window modal on the panel layer at
// every show, hides it, and turns its close and claim into "OldPlayerReturnActionCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::huodong {
class UIPanelOldPlayerReturnAction;
}

namespace me::view::mediator::huodong {

class MdiOldPlayerReturnAction : public MediatorBase {
  public:
    static constexpr const char* NAME = "OldPlayerReturnActionMediator";

    explicit MdiOldPlayerReturnAction(std::shared_ptr<panel::huodong::UIPanelOldPlayerReturnAction> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::huodong::UIPanelOldPlayerReturnAction> panel_;
};

}  // namespace me::view::mediator::huodong
