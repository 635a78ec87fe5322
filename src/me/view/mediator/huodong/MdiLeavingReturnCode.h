#pragma once
// The return-code window's mediator: fills and shows it modal on the panel layer at every show,
// hides it, shows a saved code, and turns its close and save into "LeavingReturnCodeCommand"
// requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::huodong {
class UILeavingReturnCode;
}

namespace me::view::mediator::huodong {

class MdiLeavingReturnCode : public MediatorBase {
  public:
    static constexpr const char* NAME = "PanelLeavingReturnCodeMediator";

    explicit MdiLeavingReturnCode(std::shared_ptr<panel::huodong::UILeavingReturnCode> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::huodong::UILeavingReturnCode> panel_;
};

}  // namespace me::view::mediator::huodong
