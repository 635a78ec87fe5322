#pragma once
// The soaring panel's mediator: fills and shows it modally, hides it, and turns its callbacks into
// requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::xiulian {
class UIPanelPetSoaring;
}

namespace me::view::mediator::xiulian {

class MdiPetSoaring : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiPetSoaring";

    explicit MdiPetSoaring(std::shared_ptr<panel::xiulian::UIPanelPetSoaring> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;

  private:
    std::shared_ptr<panel::xiulian::UIPanelPetSoaring> panel_;
};

}  // namespace me::view::mediator::xiulian
