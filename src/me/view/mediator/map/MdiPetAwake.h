#pragma once
// The awakening panel's mediator: fills the panel for the tower and shows it modally on the panel
// layer, fills it again after an awakening, hides it, and turns its callbacks into requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::map {
class UIPetAwakeMap;
}

namespace me::view::mediator::map {

class MdiPetAwake : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiPetAwake";

    explicit MdiPetAwake(std::shared_ptr<panel::map::UIPetAwakeMap> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;

  private:
    std::shared_ptr<panel::map::UIPetAwakeMap> panel_;
};

}  // namespace me::view::mediator::map
