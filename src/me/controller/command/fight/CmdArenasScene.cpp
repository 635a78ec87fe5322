/*
 * Opens and closes the arena gate map and passes its buttons on to other commands. The mediator's
 * registration doubles as the record of whether the map is up: ensureMediator takes the pets' hold
 * when it registers, and the hide branch gives it back only if the mediator was there. Show and
 * callBack both open the map this way, but only show sets the fight mode in FightProxy.
 */
#include "me/controller/command/fight/CmdArenasScene.h"

#include "App.h"
#include "me/constant/ConfigTeamType.h"
#include "me/controller/command/fight/ConstCmdArenasModel.h"
#include "me/controller/command/fight/ConstCmdArenasScene.h"
#include "me/controller/command/fight/ConstCmdFightConfigTeam1.h"
#include "me/model/proxy/FightProxy.h"
#include "me/view/mediator/fight/MdiArenasScene.h"
#include "me/view/panel/fight/arenas/UILevelScene.h"
#include "me/view/scene/SceneBase.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::fight {

using C = ConstCmdArenasScene;
using me::view::mediator::fight::MdiArenasScene;
using platform::data::Value;

// Registering and holding go together behind the early return. A show followed by a callBack
// therefore registers once and holds once, which matches the single release in the hide branch.
void CmdArenasScene::ensureMediator() {
    auto* f = facade();
    if (!f || f->hasMediator(MdiArenasScene::NAME)) return;
    f->registerMediator(
        std::make_shared<MdiArenasScene>(me::view::panel::fight::arenas::UILevelScene::getInstance()));
    // One hold of the island's pets for as long as the map is up.
    if (const auto& scene = me::view::scene::SceneBase::getInstance()) scene->holdPets();
}

void CmdArenasScene::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::ArenasSceneCommand_show) {
        me::model::proxy::FightProxy::getInstance()._currentMode = me::model::proxy::FightProxy::onRace;
        ensureMediator();
        sendNotification(C::ArenasSceneCommand_show, note.getBody());
    } else if (type == C::ArenasSceneCommand_callBack) {
        ensureMediator();
        sendNotification(C::ArenasSceneCommand_callBack, note.getBody());
    } else if (type == C::ArenasSceneCommand_hide) {
        auto* f = facade();
        // Must be read before removeMediator, after which it would always be false. CmdFightScene
        // sends this hide whenever a battle opens, so it can arrive with no map up, and then no
        // hold is released.
        const bool held = f && f->hasMediator(MdiArenasScene::NAME);
        sendNotification(C::ArenasSceneCommand_hide, note.getBody());
        if (f) f->removeMediator(MdiArenasScene::NAME);
        if (const auto& scene = me::view::scene::SceneBase::getInstance(); scene && held)
            scene->releasePets();
    } else if (type == C::ArenasSceneCommand_close) {
        sendNotification(C::ArenasSceneCommand, Value::array(), C::ArenasSceneCommand_hide);
    } else if (type == C::ArenasSceneCommand_ok) {
        // The gate is taken out of the array because the detail's show gets a bare value, the same
        // form CmdArenasResult::openGate sends.
        sendNotification("ArenasDetailCommand", note.getBody()[0], "ArenasDetailCommand_show");
    } else if (type == C::ArenasSceneCommand_config) {
        sendNotification(ConstCmdFightConfigTeam1::FightSelectDragonCommand,
                         Value::array({me::constant::ConfigTeamType::NormalConfig}),
                         ConstCmdFightConfigTeam1::FightSelectDragonCommand_show);
    } else if (type == C::ArenasSceneCommand_return) {
        // The map's hide is sent first, so its hold on the pets is given back before the chooser's
        // show pauses the island scene.
        sendNotification(C::ArenasSceneCommand, Value::array(), C::ArenasSceneCommand_hide);
        sendNotification(ConstCmdArenasModel::FightArenasModelCommand, Value::array(),
                         ConstCmdArenasModel::FightArenasModelCommand_show);
    } else if (type == C::ArenasSceneCommand_loadGateFirstComplete) {
        // The show branch leaves the chooser alone, so it stays up until this request arrives.
        sendNotification(ConstCmdArenasModel::FightArenasModelCommand, Value::array(),
                         ConstCmdArenasModel::FightArenasModelCommand_hide);
    } else if (type == C::ArenasSceneCommand_BuyStrength) {
        sendNotification("CmdFightBuyPower", Value(), "CmdFightBuyPower_show");
    } else if (type == C::ArenasSceneCommand_BuyStrength_callBack) {
        // Only passed on, without ensureMediator: a redraw after a purchase does not open the map
        // when it is closed.
        sendNotification(C::ArenasSceneCommand_BuyStrength_callBack, note.getBody());
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::fight
