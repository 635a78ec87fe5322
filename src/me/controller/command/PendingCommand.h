#pragma once
// Stands in for a command whose subsystem is not built yet: it logs that its notification was
// sent (name and type), so that the start-up and the screens can be followed in the log.

#include <set>
#include <string>

#include "platform/mvc/Command.h"

namespace me::controller::command {

class PendingCommand : public platform::mvc::Command {
  public:
    PendingCommand(std::string commandClass, int subsystem)
        : commandClass_(std::move(commandClass)), subsystem_(subsystem) {}
    void execute(const platform::mvc::Notification& note) override;

    // Whether the notification's command is still this stand-in (a caller waiting for a screen
    // that is not built goes on without it).
    static bool stands(const std::string& notification) { return names().count(notification) > 0; }
    static std::set<std::string>& names() {
        static std::set<std::string> n;
        return n;
    }

  private:
    std::string commandClass_;
    int subsystem_;
};

}  // namespace me::controller::command
