/*
 * Opens and closes the battle scene and sends each kind of battle outcome on its way. Results with
 * a panel of their own go through route, which hands over to that panel's command or closes the
 * scene itself. Rewards are booked into the user's data before the route is taken. The fight
 * mediator's registration records whether the scene is up, and the pets' hold is taken and
 * released by it.
 */
#include "me/controller/command/fight/CmdFightScene.h"

#include "App.h"
#include "me/controller/command/PendingCommand.h"
#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/controller/command/scene/ConstCmdScene.h"
#include "me/model/proxy/AchievementProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/mediator/fight/MdiFightScene.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/fightNew/UIFightScene.h"
#include "me/view/panel/sneakFight/UIStealFoodResultAlert.h"
#include "me/view/scene/SceneBase.h"
#include "platform/data/Saturating.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::fight {

using C = ConstCmdFightScene;
using me::model::proxy::FightProxy;
using platform::data::Saturating;
using platform::data::Value;

void CmdFightScene::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    // Read for every type, even for a hide whose body is an empty array, so Value's indexing has
    // to accept a missing element. Show and hide ignore it and pass on the whole body.
    const Value outcome = note.getBody()[0];
    if (type == C::FightSceneCommand_show) {
        show(note);
    } else if (type == C::FightSceneCommand_hide) {
        hide(note);
    } else if (type == C::FightSceneCommand_close) {
        sendNotification(C::NAME, Value::array(), C::FightSceneCommand_hide);
    } else if (type == C::FightSceneCommand_AreanasResult) {
        arenaResult(outcome);
    } else if (type == C::FightSceneCommand_ExpansionResult) {
        expansionResult(outcome);
    } else if (type == C::FightSceneCommand_RankResult) {
        rankResult(outcome);
    } else if (type == C::FightSceneCommand_MatchResult) {
        route(MatchResultCommand, Value::array({outcome}), "MatchResultCommand_show");
    } else if (type == C::FightSceneCommand_SneakFight) {
        route("SneakFightResultCommand", Value::array({outcome}), "SneakFightResultCommand_show");
    } else if (type == C::FightSceneCommand_StealBeArrestResult) {
        stealBeArrestResult(outcome);
    } else if (type == C::FightSceneCommand_SaintTreeResult) {
        // The outcome is not used here: the scene closes first, then the tree is asked to refresh.
        sendNotification(C::NAME, Value::array(), C::FightSceneCommand_hide);
        sendNotification("HollyTreeOperateCommand", Value::array(), "HollyTreeOperateCommand_refresh");
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

void CmdFightScene::show(const platform::mvc::Notification& note) {
    auto* f = facade();
    const auto& scene = me::view::scene::SceneBase::getInstance();
    // The hold is tied to the registration, so a second show while the scene is up takes no second
    // hold and the one release in hide still matches.
    if (f && !f->hasMediator(me::view::mediator::fight::MdiFightScene::NAME)) {
        f->registerMediator(std::make_shared<me::view::mediator::fight::MdiFightScene>(
            me::view::panel::fightNew::UIFightScene::getInstance()));
        if (scene) scene->holdPets();
    }
    sendNotification(C::FightSceneCommand_show, note.getBody());
    if (scene) scene->ultimatePause();
    // Sent after the fight has taken its own hold. If the gate map was up there are two holds, and
    // its hide gives back one, so the pets stay held during the battle. With no map up, that hide
    // releases nothing.
    sendNotification("ArenasSceneCommand", Value::array(), "ArenasSceneCommand_hide");
}

void CmdFightScene::hide(const platform::mvc::Notification& note) {
    auto* f = facade();
    // Read before the mediator is removed, because afterwards it can no longer tell whether this
    // scene took a hold.
    const bool held = f && f->hasMediator(me::view::mediator::fight::MdiFightScene::NAME);
    sendNotification(C::FightSceneCommand_hide, note.getBody());
    if (f) f->removeMediator(me::view::mediator::fight::MdiFightScene::NAME);
    // Fight rises held while another mode's battle ran are recorded once it is over.
    me::model::proxy::AchievementProxy::getInstance().checkFightGoalComplete();
    // Only a scene that took a hold gives one back. A hide without one sets the dragons playing
    // directly, since an extra release would upset the balance with other holders.
    const auto& scene = me::view::scene::SceneBase::getInstance();
    if (scene && held)
        scene->releasePets();
    else if (scene)
        scene->ultimatePlayDragon();
}

// When a panel's command takes over, the battle scene stays open behind it and closing becomes
// that command's job, as CmdArenasResult::closeWindow does.
void CmdFightScene::route(const char* command, const Value& body, const std::string& type) {
    App::log().info(this, "battle result:", command, type, platform::data::Json::stringifyCut(body, 300));
    auto* f = facade();
    if (f && f->hasCommand(command) && !PendingCommand::stands(command)) {
        sendNotification(command, body, type);
        return;
    }
    sendNotification(C::NAME, Value::array(), C::FightSceneCommand_hide);
}

// The body is [gate, outcome], unlike the rank and league routes, which send [outcome]. The gate
// comes from FightProxy, where it was stored before the fight.
void CmdFightScene::arenaResult(const Value& outcome) {
    route(ArenasResultCommand, Value::array({FightProxy::getInstance().dragRace._curFightGateId, outcome}),
          "ArenasResultCommand_show");
}

void CmdFightScene::expansionResult(const Value& outcome) {
    // A win is a result above 0 here. A lost battle skips the parcel and the reward but still goes
    // to the result route.
    if (outcome["result"].toNumber() > 0) {
        sendNotification(me::controller::command::scene::ConstCmdScene::NAME, Value::array(),
                         me::controller::command::scene::ConstCmdScene::SceneCommand_fight_shandow_out);
        // The reward is a catalog item (a bundle), whose contents go to the store.
        const std::string reward = outcome["reward"].toString();
        // An empty reward id is not looked up, and an id without a catalog item gives null. In
        // both cases nothing is stored and the result is still shown.
        if (auto item = reward.empty() ? nullptr
                                       : me::model::proxy::BuildProxy::getInstance().getGameitemById(reward))
            me::model::proxy::UserProxy::getInstance().putGameItemInStore(item);
    }
    // The outcome itself, not in an array.
    route(ExpansionResultsCommand, outcome, "ExpansionResultsCommand_show");
}

// The food of a won guards' battle was taken into the store on the steal's reply; here it is shown.
void CmdFightScene::stealBeArrestResult(const Value& outcome) {
    // Closed before the outcome is looked at, so the scene goes on a win and a loss alike.
    sendNotification(C::NAME, Value::array(), C::FightSceneCommand_hide);
    if (!FightProxy::isWin(outcome["result"])) {
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kGuardsWon);
        return;
    }
    // A missing or nil amount counts as 0, so a won battle without food ends in the unlucky
    // message and not in an empty food display.
    const Value food =
        outcome.has("stealFoodNum") && !outcome["stealFoodNum"].isNil() ? outcome["stealFoodNum"] : Value(0);
    if (food.toNumber() != 0)
        me::view::panel::sneakFight::UIStealFoodResultAlert::show(food);
    else
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kUnlucky);
}

void CmdFightScene::rankResult(const Value& outcome) {
    // A missing honour reads as 0. A loss or a zero leaves the user untouched, and setUser is not
    // called.
    const std::int64_t honour = outcome.has("honour") ? outcome["honour"].toInt() : 0;
    if (FightProxy::isWin(outcome["result"]) && honour != 0) {
        auto& users = me::model::proxy::UserProxy::getInstance();
        // Added before the route, so the new total is in place when the result panel's command
        // runs. With 1200 held and 15 won, the user has 1215 by then.
        users.user()->honour = Saturating::add(users.user()->honour, honour);
        users.setUser();
    }
    route(RankResultCommand, Value::array({outcome}), "RankResultCommand_show");
    // Run here because the result panel may keep the scene open for a while. If route closed the
    // scene instead, hide has already made this check, so it has to bear being repeated.
    me::model::proxy::AchievementProxy::getInstance().checkFightGoalComplete();
}

}  // namespace me::controller::command::fight
