#pragma once
// The awakening success tip's mediator: fills and shows the tip modally on the panel layer, hides
// it, and turns its tap into the close request.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::map {
class UIPetAwakeSuccessTip;
}

namespace me::view::mediator::map {

class MdiPetAwakeSuccess : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiPetAwakeSuccess";

    explicit MdiPetAwakeSuccess(std::shared_ptr<panel::map::UIPetAwakeSuccessTip> tip);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;

  private:
    std::shared_ptr<panel::map::UIPetAwakeSuccessTip> tip_;
};

}  // namespace me::view::mediator::map
