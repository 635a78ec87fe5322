#pragma once
// The one mediator of the whole run: points the server link at the gateway of the picked game
// server and asks for the login screen; afterwards it turns stage resizes into the resize
// broadcast. A gateway address the link refuses stops the start-up with a warning.

#include <memory>
#include <string>
#include <vector>

#include "platform/mvc/Mediator.h"

class ZumbraClientMobile;

namespace platform::events {
class Event;
}

namespace me::view::mediator {

class ApplicationMediator : public platform::mvc::Mediator {
  public:
    static constexpr const char* NAME = "ApplicationMediator";
    static constexpr const char* kGatewayRefused = "游戏服务器地址无效，请稍后重新启动游戏。";

    explicit ApplicationMediator(const std::shared_ptr<ZumbraClientMobile>& app);
    ~ApplicationMediator() override;

    bool connectService();
    void wheelMouse(int delta);
    bool connected() const { return connected_; }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;

  private:
    void resizeHandle(platform::events::Event& e);

    std::weak_ptr<ZumbraClientMobile> app_;
    bool connected_ = false;
};

}  // namespace me::view::mediator
