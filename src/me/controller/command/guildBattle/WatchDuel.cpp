/*
 * Builds the reply step for a replay request and hands it to the caller's function, which chooses
 * the record to ask for; the step sets the watch mode and opens the battle scene.
 */
#include "me/controller/command/guildBattle/WatchDuel.h"

#include "me/ApplicationFacade.h"
#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/model/proxy/FightProxy.h"

namespace me::controller::command::guildBattle {

void WatchDuel::run(const std::function<void(Reply)>& call) {
    // The step captures nothing, so it can outlive both run and its caller.
    call([](const platform::data::Value& reply) {
        auto& fight = me::model::proxy::FightProxy::getInstance();
        fight._currentMode = me::model::proxy::FightProxy::onWatchGuildBattle;
        me::ApplicationFacade::getInstance().sendNotification(
            command::fight::ConstCmdFightScene::NAME, platform::data::Value::array({reply}),
            command::fight::ConstCmdFightScene::FightSceneCommand_show);
    });
}

}  // namespace me::controller::command::guildBattle
