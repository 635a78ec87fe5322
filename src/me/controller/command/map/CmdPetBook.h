#pragma once
// Every request of the pet book ("PetBookCommand"): show (registers the mediator over the one
// panel), hide (removes it), close, the reward claim and its callback.
//
// A claim asks the server for the diamonds of the species' unclaimed stages (6112). Diamonds and
// the claimed stages change on success only: the reply's "cash", when it names one, is what is
// paid (the server pays what its own record gives), else the amount asked. A refusal or a failed
// call changes nothing and gives the reward box back.

#include <cstdint>
#include <string>

#include "platform/mvc/Command.h"

namespace me::controller::command::map {

class CmdPetBook : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

    // The granted claim applied: the diamonds fly and are added, the stages are recorded.
    static void applyReward(const std::string& speciesId, const platform::data::Value& reply);

  private:
    static void claim(const std::string& speciesId);
};

}  // namespace me::controller::command::map
