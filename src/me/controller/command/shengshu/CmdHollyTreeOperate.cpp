/*
 * Drives the tree detail from its show to the attack and back. Requests go through FightProxy, and
 * their callbacks send new notifications to this same command, so a reload passes through execute
 * twice: once to ask and once to hand the answer on. The attack leads either to that reload or to
 * the battle scene, depending on which key the reply holds.
 */
#include "me/controller/command/shengshu/CmdHollyTreeOperate.h"

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/constant/ConfigTeamType.h"
#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/controller/command/shengshu/CmdHollyTreeMain.h"
#include "me/controller/command/shengshu/ConstCmdHollyTreeOperate.h"
#include "me/model/proxy/FightProxy.h"

namespace me::controller::command::shengshu {

using C = ConstCmdHollyTreeOperate;
using me::model::proxy::FightProxy;
using platform::data::Value;

void CmdHollyTreeOperate::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    if (type == C::HollyTreeOperateCommand_show) {
        showPanel(C::HollyTreeOperateCommand_show, body);
    } else if (type == C::HollyTreeOperateCommand_hide) {
        hidePanel(C::HollyTreeOperateCommand_hide, body);
        // Runs after the hide; with the switch off it shows the warning, and no main screen
        // follows the closed detail.
        CmdHollyTreeMain::openMain();
    } else if (type == C::HollyTreeOperateCommand_setfightdragon) {
        sendNotification("FightSelectDragonCommand",
                         Value::array({me::constant::ConfigTeamType::NormalConfig}),
                         "FightSelectDragonCommand_show");
    } else if (type == C::HollyTreeOperateCommand_fight) {
        // The attack needs a string as the first element; with any other body no request is sent.
        if (!body.isArray() || body.size() < 1 || !body[0].isString()) return;
        FightProxy::getInstance().saintTreeGoFight(body[0].asString(), [](const Value& reply) {
            auto& f = me::ApplicationFacade::getInstance();
            if (!reply.isObject()) return;
            // Tested first, so a reply holding both keys reloads the detail and starts no battle.
            if (reply.has("nodefender")) {
                f.sendNotification(C::HollyTreeOperateCommand, Value::array(),
                                   C::HollyTreeOperateCommand_refresh);
            } else if (reply.has("fightLogic")) {
                // Only a battle to show changes the mode of the next battle scene.
                FightProxy::getInstance()._currentMode = FightProxy::onAttackSaintTree;
                // Sent after the mode is set, so the battle scene opens with the holy-tree mode in
                // place.
                f.sendNotification(fight::ConstCmdFightScene::NAME, Value::array({reply}),
                                   fight::ConstCmdFightScene::FightSceneCommand_show);
            }
        });
    } else if (type == C::HollyTreeOperateCommand_refresh) {
        FightProxy::getInstance().saintTreeMain([](const Value& reply) {
            me::ApplicationFacade::getInstance().sendNotification(
                C::HollyTreeOperateCommand, Value::array({reply}),
                C::HollyTreeOperateCommand_refresh_CallBack);
        });
    } else if (type == C::HollyTreeOperateCommand_refresh_CallBack) {
        // The type becomes the notification's name, so the answer goes to whoever listens for that
        // name and does not run this command again.
        sendNotification(note.withName(C::HollyTreeOperateCommand_refresh_CallBack));
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::shengshu
