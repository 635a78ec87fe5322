#pragma once
// The registration screen's mediator: shows the screen, shows the server's answer on the name,
// hides the screen when the game is entered, and turns the register callback into the command.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::login {
class UIGameRegisterNewUser;
}

namespace me::view::mediator::login {

class MdiRegisterNewUser : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiRegisterNewUser";

    explicit MdiRegisterNewUser(std::shared_ptr<panel::login::UIGameRegisterNewUser> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::login::UIGameRegisterNewUser> panel_;
};

}  // namespace me::view::mediator::login
