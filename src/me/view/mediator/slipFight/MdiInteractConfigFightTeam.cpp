/*
 * Drives the sneak team panel through the shared sneak mediator base. Taps are described by a
 * table given to the base, while handleNotification unpacks the bodies and calls the panel. Show
 * works with a missing or short body, but the three callbacks change only a panel that is already
 * on screen.
 */
#include "me/view/mediator/slipFight/MdiInteractConfigFightTeam.h"

#include "me/controller/command/slipFight/ConstCmdInteractConfigFightTeam.h"
#include "me/events/slipFight/EventInteractConfigFightTeam.h"

namespace me::view::mediator::slipFight {

using C = me::controller::command::slipFight::ConstCmdInteractConfigFightTeam;
using E = me::events::slipFight::EventInteractConfigFightTeam;
using me::view::panel::sneakFight::UIPanelInteractConfigFightTeam;
using platform::data::Value;

// Each pair maps a panel event to the command type it stands for, so a new tap needs a new row
// here rather than a branch in this class.
MdiInteractConfigFightTeam::MdiInteractConfigFightTeam(std::shared_ptr<UIPanelInteractConfigFightTeam> panel)
    : SneakPanelMediator(NAME, std::move(panel), C::InteractConfigFightTeamCommand,
                         {{E::close_btn, C::InteractConfigFightTeamCommand_close},
                          {E::unlock_btn, C::InteractConfigFightTeamCommand_unlock},
                          {E::selectPetList, C::InteractConfigFightTeamCommand_showPetList}}) {}

// Lists notification names, not panel events; a branch added to handleNotification needs its name
// here as well.
std::vector<std::string> MdiInteractConfigFightTeam::listNotificationInterests() const {
    return {C::InteractConfigFightTeamCommand_show,
            C::InteractConfigFightTeamCommand_hide,
            C::InteractConfigFightTeamCommand_close,
            C::InteractConfigFightTeamCommand_changeTeam_callBack,
            C::InteractConfigFightTeamCommand_unlock_callBack,
            C::InteractConfigFightTeamCommand_petChanged_CallBack};
}

void MdiInteractConfigFightTeam::handleNotification(const platform::mvc::Notification& note) {
    logNote(note);
    const std::string& name = note.getName();
    const Value& body = note.getBody();
    // Dereferenced before any branch is chosen, so panel_ must be non-null for every notification,
    // show included.
    auto& panel = *panel_;
    if (name == C::InteractConfigFightTeamCommand_show) {
        // Missing parts get defaults instead of blocking the show: an empty body gives an empty
        // kind and an empty army, and a body with one element gives that kind with an empty army.
        const std::string kind = body.isArray() && body.size() > 0 ? body[0].toString() : std::string();
        const Value army = body.isArray() && body.size() > 1 ? body[1] : Value::array();
        showFilled([kind, army](UIPanelInteractConfigFightTeam& p) { p.fillPanel(kind, army); });
    } else if (name == C::InteractConfigFightTeamCommand_hide) {
        hidePanel();
    } else if (name == C::InteractConfigFightTeamCommand_changeTeam_callBack) {
        // The team is nested one level deep, as [[slots]], so body[0] must itself be an array;
        // otherwise the current team stays.
        if (!panel.isShown() || !body.isArray() || body.size() == 0 || !body[0].isArray()) return;
        UIPanelInteractConfigFightTeam::Army team;
        // Order and length are kept: [[11, 0, 12]] becomes {11, 0, 12}, and an empty inner list
        // becomes an empty team that is still passed on.
        for (const auto& slot : body[0].asArray())
            team.push_back(static_cast<std::int32_t>(slot.toInt()));
        panel.changedMyteam(team);
    } else if (name == C::InteractConfigFightTeamCommand_unlock_callBack) {
        // Only the event matters here; the body is not read, so the panel has to find the new
        // limit itself.
        if (panel.isShown()) panel.changeTeamMaxNum();
    } else if (name == C::InteractConfigFightTeamCommand_petChanged_CallBack) {
        if (panel.isShown()) panel.initShowMyTeam();
    }
}

}  // namespace me::view::mediator::slipFight
