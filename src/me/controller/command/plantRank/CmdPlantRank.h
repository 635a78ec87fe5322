#pragma once
// Every request about the planting contest panel ("PlantRankCommand"): show (registers the
// mediator over the one panel), hide (removes it) and the close button. A fresh instance runs
// each notification.

#include "platform/mvc/Command.h"

namespace me::controller::command::plantRank {

class CmdPlantRank : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::plantRank
