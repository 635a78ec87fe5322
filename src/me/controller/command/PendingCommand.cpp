/*
 * Writes one info line per notification and does nothing else, so a sender gets no window, reply
 * or callback from it.
 */
#include "me/controller/command/PendingCommand.h"

#include "App.h"

namespace me::controller::command {

void PendingCommand::execute(const platform::mvc::Notification& note) {
    App::log().info(
        "PendingCommand", "notification sent:", note.getName(), note.getType(),
        "(" + commandClass_ + " of subsystem " + std::to_string(subsystem_) + " is not built yet)");
}

}  // namespace me::controller::command
