#pragma once
// The caught panel's mediator: shows it with the steal reply, hides it, and passes its end on.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/slipFight/SneakPanelMediator.h"
#include "me/view/panel/sneakFight/UIPanelStealBeFound.h"

namespace me::view::mediator::slipFight {

class MdiSneakBeFound : public SneakPanelMediator<panel::sneakFight::UIPanelStealBeFound> {
  public:
    static constexpr const char* NAME = "SneakBeFoundPanelMediator";

    explicit MdiSneakBeFound(std::shared_ptr<panel::sneakFight::UIPanelStealBeFound> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
};

}  // namespace me::view::mediator::slipFight
