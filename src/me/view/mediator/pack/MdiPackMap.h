#pragma once
// The bag's mediator: shows the panel modally on the panel layer (filled on opening, refreshed
// after an action), hides it, and turns its callbacks into the bag's notifications.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::pack {
class UIPackMapNew;
}

namespace me::view::mediator::pack {

class MdiPackMap : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiPackMap";

    explicit MdiPackMap(std::shared_ptr<panel::pack::UIPackMapNew> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;

  private:
    std::shared_ptr<panel::pack::UIPackMapNew> panel_;
};

}  // namespace me::view::mediator::pack
