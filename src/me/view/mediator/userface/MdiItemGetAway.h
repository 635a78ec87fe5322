#pragma once
// The where-to-get dialog's mediator: shows it for [item id, close callback] and hides it; turns
// its OK and source taps into the command's hide and source types.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::userface {
class UIItemGetAway;
}

namespace me::view::mediator::userface {

class MdiItemGetAway : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiItemGetAway";

    explicit MdiItemGetAway(std::shared_ptr<panel::userface::UIItemGetAway> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;

  private:
    std::shared_ptr<panel::userface::UIItemGetAway> panel_;
};

}  // namespace me::view::mediator::userface
