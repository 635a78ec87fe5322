#pragma once
// The notification "GameAchievementCommand" by its type: show registers the mediator over the one
// panel, hide removes it, close hides; the reward box claims the lowest unclaimed level (6724
// [id, "p", level]) and, once the server accepts, pays every content of the level's bundle, nulls
// the level, redraws the achievements card and the list. A refused claim draws the list again so
// that its box can be tapped once more. A fresh instance runs each notification.

#include <memory>

#include "platform/mvc/Command.h"

namespace me::model::vo::map {
class Model_Gameitem;
}

namespace me::controller::command::active {

class CmdGameAchievement : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

    // Resources go to their counters with the gain effect; a bundle with anything else goes to the
    // player whole (resources to the counters, items to the warehouse) with the warehouse warning.
    static void payReward(const me::model::vo::map::Model_Gameitem& item);

  private:
    void claim(const platform::data::Value& body);
    void registerMediator();
};

}  // namespace me::controller::command::active
