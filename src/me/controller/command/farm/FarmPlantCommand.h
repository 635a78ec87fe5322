#pragma once
// Every request about the crop choice ("FarmPlantCommand"): show (registers the panel's
// mediator), hide (removes it), close, and planting one crop on one farm.
//
// Planting shows at once: the farm grows the crop and the price is taken, the panel closes and
// the menu redraws; then the server is told. When it refuses or the call fails, the crop leaves
// the farm and the price comes back. Only an idle farm takes a crop, so a second request for the
// same farm (a double tap) takes no second price. A fresh instance runs each notification.

#include <memory>

#include "platform/mvc/Command.h"

namespace me::model::vo::map {
class GameMapItem;
struct FarmPlant;
}  // namespace me::model::vo::map

namespace me::controller::command::farm {

class FarmPlantCommand : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

    // Shows the crop growing on the farm (its price taken with the gold fly) and redraws the
    // menu for it: what a planting the server accepted, or is about to, shows.
    static void showPlanted(const std::shared_ptr<me::model::vo::map::GameMapItem>& farm,
                            const me::model::vo::map::FarmPlant& crop);

  private:
    void plant(const std::shared_ptr<me::model::vo::map::GameMapItem>& farm,
               const std::shared_ptr<me::model::vo::map::FarmPlant>& crop);
};

}  // namespace me::controller::command::farm
