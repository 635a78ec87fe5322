#pragma once
// The login screen's command: shows and hides the screen with its mediator and passes the
// player's login steps on to the user proxy's calls.

#include <functional>
#include <string>

#include "platform/mvc/Command.h"

namespace me::controller::command::login {

class CmdGameLogin : public platform::mvc::Command {
  public:
    // The user proxy's login calls, set by the proxy; an unset call is logged and skipped.
    struct UserCalls {
        std::function<void(const std::string& channel)> getUserInfoOnLogin;
        std::function<void(const std::string& eventType, const std::string& response)> getUserInfoOnLoginBack;
        std::function<void()> getZoneList;
        // Stores the zone as the user's and asks for the player's data.
        std::function<void(const std::string& zoneId, const std::string& zoneName)> enterZone;
    };
    static UserCalls& userCalls();

    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::login
