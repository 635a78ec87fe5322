#pragma once
// Every request about the sneak raid hub ("InteractFightTypeCommand"): show and hide, the target
// list and the guard team (the hub closes first), the rules over the hub, and the two guild
// entries, which stay on the hub below the guild level.

#include "me/controller/command/slipFight/SneakPanelCommand.h"
#include "me/view/mediator/slipFight/MdiInteractFightType.h"

namespace me::controller::command::slipFight {

class CmdInteractFightType : public SneakPanelCommand<me::view::mediator::slipFight::MdiInteractFightType,
                                                      me::view::panel::sneakFight::UIPanelInteractFightType> {
  public:
    void execute(const platform::mvc::Notification& note) override;

  private:
    void close();
    // Both guild entries: the level test, then the membership; inGuild opens the guild screen for
    // a member.
    void guild(bool inGuild);
};

}  // namespace me::controller::command::slipFight
