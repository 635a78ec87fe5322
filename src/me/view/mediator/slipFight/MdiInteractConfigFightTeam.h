#pragma once
// The sneak team panel's mediator: shows it filled with [kind, army], hides it, and while it is
// shown applies the picker's team, the unlock panel's new limit and changed pets.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/slipFight/SneakPanelMediator.h"
#include "me/view/panel/sneakFight/UIPanelInteractConfigFightTeam.h"

namespace me::view::mediator::slipFight {

class MdiInteractConfigFightTeam
    : public SneakPanelMediator<panel::sneakFight::UIPanelInteractConfigFightTeam> {
  public:
    static constexpr const char* NAME = "InteractConfigFightTeamPanelMediator";

    explicit MdiInteractConfigFightTeam(
        std::shared_ptr<panel::sneakFight::UIPanelInteractConfigFightTeam> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
};

}  // namespace me::view::mediator::slipFight
