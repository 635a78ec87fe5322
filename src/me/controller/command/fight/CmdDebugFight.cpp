/*
 * Requests an arena battle by gate number and opens the scene from the server's reply. The mode
 * and gate are written to the FightProxy singleton before the request, because the arena result
 * route later reads the gate from there.
 */
#include "me/controller/command/fight/CmdDebugFight.h"

#include "App.h"
#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/model/proxy/FightProxy.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::fight {

using me::model::proxy::FightProxy;
using platform::data::Value;

void CmdDebugFight::execute(const platform::mvc::Notification& note) {
    if (note.getType() != arena) {
        App::log().debug(this, "unknown type:", note.getType());
        return;
    }
    auto& fight = FightProxy::getInstance();
    const std::int64_t gate = note.getBody()[0].toInt();
    fight._currentMode = FightProxy::onRace;
    // A zero or negative id falls back to gate 1, while 45 stays 45.
    fight.dragRace._curFightGateId = gate > 0 ? static_cast<std::int32_t>(gate) : 1;
    // The server places the units; an army without pets still asks.
    fight.checkFightDragonArr();
    auto* f = facade();
    // The scene opens only from this callback. It captures the facade pointer and not this, so the
    // command object may be gone by then.
    fight.arenasFight(fight._fightDragonArr, fight.dragRace._curFightGateId, [f](const Value& reply) {
        if (f)
            f->sendNotification(ConstCmdFightScene::NAME, Value::array({reply}),
                                ConstCmdFightScene::FightSceneCommand_show);
    });
}

}  // namespace me::controller::command::fight
