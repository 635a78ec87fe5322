#pragma once
// The mail box's mediator: fills and shows the window modally on the panel layer, refreshes its
// mail rows after a taken attachment, hides it, and turns its callbacks into "EmailCommand"
// requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::message {
class UIPanelEmail;
}

namespace me::view::mediator::message {

class MdiEmail : public MediatorBase {
  public:
    static constexpr const char* NAME = "EmailMediator";

    explicit MdiEmail(std::shared_ptr<panel::message::UIPanelEmail> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::message::UIPanelEmail> panel_;
};

}  // namespace me::view::mediator::message
