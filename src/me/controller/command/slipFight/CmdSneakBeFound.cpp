/*
 * Shows the caught panel and, on its close, hands over to the battle scene: the panel hides,
 * FightProxy's shared mode is set, and the scene opens with the steal reply.
 */
#include "me/controller/command/slipFight/CmdSneakBeFound.h"

#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/controller/command/slipFight/ConstCmdSneakBeFound.h"
#include "me/model/proxy/FightProxy.h"

namespace me::controller::command::slipFight {

using C = ConstCmdSneakBeFound;
using platform::data::Value;

void CmdSneakBeFound::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    if (type == C::SneakBeFoundCommand_show) {
        showPanel(C::SneakBeFoundCommand_show, body);
    } else if (type == C::SneakBeFoundCommand_hide) {
        hidePanel(C::SneakBeFoundCommand_hide, body);
    } else if (type == C::SneakBeFoundCommand_close) {
        sendNotification(C::SneakBeFoundCommand, Value(), C::SneakBeFoundCommand_hide);
        using me::model::proxy::FightProxy;
        // Set before the scene's show, so that the battle opens in this mode.
        FightProxy::getInstance()._currentMode = FightProxy::onSneak_StealBeArrest;
        // Without a reply in the body, the scene still gets an array of one element, holding an
        // empty Value.
        const Value reply = body.isArray() && body.size() > 0 ? body[0] : Value();
        using F = me::controller::command::fight::ConstCmdFightScene;
        sendNotification(F::NAME, Value::array({reply}), F::FightSceneCommand_show);
    }
}

}  // namespace me::controller::command::slipFight
