#pragma once
// Every request of the cultivation map ("CmdPetCultivate"): show (registers the mediator over
// the map), hide (removes it), refresh (a breakthrough's outcome), and the soar and node taps,
// which open soaring and qi injection.

#include "platform/mvc/Command.h"

namespace me::controller::command::xiulian {

class CmdPetCultivate : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::xiulian
