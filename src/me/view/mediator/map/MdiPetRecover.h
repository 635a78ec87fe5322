#pragma once
// The star-restore screen's mediator ("PetRecoverPanelMediator"): fills and shows the screen
// modally on the panel layer, shows a done restore, hides it, and turns its callbacks into restore
// actions (the shown pet travels in the body).

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::map::chongxing {
class UIPanelPetRecoveryXing;
}

namespace me::view::mediator::map {

class MdiPetRecover : public MediatorBase {
  public:
    static constexpr const char* NAME = "PetRecoverPanelMediator";

    explicit MdiPetRecover(std::shared_ptr<panel::map::chongxing::UIPanelPetRecoveryXing> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::map::chongxing::UIPanelPetRecoveryXing> panel_;
};

}  // namespace me::view::mediator::map
