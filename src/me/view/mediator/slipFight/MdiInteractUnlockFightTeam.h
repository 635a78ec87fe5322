#pragma once
// The slot unlock panel's mediator: shows it filled, hides it, and refills it after an unlock.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/slipFight/SneakPanelMediator.h"
#include "me/view/panel/sneakFight/UIPanelInteractUnlockFightTeam.h"

namespace me::view::mediator::slipFight {

class MdiInteractUnlockFightTeam
    : public SneakPanelMediator<panel::sneakFight::UIPanelInteractUnlockFightTeam> {
  public:
    static constexpr const char* NAME = "InteractUnlockFightTeamPanelMediator";

    explicit MdiInteractUnlockFightTeam(
        std::shared_ptr<panel::sneakFight::UIPanelInteractUnlockFightTeam> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
};

}  // namespace me::view::mediator::slipFight
