#pragma once
// Every request about the main team panel ("FightSelectDragonCommand"); its save sends the normal
// team (6809) or the rank ladder team (6810), and the panel closes on the answer.

#include "me/controller/command/fight/ConstCmdFightConfigTeam.h"
#include "me/controller/command/fight/TeamPanelCommand.h"
#include "me/view/mediator/fight/MdiFightConfigTeam.h"
#include "me/view/panel/fight/teamConfiguration/UIFightConfigTeam.h"

namespace me::controller::command::fight {

class CmdFightConfigTeam
    : public TeamPanelCommand<ConstCmdFightConfigTeam, me::view::mediator::fight::MdiFightConfigTeam,
                              me::view::panel::fight::teamConfiguration::UIFightConfigTeam> {
  protected:
    void save(const platform::data::Value& body) override;
};

}  // namespace me::controller::command::fight
