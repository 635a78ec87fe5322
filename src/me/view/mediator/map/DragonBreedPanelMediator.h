#pragma once
// The breeding panel's mediator: shows it filled for a building, hides it, re-lays it out on a
// resize, puts the last pair back, gives the breed button back after a failed breeding, and
// turns its callbacks into "DragonBreedCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::map {
class UIPetBreedMap;
}

namespace me::view::mediator::map {

class DragonBreedPanelMediator : public MediatorBase {
  public:
    static constexpr const char* NAME = "BreedPanelMediator";

    explicit DragonBreedPanelMediator(std::shared_ptr<panel::map::UIPetBreedMap> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    bool sideCallback(const std::string& typeName);
    // Continuous, quick, silver and gold breeding; false for what is none of theirs.
    bool paidCallback(const std::string& typeName, const platform::data::Value& paras);
    bool paidNotification(const platform::mvc::Notification& note);

    std::shared_ptr<panel::map::UIPetBreedMap> panel_;
};

}  // namespace me::view::mediator::map
