/*
 * Shows and hides the sneak raid hub and supplies the table that ties its taps to command types.
 * The hub takes no data from the show notification: its fill callback just calls initPanel. Taps
 * and notifications are separate paths, so a tap in the table does not touch the panel here.
 */
#include "me/view/mediator/slipFight/MdiInteractFightType.h"

#include "me/controller/command/slipFight/ConstCmdInteractFightType.h"
#include "me/events/slipFight/EventInteractFightType.h"

namespace me::view::mediator::slipFight {

using C = me::controller::command::slipFight::ConstCmdInteractFightType;
using E = me::events::slipFight::EventInteractFightType;
using me::view::panel::sneakFight::UIPanelInteractFightType;

// The order of the rows carries no meaning, since each event is paired with its own type. The
// panel pointer is moved into the base, which holds the panel_ that this family of mediators uses.
MdiInteractFightType::MdiInteractFightType(std::shared_ptr<UIPanelInteractFightType> panel)
    : SneakPanelMediator(NAME, std::move(panel), C::InteractFightTypeCommand,
                         {{E::slip_btn, C::InteractFightTypeCommand_slip},
                          {E::close_btn, C::InteractFightTypeCommand_close},
                          {E::rule_btn, C::InteractFightTypeCommand_rule},
                          {E::configGuardArmy, C::InteractFightTypeCommand_ConfigDefentTeam},
                          {E::guild_btn, C::InteractFightTypeCommand_Enterguild},
                          {E::rmdGuild, C::InteractFightTypeCommand_RmdGuild}}) {}

std::vector<std::string> MdiInteractFightType::listNotificationInterests() const {
    return {C::InteractFightTypeCommand_show, C::InteractFightTypeCommand_close,
            C::InteractFightTypeCommand_hide};
}

// Logs the notification first, then acts on show and hide; other names leave the hub unchanged.
void MdiInteractFightType::handleNotification(const platform::mvc::Notification& note) {
    logNote(note);
    if (note.getName() == C::InteractFightTypeCommand_show)
        showFilled([](UIPanelInteractFightType& p) { p.initPanel(); });
    else if (note.getName() == C::InteractFightTypeCommand_hide)
        hidePanel();
}

}  // namespace me::view::mediator::slipFight
