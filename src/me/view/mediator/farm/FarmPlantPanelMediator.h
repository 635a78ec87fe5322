#pragma once
// The crop choice's mediator: shows the panel modally on the panel layer, filled for the farm of
// the show, hides it, and turns a card's crop into the plant request and the close button into
// the close request.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::mall {
class UIFarmPlantMap;
}

namespace me::view::mediator::farm {

class FarmPlantPanelMediator : public MediatorBase {
  public:
    static constexpr const char* NAME = "FarmPlantPanelMediator";

    explicit FarmPlantPanelMediator(std::shared_ptr<panel::mall::UIFarmPlantMap> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;

  private:
    std::shared_ptr<panel::mall::UIFarmPlantMap> panel_;
};

}  // namespace me::view::mediator::farm
