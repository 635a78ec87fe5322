/*
 * Passes the league result panel's show, hide and close to PanelSteps and handles only the return
 * itself. The return is three requests in a fixed order: battle scene away, result panel away,
 * league screen up.
 */
#include "me/controller/command/fight/CmdMatchResult.h"

#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/controller/command/fight/ConstCmdMatchResult.h"
#include "me/controller/command/fight/ConstCmdMatchScene.h"
#include "me/controller/command/fight/PanelSteps.h"
#include "me/view/mediator/fight/MdiMatchResult.h"
#include "me/view/panel/fight/match/UIMatchResult.h"

namespace me::controller::command::fight {

using C = ConstCmdMatchResult;
using platform::data::Value;

void CmdMatchResult::execute(const platform::mvc::Notification& note) {
    static constexpr PanelSteps steps{C::MatchResultCommand, C::MatchResultCommand_show,
                                      C::MatchResultCommand_hide, C::MatchResultCommand_close};
    // A true result means the request was one of the panel steps and is dealt with.
    if (steps.run<me::view::mediator::fight::MdiMatchResult, me::view::panel::fight::match::UIMatchResult>(
            facade(), note))
        return;
    if (note.getType() == C::MatchResultCommand_return) {
        sendNotification(ConstCmdFightScene::NAME, Value::array(),
                         ConstCmdFightScene::FightSceneCommand_hide);
        // The panel is hidden through its own command, so this request comes back into execute and
        // is taken by steps.run.
        sendNotification(C::MatchResultCommand, Value::array(), C::MatchResultCommand_hide);
        sendNotification(ConstCmdMatchScene::MatchSceneCommand, Value(),
                         ConstCmdMatchScene::MatchSceneCommand_show);
    }
}

}  // namespace me::controller::command::fight
