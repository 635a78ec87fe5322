#pragma once
// The blood-sacrifice panel's mediator: fills and shows the panel modally on the panel layer,
// updates it after an accepted extraction, hides it, and turns its callbacks into requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::map {
class UIPanelSacrificeBlood;
}

namespace me::view::mediator::map {

class MdiSacrificeBlood : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiSacrificeBlood";

    explicit MdiSacrificeBlood(std::shared_ptr<panel::map::UIPanelSacrificeBlood> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;

  private:
    std::shared_ptr<panel::map::UIPanelSacrificeBlood> panel_;
};

}  // namespace me::view::mediator::map
