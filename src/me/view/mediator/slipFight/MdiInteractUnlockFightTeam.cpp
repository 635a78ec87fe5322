/*
 * Shows, hides and refreshes the slot unlock panel. The same initPanel call serves the first fill
 * and the refill after an unlock, so both go through one piece of panel code. Nothing is read from
 * a notification body, which means the panel must look up its current values itself.
 */
#include "me/view/mediator/slipFight/MdiInteractUnlockFightTeam.h"

#include "me/controller/command/slipFight/ConstCmdInteractUnlockFightTeam.h"
#include "me/events/slipFight/EventInteractUnlockFightTeam.h"

namespace me::view::mediator::slipFight {

using C = me::controller::command::slipFight::ConstCmdInteractUnlockFightTeam;
using E = me::events::slipFight::EventInteractUnlockFightTeam;
using me::view::panel::sneakFight::UIPanelInteractUnlockFightTeam;

// The unlock tap only sends a request; the panel's contents are renewed later, when the unlock
// callback arrives.
MdiInteractUnlockFightTeam::MdiInteractUnlockFightTeam(std::shared_ptr<UIPanelInteractUnlockFightTeam> panel)
    : SneakPanelMediator(NAME, std::move(panel), C::InteractUnlockFightTeamCommand,
                         {{E::close_btn, C::InteractUnlockFightTeamCommand_close},
                          {E::unlock_btn, C::InteractUnlockFightTeamCommand_unlock}}) {}

std::vector<std::string> MdiInteractUnlockFightTeam::listNotificationInterests() const {
    return {C::InteractUnlockFightTeamCommand_show, C::InteractUnlockFightTeamCommand_hide,
            C::InteractUnlockFightTeamCommand_close, C::InteractUnlockFightTeamCommand_unlock_callBack};
}

void MdiInteractUnlockFightTeam::handleNotification(const platform::mvc::Notification& note) {
    logNote(note);
    const std::string& name = note.getName();
    // The panel reaches the callback as a parameter, so the lambda needs no capture.
    if (name == C::InteractUnlockFightTeamCommand_show)
        showFilled([](UIPanelInteractUnlockFightTeam& p) { p.initPanel(); });
    else if (name == C::InteractUnlockFightTeamCommand_hide)
        hidePanel();
    else if (name == C::InteractUnlockFightTeamCommand_unlock_callBack && panel_->isShown())
        panel_->initPanel();
}

}  // namespace me::view::mediator::slipFight
