#pragma once
// Every request about the level-up panel ("BuildLvupCommand"): show (registers the panel's
// mediator), hide (removes it), close, and the level-up itself.
//
// The level-up shows at once: the building takes its next-level record on the map and in the map
// model, the price is taken, the home score moves and the menu closes; then the server is told.
// When it refuses or the call fails, all of that is taken back: the previous record, the price,
// the experience and the home score. A level-up whose record is not the building's next level
// (a second press for a building already levelled) or whose requirements are no longer met does
// nothing, so a price is never taken twice. A fresh instance runs each notification.

#include <memory>

#include "platform/mvc/Command.h"

namespace me::model::vo::map {
class GameMapItem;
class ItemBuild;
}  // namespace me::model::vo::map

namespace me::controller::command::build {

class CmdBuildLvup : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

  private:
    void lvUp(const std::shared_ptr<me::model::vo::map::GameMapItem>& building,
              const std::shared_ptr<me::model::vo::map::ItemBuild>& next);
};

}  // namespace me::controller::command::build
