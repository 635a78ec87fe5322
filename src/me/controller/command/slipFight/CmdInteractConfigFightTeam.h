#pragma once
// Every request about the sneak team panel ("InteractConfigFightTeamCommand"): show and hide; the
// close saves the guard team (6633) or the raid team (6632) and hides the panel at once, the
// stored team changing only on the server's success; the unlock panel and the pet picker over it;
// the call-backs passed on to the mediator.

#include "me/controller/command/slipFight/SneakPanelCommand.h"
#include "me/view/mediator/slipFight/MdiInteractConfigFightTeam.h"

namespace me::controller::command::slipFight {

class CmdInteractConfigFightTeam
    : public SneakPanelCommand<me::view::mediator::slipFight::MdiInteractConfigFightTeam,
                               me::view::panel::sneakFight::UIPanelInteractConfigFightTeam> {
  public:
    void execute(const platform::mvc::Notification& note) override;

    // Sends the team of the kind to the server; on success it becomes the stored team.
    static void save(const std::string& kind, const platform::data::Value& team);
};

}  // namespace me::controller::command::slipFight
