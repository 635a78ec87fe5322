#pragma once
// The qi-injection panel's mediator: fills and shows it modally, refills it after a single
// injection, hides it, and turns its callbacks into requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::xiulian {
class UIPanelPetInjection;
}

namespace me::view::mediator::xiulian {

class MdiPetInjection : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiPetInjection";

    explicit MdiPetInjection(std::shared_ptr<panel::xiulian::UIPanelPetInjection> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;

  private:
    std::shared_ptr<panel::xiulian::UIPanelPetInjection> panel_;
};

}  // namespace me::view::mediator::xiulian
