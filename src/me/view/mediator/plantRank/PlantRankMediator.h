#pragma once
// The planting contest panel's mediator: fills and shows the panel modally on the panel layer,
// then asks for the ranking, whose reply fills the list; hides the panel; turns its close button
// into the close request.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::plantRank {
class UIPlantRank;
}

namespace me::view::mediator::plantRank {

class PlantRankMediator : public MediatorBase {
  public:
    static constexpr const char* NAME = "PlantRankMediator";

    explicit PlantRankMediator(std::shared_ptr<panel::plantRank::UIPlantRank> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::plantRank::UIPlantRank> panel_;
};

}  // namespace me::view::mediator::plantRank
