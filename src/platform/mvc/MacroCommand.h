#pragma once
// A command made of sub-commands, run in the order added, each a fresh object given the
// same notification. Subclasses add them in their constructor.

#include <vector>

#include "platform/mvc/Command.h"

namespace platform::mvc {

class MacroCommand : public Command {
  public:
    void execute(const Notification& note) final;

  protected:
    void addSubCommand(CommandFactory factory);
    template <class T>
    void addSubCommand() {
        addSubCommand(Command::factory<T>());
    }

  private:
    std::vector<CommandFactory> subCommands_;
};

}  // namespace platform::mvc
