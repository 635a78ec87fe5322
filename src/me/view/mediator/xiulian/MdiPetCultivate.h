#pragma once
// The cultivation map's mediator: fills and shows the map inside the pet scene's holder, hides it,
// shows a breakthrough's outcome, keeps the scale at 1 on a resize, and turns the soar and node
// taps into requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::xiulian {
class UIPanelPetCultivate;
}

namespace me::view::mediator::xiulian {

class MdiPetCultivate : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiPetCultivate";

    explicit MdiPetCultivate(std::shared_ptr<panel::xiulian::UIPanelPetCultivate> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;

  private:
    std::shared_ptr<panel::xiulian::UIPanelPetCultivate> panel_;
};

}  // namespace me::view::mediator::xiulian
