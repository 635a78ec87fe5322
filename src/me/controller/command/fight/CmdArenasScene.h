#pragma once
// Every request about the arena gate map ("ArenasSceneCommand"): show (arena mode, the mediator,
// the island's pets held), the return after a fight, hide (the hold released), the gate, team,
// return and buy buttons, the chooser's hide once the first picture is placed, and the stamina
// redraw after a purchase or a sweep.

#include "platform/mvc/Command.h"

namespace me::controller::command::fight {

class CmdArenasScene : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

  private:
    void ensureMediator();
};

}  // namespace me::controller::command::fight
