#pragma once
// The raid fight result's mediator.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/slipFight/SneakPanelMediator.h"
#include "me/view/panel/sneakFight/UIPanelSneakFightResult.h"

namespace me::view::mediator::slipFight {

class MdiSneakFightResult : public SneakPanelMediator<panel::sneakFight::UIPanelSneakFightResult> {
  public:
    static constexpr const char* NAME = "SneakFightResultPanelMediator";

    explicit MdiSneakFightResult(std::shared_ptr<panel::sneakFight::UIPanelSneakFightResult> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
};

}  // namespace me::view::mediator::slipFight
