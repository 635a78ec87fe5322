#pragma once
// The paid broadcast's mediator: fills and shows the window modally on the panel layer, refills it
// after a sent text, hides it, and turns its callbacks into "CmdUserSendSysMessage" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::message {
class UIPanelUserSendSysMessage;
}

namespace me::view::mediator::message {

class MdiUserSendSysMessage : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiUserSendSysMessage";

    explicit MdiUserSendSysMessage(std::shared_ptr<panel::message::UIPanelUserSendSysMessage> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::message::UIPanelUserSendSysMessage> panel_;
};

}  // namespace me::view::mediator::message
