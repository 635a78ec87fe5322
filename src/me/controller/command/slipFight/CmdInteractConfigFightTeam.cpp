/*
 * Runs the sneak team panel and the saving of its team. Closing sends the team through
 * InteractProxy and hides the panel without waiting; the proxy's _sneakInfoModel takes the new
 * team later, in the callback. Other requests open the unlock panel or the pet picker, or go on to
 * the mediator.
 */
#include "me/controller/command/slipFight/CmdInteractConfigFightTeam.h"

#include "App.h"
#include "me/controller/command/fight/ConstCmdFightConfigPetList.h"
#include "me/controller/command/slipFight/ConstCmdInteractConfigFightTeam.h"
#include "me/model/proxy/InteractProxy.h"

namespace me::controller::command::slipFight {

using C = ConstCmdInteractConfigFightTeam;
using me::model::proxy::InteractProxy;
using me::view::panel::sneakFight::UIPanelInteractConfigFightTeam;
using platform::data::Value;

// The kind selects both the request and the stored field: kDefent goes to guardarmy, kAttack to
// sneakarmy. Any other kind is logged and nothing is sent.
void CmdInteractConfigFightTeam::save(const std::string& kind, const Value& team) {
    auto& proxy = InteractProxy::getInstance();
    // The clone detaches the team from the caller's value. The request and the callback use the
    // same clone, so what is stored is what was sent.
    const Value army = team.clone();
    if (kind == UIPanelInteractConfigFightTeam::kDefent) {
        proxy.SneakInto_updateGuardArmy(army, [army](const Value&) {
            InteractProxy::getInstance()._sneakInfoModel.guardarmy =
                InteractProxy::SneakInfoModel::armyOf(army);
        });
    } else if (kind == UIPanelInteractConfigFightTeam::kAttack) {
        proxy.SneakInto_updateSneakArmy(army, [army](const Value&) {
            InteractProxy::getInstance()._sneakInfoModel.sneakarmy =
                InteractProxy::SneakInfoModel::armyOf(army);
        });
    } else {
        App::log().debug("CmdInteractConfigFightTeam", "no save for the kind", kind);
    }
}

void CmdInteractConfigFightTeam::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    if (type == C::InteractConfigFightTeamCommand_show) {
        showPanel(C::InteractConfigFightTeamCommand_show, body);
    } else if (type == C::InteractConfigFightTeamCommand_hide) {
        hidePanel(C::InteractConfigFightTeamCommand_hide, body);
    } else if (type == C::InteractConfigFightTeamCommand_close) {
        // Expects [kind, team]. A shorter body saves nothing, but the panel still hides.
        if (body.isArray() && body.size() > 1) save(body[0].toString(), body[1]);
        sendNotification(C::InteractConfigFightTeamCommand, body, C::InteractConfigFightTeamCommand_hide);
    } else if (type == C::InteractConfigFightTeamCommand_unlock) {
        sendNotification("InteractUnlockFightTeamCommand", Value(), "InteractUnlockFightTeamCommand_show");
    } else if (type == C::InteractConfigFightTeamCommand_showPetList) {
        using P = me::controller::command::fight::ConstCmdFightConfigPetList;
        // The picker gets the body unchanged, and the team panel is not hidden first.
        sendNotification(P::FightConfigPetListCommand, body, P::FightConfigPetListCommand_show);
    } else if (type == C::InteractConfigFightTeamCommand_changeTeam_callBack ||
               type == C::InteractConfigFightTeamCommand_unlock_callBack ||
               type == C::InteractConfigFightTeamCommand_petChanged_CallBack) {
        // Sent with the type as its name, so it does not come back to this command.
        sendNotification(type, body);
    }
}

}  // namespace me::controller::command::slipFight
