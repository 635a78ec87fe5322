#pragma once
// The login screen's mediator: shows the screen with the login music, hands it the zone list
// while it is shown, and turns its callbacks into "GameLoginCommand" notifications.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::login {
class UIGameLogin;
}

namespace me::view::mediator::login {

class MdiGameLogin : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiGameLogin";

    explicit MdiGameLogin(std::shared_ptr<panel::login::UIGameLogin> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::login::UIGameLogin> panel_;
};

}  // namespace me::view::mediator::login
