/*
 * Builds each sub-command from its factory just before running it and lends it this command's
 * owner, so its notifications go through the same facade.
 */
#include "platform/mvc/MacroCommand.h"

#include <utility>

namespace platform::mvc {

void MacroCommand::addSubCommand(CommandFactory factory) {
    subCommands_.push_back(std::move(factory));
}

void MacroCommand::execute(const Notification& note) {
    for (const auto& make : subCommands_) {
        auto command = make ? make() : nullptr;
        if (!command) continue;
        command->owner_ = owner_;
        command->execute(note);
    }
}

}  // namespace platform::mvc
