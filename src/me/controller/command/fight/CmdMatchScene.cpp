/*
 * Runs the league screen and the server calls behind it. Execute sorts requests by type, while
 * refresh and fight do the longer ones and pass their results on by notification from callbacks.
 * They share state in FightProxy: the rival list _talluList, the try count, the refresh stamps and
 * the current mode. A refresh replaces the list and a fight picks its rival from it by number, so
 * a list must be loaded before a fight can go out.
 */
#include "me/controller/command/fight/CmdMatchScene.h"

#include <memory>

#include "App.h"
#include "me/constant/ConfigTeamType.h"
#include "me/controller/command/fight/ConstCmdFightConfigTeam.h"
#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/controller/command/fight/ConstCmdMatchScene.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "me/view/mediator/fight/MdiMatchScene.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/fight/match/UIMatchScene.h"
#include "me/view/scene/SceneBase.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::fight {

using C = ConstCmdMatchScene;
using me::model::proxy::FightProxy;
using me::model::proxy::UserProxy;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using platform::data::Value;

namespace {
void send(const char* name, const Value& body, const char* type = "") {
    if (auto* hub = platform::mvc::Facade::current()) hub->sendNotification(name, body, type);
}
double now() {
    return UserProxy::getInstance().user()->getNowServerTime();
}
const me::model::vo::GlobalParams& params() {
    return me::model::proxy::GameProxy::getInstance().params();
}
// The gate constant is the name here and the type is empty, which tells this hand-over to the
// screen apart from a gate request, where the constant is the type of MatchSceneCommand. The list
// is wrapped, so the receiver finds it at body[0].
void showList() {
    send(C::MatchSceneCommand_gate, Value::array({FightProxy::getInstance()._talluList}));
}
void openTeam() {
    send(ConstCmdFightConfigTeam::FightSelectDragonCommand,
         Value::array({me::constant::ConfigTeamType::NormalConfig}),
         ConstCmdFightConfigTeam::FightSelectDragonCommand_show);
}
}  // namespace

// All three values must be in the same unit. With a last refresh at 1000 and a window of 300, an
// opening at 1299 gives 299 and uses the cache, while 1300 gives 300 and asks the server, as the
// comparison is strict.
bool CmdMatchScene::usesCache(double at, std::int64_t autoRefresh, std::int32_t autoTime) {
    return at - static_cast<double>(autoRefresh) < autoTime;
}

void CmdMatchScene::execute(const platform::mvc::Notification& note) {
    using me::view::mediator::fight::MdiMatchScene;
    using me::view::panel::fight::match::UIMatchScene;
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    const auto& scene = me::view::scene::SceneBase::getInstance();
    if (type == C::MatchSceneCommand_show) {
        auto* f = facade();
        if (f && !f->hasMediator(MdiMatchScene::NAME))
            f->registerMediator(std::make_shared<MdiMatchScene>(UIMatchScene::getInstance()));
        sendNotification(C::MatchSceneCommand_show, body);
        FightProxy::getInstance()._currentMode = FightProxy::onMatch;
        if (scene) scene->ultimatePause();
    } else if (type == C::MatchSceneCommand_hide) {
        if (scene) scene->ultimatePlayDragon();
        sendNotification(C::MatchSceneCommand_hide, body);
        if (auto* f = facade()) f->removeMediator(MdiMatchScene::NAME);
    } else if (type == C::MatchSceneCommand_close) {
        sendNotification(C::MatchSceneCommand, Value::array(), C::MatchSceneCommand_hide);
    } else if (type == C::MatchSceneCommand_gate) {
        refresh(static_cast<std::int32_t>(body[0].toInt()));
    } else if (type == C::MatchSceneCommand_fight) {
        fight(static_cast<std::int32_t>(body[0].toInt()));
    } else if (type == C::MatchSceneCommand_setfightdragon) {
        openTeam();
    } else if (type == C::MatchSceneCommand_visit) {
        const std::string oid = body[0]["oid"].isNil() ? std::string() : body[0]["oid"].toString();
        // The screen is hidden even when oid is missing; only the visit itself depends on it.
        sendNotification(C::MatchSceneCommand, Value::array(), C::MatchSceneCommand_hide);
        if (!oid.empty()) UserProxy::getInstance().visitorFriend(oid, false);
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

void CmdMatchScene::refresh(std::int32_t type) {
    auto& proxy = FightProxy::getInstance();
    if (type == 3 && usesCache(now(), proxy._autoRefresh, params().Match_Auto_Time)) {
        showList();
        return;
    }
    proxy.matchRefresh(
        type,
        [type](const Value& reply) {
            auto& fight = FightProxy::getInstance();
            // Anything but an array becomes an empty list, which makes fight turn down any number
            // until a later refresh fills it.
            fight._talluList = reply["talluList"].isArray() ? reply["talluList"] : Value::array();
            if (type == 2) {
                fight.setMatchRefreshTs(params().Match_Fresh_Time, now());
                showList();
            } else if (type == 3) {
                // Stamped only on success, so a failed opening leaves the old stamp and does not
                // make the next one use the cache.
                fight._autoRefresh = Value(now()).toInt();
                showList();
            } else if (type == 1) {
                // The reward and the next stage come with the message's button; the next private
                // state brings the server's own values.
                UIWarnMsgPopup::show(kCleared, [](const std::string&) {
                    // The new list is already stored at this point, so the button only adds the
                    // reward, raises the level and shows that list.
                    auto& users = UserProxy::getInstance();
                    users.changeUserInfo("c", params().Match_Reward_Cash);
                    users.dragMatch.pvpLevel += 1;
                    showList();
                });
            }
        },
        [type](const Value&) {
            // Only the refresh button gets word of a failure; after the other two types the old
            // list simply stays.
            if (type == 2) me::view::panel::fight::match::UIMatchScene::getInstance()->refreshRefused();
        });
}

void CmdMatchScene::fight(std::int32_t number) {
    auto& proxy = FightProxy::getInstance();
    proxy._currentMode = FightProxy::onMatch;
    // Checked before the try is taken, so a missing team costs nothing and leads to the team
    // screen instead.
    if (!proxy.checkFightDragonArr()) {
        UIWarnMsgPopup::show(kNoTeam, [](const std::string&) { openTeam(); });
        return;
    }
    // With five rivals, 1 to 5 pass, while 0 or 6 ends the call with no try taken. The first half
    // is what catches 0, which the size comparison would let through.
    if (number < 1 || static_cast<std::size_t>(number) > proxy._talluList.size()) return;
    // The try is taken as the fight is asked for and stays taken when the call fails; the next
    // private state brings the server's count.
    proxy._matchCount = std::max(0, proxy._matchCount - 1);
    // Going from 3 to 2 tries sets nothing; going from 1 to 0 starts the freeze, counted from the
    // current server time.
    if (proxy._matchCount <= 0) proxy.setMatchUnfreezeTs(params().Match_Freeze_Time, now());
    send(C::MatchSceneCommand, Value::array(), C::MatchSceneCommand_hide);
    proxy.matchFight(proxy._fightDragonArr, number, [number](const Value& reply) {
        auto& fight = FightProxy::getInstance();
        const Value& logic = reply["fightLogic"];
        // The win branch needs the string "1", not a number. The size is tested again because a
        // refresh may have replaced the list while the call was under way.
        if (logic.isObject() && logic["result"].isString() && logic["result"].asString() == "1" &&
            static_cast<std::size_t>(number) <= fight._talluList.size()) {
            Value rival = fight._talluList[static_cast<std::size_t>(number - 1)];
            if (rival.isObject()) rival.set("ko", true);
        }
        send(ConstCmdFightScene::NAME, Value::array({reply}), ConstCmdFightScene::FightSceneCommand_show);
    });
}

}  // namespace me::controller::command::fight
