#pragma once
// The level-up panel's mediator: shows the panel modally on the panel layer, filled for the
// building of the show, hides it, and turns its buttons into the level-up and hide requests.
// Hidden at the building guide's last step, it moves the guide on.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::build {
class UIBuildLvupMap;
}

namespace me::view::mediator::build {

class MdiBuildLvup : public MediatorBase {
  public:
    static constexpr const char* NAME = "BuildLvupPanelMediator";

    explicit MdiBuildLvup(std::shared_ptr<panel::build::UIBuildLvupMap> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;

  private:
    std::shared_ptr<panel::build::UIBuildLvupMap> panel_;
};

}  // namespace me::view::mediator::build
