#pragma once
// The notification "GoalsListCommand" by its type: show registers the mediator over the one panel
// and passes the notification on, hide passes it on and removes the mediator; the claims of main
// and daily goals (the reward is added once, when the server accepts; the flight only shows it;
// a refused claim redraws the tab so that its button works again); the redraw after a claim with
// the HUD's goal badges; and the daily goals' go routes. A fresh instance runs each notification.

#include <cstdint>
#include <string>

#include "platform/mvc/Command.h"

namespace me::controller::command::goals {

class CmdGoalsList : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

    // The campaign island of a frontier gate: 30 gates an island, from 1 to the last island, 7.
    static std::int32_t islandOfGate(std::int32_t gate);
    // Adds every letter of a reward text to the player and flies gold, food, diamonds and
    // experience to their counters.
    static void payReward(const std::string& reward);

  private:
    void claimMain(const std::string& id);
    void claimDaily(const std::string& id);
    void executeDailyGoals(const std::string& id, const platform::data::Value& buildingIndex);
    void goArenasModelComplete();
};

}  // namespace me::controller::command::goals
