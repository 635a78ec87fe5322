#pragma once
// Every request about the second team panel ("FightSelectDragonCommand1"); its save sends the
// normal team (6809, the panel closes on the answer) or the expansion team (6831, then with the
// fight flag the guardian battle, 6832).

#include "me/controller/command/fight/ConstCmdFightConfigTeam1.h"
#include "me/controller/command/fight/TeamPanelCommand.h"
#include "me/view/mediator/fight/MdiFightConfigTeam1.h"
#include "me/view/panel/fight/teamConfiguration/UIFightConfigTeam1.h"

namespace me::controller::command::fight {

class CmdFightConfigTeam1
    : public TeamPanelCommand<ConstCmdFightConfigTeam1, me::view::mediator::fight::MdiFightConfigTeam1,
                              me::view::panel::fight::teamConfiguration::UIFightConfigTeam1> {
  protected:
    void save(const platform::data::Value& body) override;
};

}  // namespace me::controller::command::fight
