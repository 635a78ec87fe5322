#pragma once
// One-click planting's mediator: fills and shows the panel modally on the panel layer, hides it,
// refills it after a planting the server accepted, and turns its buttons into the plant and hide
// requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::farm {
class UIFarmyijianzhong;
}

namespace me::view::mediator::farm {

class MdiFarmyijianzhong : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiFarmyijianzhong";

    explicit MdiFarmyijianzhong(std::shared_ptr<panel::farm::UIFarmyijianzhong> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;

  private:
    std::shared_ptr<panel::farm::UIFarmyijianzhong> panel_;
};

}  // namespace me::view::mediator::farm
