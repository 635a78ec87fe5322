/*
 * Binds the behaviour of TeamPanelMediator to one matching set of command constants, event
 * constants and panel type, and adds nothing but a name and a constructor.
 */
#pragma once
// The main team panel's mediator.

#include <memory>

#include "me/controller/command/fight/ConstCmdFightConfigTeam.h"
#include "me/events/fight/EventFightConfigTeam.h"
#include "me/view/mediator/fight/TeamPanelMediator.h"
#include "me/view/panel/fight/teamConfiguration/UIFightConfigTeam.h"

namespace me::view::mediator::fight {

class MdiFightConfigTeam
    : public TeamPanelMediator<me::controller::command::fight::ConstCmdFightConfigTeam,
                               me::events::fight::EventFightConfigTeam,
                               me::view::panel::fight::teamConfiguration::UIFightConfigTeam> {
  public:
    static constexpr const char* NAME = "FightConfigTeamMediator";

    // NAME is a static constant, so it can go to the base before this object's own part is built.
    explicit MdiFightConfigTeam(
        std::shared_ptr<me::view::panel::fight::teamConfiguration::UIFightConfigTeam> panel)
        : TeamPanelMediator(NAME, std::move(panel)) {}
};

}  // namespace me::view::mediator::fight
