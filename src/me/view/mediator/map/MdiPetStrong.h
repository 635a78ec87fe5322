#pragma once
// The star-up screen's mediator ("PetStrongPanelMediator"): fills and shows the screen modally on
// the panel layer, shows attempt and open replies and the diamond text, hides it, and turns its
// callbacks into star-up actions (the shown pet travels in the body).

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::map::chongxing {
class UIPanelPetStrengthen;
}

namespace me::view::mediator::map {

class MdiPetStrong : public MediatorBase {
  public:
    static constexpr const char* NAME = "PetStrongPanelMediator";

    explicit MdiPetStrong(std::shared_ptr<panel::map::chongxing::UIPanelPetStrengthen> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::map::chongxing::UIPanelPetStrengthen> panel_;
};

}  // namespace me::view::mediator::map
