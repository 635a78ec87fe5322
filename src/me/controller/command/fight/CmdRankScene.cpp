/*
 * Runs the ladder screen, its challenges and its side panels. Actions that need the server or the
 * team pass through isOpen first, which answers and, when the ladder is closed, also starts the
 * way out: warning, island music, close, hide. A challenge goes from execute to fight and, once
 * the server replies, to fightAnswered, along with the shortfall worked out beforehand. Update is
 * both a request type and, under its own name, the notification that hands the fresh data on.
 */
#include "me/controller/command/fight/CmdRankScene.h"

#include <memory>

#include "App.h"
#include "URI.h"
#include "ZumbraClientMobile.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/constant/ConfigTeamType.h"
#include "me/controller/command/fight/ConstCmdFightConfigTeam.h"
#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/controller/command/fight/ConstCmdRankHonourShop.h"
#include "me/controller/command/fight/ConstCmdRankRule.h"
#include "me/controller/command/fight/ConstCmdRankScene.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/DragRank.h"
#include "me/model/vo/Player.h"
#include "me/view/mediator/fight/MdiRankScene.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/fight/rank/UIRankRecordAlert.h"
#include "me/view/panel/fight/rank/UIRankScene.h"
#include "me/view/scene/SceneBase.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::fight {

using C = ConstCmdRankScene;
using me::model::proxy::FightProxy;
using me::model::proxy::UserProxy;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using platform::data::Value;

namespace {
void send(const char* name, const Value& body, const char* type) {
    if (auto* hub = platform::mvc::Facade::current()) hub->sendNotification(name, body, type);
}
// The current track is stopped before the main one starts; used when the ladder is left for a
// visit or because it is closed.
void backToIslandMusic() {
    fw::utils::morv::AudioPlayer::getInstance().stopBGM();
    ZumbraClientMobile::playMainBGM();
}
void openTeam() {
    send(ConstCmdFightConfigTeam::FightSelectDragonCommand,
         Value::array({me::constant::ConfigTeamType::RankFight}),
         ConstCmdFightConfigTeam::FightSelectDragonCommand_show);
}
}  // namespace

bool CmdRankScene::isOpen() {
    const auto now = UserProxy::getInstance().user()->nowServerSeconds();
    if (me::model::vo::DragRank::chekRankIsOpen(me::model::proxy::GameProxy::getInstance().params(), now))
        return true;
    // The refusal is sent as a request, so it comes back through execute and opens the warning
    // there; callers only have to stop on false.
    sendNotification(C::RankCommand, Value(), C::RankCommand_ISNotOpen);
    return false;
}

void CmdRankScene::execute(const platform::mvc::Notification& note) {
    using me::view::mediator::fight::MdiRankScene;
    using me::view::panel::fight::rank::UIRankScene;
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    const auto& scene = me::view::scene::SceneBase::getInstance();
    if (type == C::RankCommand_show) {
        auto* f = facade();
        if (f && !f->hasMediator(MdiRankScene::NAME))
            f->registerMediator(std::make_shared<MdiRankScene>(UIRankScene::getInstance()));
        sendNotification(C::RankCommand_show, body);
        if (scene) scene->ultimatePause();
        FightProxy::getInstance()._currentMode = FightProxy::onRank;
    } else if (type == C::RankCommand_hide) {
        if (scene) scene->ultimatePlayDragon();
        sendNotification(C::RankCommand_hide, body);
        // Last, so the mediator is still registered for the hide notification.
        if (auto* f = facade()) f->removeMediator(MdiRankScene::NAME);
    } else if (type == C::RankCommand_close) {
        sendNotification(C::RankCommand, Value::array(), C::RankCommand_hide);
    } else if (type == C::RankCommand_rule) {
        sendNotification(ConstCmdRankRule::RankRuleCommand, Value::array(),
                         ConstCmdRankRule::RankRuleCommand_show);
    } else if (type == C::RankCommand_store) {
        // The shop button is the honour shop's one way in.
        sendNotification(ConstCmdRankHonourShop::RankHonourShopCommand, Value::array(),
                         ConstCmdRankHonourShop::RankHonourShopCommand_show);
    } else if (type == C::RankCommand_fight) {
        if (isOpen()) fight(body);
    } else if (type == C::RankCommand_setfightdragon) {
        if (isOpen()) openTeam();
    } else if (type == C::RankCommand_update) {
        if (!isOpen()) return;
        // The request has update as its type, but the answer has it as its name with an empty
        // type, so the answer does not set off another server call.
        FightProxy::getInstance().rankMain(
            [](const Value& reply) { send(C::RankCommand_update, Value::array({reply}), ""); });
    } else if (type == C::RankCommand_fightRecord) {
        if (!isOpen()) return;
        FightProxy::getInstance().rankMsgQueue(
            [](const Value& records) { me::view::panel::fight::rank::UIRankRecordAlert::show(records); });
    } else if (type == C::RankCommand_visit) {
        if (!isOpen()) return;
        const std::string id = body[0].toString();
        // An empty id or the player's own ends the visit before the music or the screen changes.
        if (id.empty() || id == UserProxy::getInstance().user()->openid.toString()) return;
        backToIslandMusic();
        sendNotification(C::RankCommand, Value::array(), C::RankCommand_hide);
        UserProxy::getInstance().visitorFriend(id, false);
    } else if (type == C::RankCommand_ISNotOpen) {
        // The screen closes from the message's callback, not at the moment the warning opens.
        UIWarnMsgPopup::show(kNotOpen, [](const std::string&) {
            // Leaving the ladder this way gives the island its own music back.
            backToIslandMusic();
            send(C::RankCommand, Value(), C::RankCommand_close);
        });
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

void CmdRankScene::fight(const Value& body) {
    const auto info = UserProxy::getInstance().dragRank;
    // Missing ladder data is treated like a missing team: both lead to the team screen and no
    // challenge is sent.
    if (!info || info->checkRankArmyNeedConfig()) {
        UIWarnMsgPopup::show(kNoTeam, [](const std::string&) { openTeam(); });
        return;
    }
    auto& proxy = FightProxy::getInstance();
    proxy._currentMode = FightProxy::onRank;
    // Worked out before the call and carried by the callback, so the amount charged fits the state
    // at the time of the challenge.
    const std::int32_t shortfall = info->cashShortfall(me::model::proxy::GameProxy::getInstance().params());
    proxy.rankFight(body[0].toString(), static_cast<std::int32_t>(body[1].toInt()),
                    [shortfall](const Value& reply) { fightAnswered(reply, shortfall); });
}

void CmdRankScene::fightAnswered(const Value& reply, std::int32_t shortfall) {
    const auto option = reply["option"].toInt();
    // Every answer pays the shortfall and counts the challenge, a moved ladder's too; the next
    // private state brings the server's own balance.
    auto& users = UserProxy::getInstance();
    // A shortfall of 20 changes "c" by -20; zero or less leaves the balance alone.
    if (shortfall > 0) users.changeUserInfo("c", -shortfall);
    if (option == 0) {
        // The ladder stays up until the answer is known, since a moved ladder or option 1
        // refreshes it; only option 0 replaces it with the battle.
        send(ConstCmdFightScene::NAME, Value::array({reply}), ConstCmdFightScene::FightSceneCommand_show);
        send(C::RankCommand, Value::array(), C::RankCommand_hide);
    } else if (option == -1) {
        // The refresh waits for the message's callback and passes through isOpen again, so it can
        // end in the closed warning instead.
        UIWarnMsgPopup::show(
            kMoved, [](const std::string&) { send(C::RankCommand, Value::array(), C::RankCommand_update); });
    } else if (option == 1) {
        send(C::RankCommand, Value::array(), C::RankCommand_update);
    }
    // Reached for any option, known or not. The count rises before the call below, so whatever
    // that reads from the user includes this challenge.
    users.user()->challengCountAdd += 1;
    me::model::proxy::ActivityProxy::getInstance().initSevenDatsHasOkID11();
}

}  // namespace me::controller::command::fight
