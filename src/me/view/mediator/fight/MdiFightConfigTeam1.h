/*
 * Instantiates the same TeamPanelMediator template as MdiFightConfigTeam with the second set of
 * command, event and panel types, so a change in the template reaches both.
 */
#pragma once
// The second team panel's mediator.

#include <memory>

#include "me/controller/command/fight/ConstCmdFightConfigTeam1.h"
#include "me/events/fight/EventFightConfigTeam1.h"
#include "me/view/mediator/fight/TeamPanelMediator.h"
#include "me/view/panel/fight/teamConfiguration/UIFightConfigTeam1.h"

namespace me::view::mediator::fight {

class MdiFightConfigTeam1
    : public TeamPanelMediator<me::controller::command::fight::ConstCmdFightConfigTeam1,
                               me::events::fight::EventFightConfigTeam1,
                               me::view::panel::fight::teamConfiguration::UIFightConfigTeam1> {
  public:
    // Differs from the NAME of MdiFightConfigTeam, which keeps the two mediators apart wherever
    // they are told apart by name.
    static constexpr const char* NAME = "FightConfigTeamMediator11";

    explicit MdiFightConfigTeam1(
        std::shared_ptr<me::view::panel::fight::teamConfiguration::UIFightConfigTeam1> panel)
        : TeamPanelMediator(NAME, std::move(panel)) {}
};

}  // namespace me::view::mediator::fight
