#pragma once
// The feed panel's mediator ("DragonFeedPanelMediator"): shows the panel without a cover, fills
// it at once or at its next show, hands it the results of feeds, and turns its taps into
// "DragonFeedCommand" requests carrying the pet, its building and the taps' values.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::map {
class UIPetFeedMap;
}

namespace me::view::mediator::map {

class MdiPetFeed : public MediatorBase {
  public:
    static constexpr const char* NAME = "DragonFeedPanelMediator";

    explicit MdiPetFeed(std::shared_ptr<panel::map::UIPetFeedMap> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::map::UIPetFeedMap> panel_;
};

}  // namespace me::view::mediator::map
