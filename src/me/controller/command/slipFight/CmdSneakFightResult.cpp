/*
 * Shows the raid result and offers two ways out of it: close hides the result alone, while return
 * also hides the battle scene and then opens the target list.
 */
#include "me/controller/command/slipFight/CmdSneakFightResult.h"

#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/controller/command/slipFight/ConstCmdSneakFightResult.h"

namespace me::controller::command::slipFight {

using C = ConstCmdSneakFightResult;
using platform::data::Value;

void CmdSneakFightResult::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    if (type == C::SneakFightResultCommand_show) {
        showPanel(C::SneakFightResultCommand_show, body);
    } else if (type == C::SneakFightResultCommand_hide) {
        hidePanel(C::SneakFightResultCommand_hide, body);
    } else if (type == C::SneakFightResultCommand_close) {
        // Leaves the battle scene as it is.
        sendNotification(C::SneakFightResultCommand, Value(), C::SneakFightResultCommand_hide);
    } else if (type == C::SneakFightResultCommand_return) {
        using F = me::controller::command::fight::ConstCmdFightScene;
        // The battle scene and the result are hidden before the list is shown, so the list does
        // not open while they are still up.
        sendNotification(F::NAME, Value::array(), F::FightSceneCommand_hide);
        sendNotification(C::SneakFightResultCommand, Value(), C::SneakFightResultCommand_hide);
        sendNotification("SneakSceneCommand", Value(), "SneakSceneCommand_show");
    }
}

}  // namespace me::controller::command::slipFight
