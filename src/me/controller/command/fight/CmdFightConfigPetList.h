#pragma once
// Every request about the pet picker ("FightConfigPetListCommand"): show (registers the mediator),
// hide, close, the pick (the picker hides, then the team goes back by mode: to the panel that
// opened the picker when it said which, else to every panel of the mode), and a card's pet scene.

#include <string>
#include <vector>

#include "platform/mvc/Command.h"

namespace me::controller::command::fight {

class CmdFightConfigPetList : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

    // Where a picked team goes: notification and type pairs, by mode and opener.
    struct Target {
        const char* name;
        const char* type;
    };
    static std::vector<Target> targets(const std::string& mode, const std::string& opener);
};

}  // namespace me::controller::command::fight
