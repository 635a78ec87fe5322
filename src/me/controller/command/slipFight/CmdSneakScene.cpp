/*
 * Runs the requests of the sneak target list: the notification's type picks a branch, which opens
 * or closes the panel, asks the server, or leaves for another player's home. Replies for the main
 * information, the refresh and the purchase first update the shared proxies, then send
 * SneakSceneCommand again with a callBack type, and execute passes that on under the type as its
 * own name. The callbacks capture plain values and no command object, and reach the proxies
 * through getInstance. The state they share is InteractProxy's _sneakInfoModel.
 */
#include "me/controller/command/slipFight/CmdSneakScene.h"

#include "App.h"
#include "ZumbraClientMobile.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/constant/ConfigTeamType.h"
#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/controller/command/slipFight/ConstCmdSneakScene.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/InteractProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::slipFight {

using C = ConstCmdSneakScene;
using me::model::proxy::FightProxy;
using me::model::proxy::InteractProxy;
using me::model::proxy::UserProxy;
using me::view::panel::alert::useAlert::UIQuerryMsgPopup;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using platform::data::Value;

namespace {

// Goes through the current facade instead of the command's own sendNotification, so popup and
// reply callbacks can use it without holding the command. With no current facade the notification
// is dropped.
void hub(const char* name, Value body, const char* type) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, std::move(body), type);
}

const me::model::vo::GlobalParams& params() {
    return me::model::proxy::GameProxy::getInstance().params();
}

// An empty text stands for "no target": a value that is no object, or one whose oid is nil, gives
// it, and sneak, visit and fight return early on it.
std::string oidOf(const Value& target) {
    return target.isObject() && !target["oid"].isNil() ? target["oid"].toString() : std::string();
}

// [target] or [mode, target]: the record is the last entry.
Value targetOf(const Value& body) {
    // The size test keeps size - 1 from running below zero. For [mode, target] the size is 2 and
    // entry 1 is taken; for [target] it is entry 0.
    return body.isArray() && body.size() > 0 ? body[body.size() - 1] : Value();
}

}  // namespace

std::string CmdSneakScene::refreshQuestion(std::int32_t cost) {
    return "是否要花费" + std::to_string(cost) + "钻石，换一批？";
}

// The last two numbers form a fraction, so 2 bought out of 5 ends the question with 2/5.
std::string CmdSneakScene::buyQuestion(std::int32_t price, std::int32_t bought, std::int32_t buyable) {
    return "是否花费 " + std::to_string(price) + " 钻石购买1次潜入次数?今日已购买次数" +
           std::to_string(bought) + "/" + std::to_string(buyable);
}

void CmdSneakScene::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    if (type == C::SneakSceneCommand_show) {
        // The base class sends the body on under the show type as the notification name, after the
        // mediator that should hear it is registered.
        showPanel(C::SneakSceneCommand_show, body);
    } else if (type == C::SneakSceneCommand_hide || type == C::SneakIntoOtherPlayerSceneCommand_close) {
        // Close and hide end the same way: both go out under the hide name, so listeners need to
        // know just that one.
        hidePanel(C::SneakSceneCommand_hide, body);
    } else if (type == C::SneakSceneCommand_requestMainInfo) {
        requestMainInfo();
    } else if (type == C::SneakSceneCommand_refresh) {
        refresh();
    } else if (type == C::SneakSceneCommand_BuySneakCount) {
        buySneakCount();
    } else if (type == C::SneakSceneCommand_sneak) {
        sneak(targetOf(body));
    } else if (type == C::SneakSceneCommand_visit) {
        visit(targetOf(body));
    } else if (type == C::SneakSceneCommand_fight) {
        fight(targetOf(body));
    } else if (type == C::SneakSceneCommand_configAttackTeam) {
        // The body is a pair: a key naming the attack team, then the current army converted by
        // armyValue.
        const auto& team = InteractProxy::getInstance()._sneakInfoModel.sneakarmy;
        sendNotification(
            "InteractConfigFightTeamCommand",
            Value::array({Value("interactAttackTeam"), InteractProxy::SneakInfoModel::armyValue(team)}),
            "InteractConfigFightTeamCommand_show");
    } else if (type == C::SneakSceneCommand_requestMainInfo_callBack ||
               type == C::SneakIntoOtherPlayerSceneCommand_refresh_callBack ||
               type == C::SneakSceneCommand_BuySneakCount_callBack) {
        // A reply's type becomes the notification name here. Because the name differs from
        // SneakSceneCommand, passing it on does not lead back into this branch.
        sendNotification(type, body);
    }
}

void CmdSneakScene::requestMainInfo() {
    InteractProxy::getInstance().SneakIntoSceneMainInfo([](const Value& reply) {
        // The model is filled before the notification goes out, so a listener that reads the proxy
        // finds the new state.
        InteractProxy::getInstance().initSneakInfo(reply);
        hub(C::SneakSceneCommand, Value(), C::SneakSceneCommand_requestMainInfo_callBack);
    });
}

void CmdSneakScene::refresh() {
    // The cost is read once and captured, so the amount in the question, in the balance check and
    // in the deduction is the same even if the parameters change while the popup is open.
    const std::int32_t cost = params().SneakInto_RefreshPlayers_CashNum;
    UIQuerryMsgPopup::show(refreshQuestion(cost), [cost](const std::string& button) {
        if (button != UIQuerryMsgPopup::okBtn) return;
        if (!me::model::proxy::PayProxy::getInstance().checkUser(0, cost)) return;
        InteractProxy::getInstance().SneakIntoRefreshPlayerList([cost](const Value& reply) {
            // The reply may be the list itself or an object holding it under playerlist. Any other
            // shape counts as an empty list, and the cost is still deducted because the reply
            // arrived.
            const Value list = reply.isArray()                                     ? reply
                               : reply.isObject() && reply["playerlist"].isArray() ? reply["playerlist"]
                                                                                   : Value::array();
            UserProxy::getInstance().changeUserInfo("c", -static_cast<double>(cost));
            InteractProxy::getInstance()._sneakInfoModel.playerlist = list;
            // The list is wrapped in a one-entry array, so a listener finds it at index 0 and not
            // spread over the body.
            hub(C::SneakSceneCommand, Value::array({list}),
                C::SneakIntoOtherPlayerSceneCommand_refresh_callBack);
        });
    });
}

void CmdSneakScene::buySneakCount() {
    const auto& m = InteractProxy::getInstance()._sneakInfoModel;
    const auto& p = params();
    // The daily cap comes first, then the balance, then the question, so a player who cannot buy
    // is not asked to confirm.
    if (!m.checkTodayCouldBuyAppendSneak(p)) {
        UIWarnMsgPopup::show(kBuyCapped);
        return;
    }
    const std::int32_t price = m.buyAppendSneakCostCash(p);
    if (!me::model::proxy::PayProxy::getInstance().checkUser(0, price)) return;
    // The number already bought is derived from the limit: with 5 free sneaks and a limit of 7, 2
    // were bought today. This holds because each purchase raises sneakLimit by one in the reply
    // below.
    const std::string question =
        buyQuestion(price, m.sneakLimit - p.SneakInto_MaxCount_Free, p.SneakInto_CashAppendMaxCount);
    UIQuerryMsgPopup::show(question, [price](const std::string& button) {
        if (button != UIQuerryMsgPopup::okBtn) return;
        InteractProxy::getInstance().BuySneakCount([price](const Value&) {
            UserProxy::getInstance().changeUserInfo("c", -static_cast<double>(price));
            ++InteractProxy::getInstance()._sneakInfoModel.sneakLimit;
            hub(C::SneakSceneCommand, Value(), C::SneakSceneCommand_BuySneakCount_callBack);
        });
    });
}

void CmdSneakScene::leaveList() {
    // The hide goes through the command's own notification, so the mediator is removed by the
    // normal hide branch. The old music is stopped before the main music starts.
    sendNotification(C::SneakSceneCommand, Value(), C::SneakSceneCommand_hide);
    fw::utils::morv::AudioPlayer::getInstance().stopBGM();
    ZumbraClientMobile::playMainBGM();
}

void CmdSneakScene::sneak(const Value& target) {
    const std::string oid = oidOf(target);
    // Both checks run before leaveList, so a target that fails the raid rules leaves the list and
    // its music as they were.
    if (oid.empty() || !InteractProxy::getInstance().checkIsMeetSneakQequirements(target, false)) return;
    leaveList();
    UserProxy::getInstance().sneakIntoOtherHome(oid, false);
}

void CmdSneakScene::visit(const Value& target) {
    const std::string oid = oidOf(target);
    if (oid.empty()) return;
    leaveList();
    UserProxy::getInstance().visitorFriend(oid, false);
}

void CmdSneakScene::fight(const Value& target) {
    const std::string oid = oidOf(target);
    if (oid.empty()) return;
    auto& fightProxy = FightProxy::getInstance();
    // Without a team no request is sent. The popup's callback opens the team selection whichever
    // button was pressed, since it ignores the button text.
    if (!fightProxy.checkFightDragonArr()) {
        UIWarnMsgPopup::show(kNoTeam, [](const std::string&) {
            hub("FightSelectDragonCommand1",
                Value::array({Value(me::constant::ConfigTeamType::NormalConfig)}),
                "FightSelectDragonCommand1_show");
        });
        return;
    }
    // The mode goes with the call: a refused fight leaves the list open for another try.
    fightProxy._currentMode = FightProxy::onSneak_NormalFight;
    InteractProxy::getInstance().SneakPkFight(oid, [](const Value& reply) {
        // The list is hidden before the battle scene is shown. The scene receives the server's
        // reply as the single entry of its body.
        hub(C::SneakSceneCommand, Value(), C::SneakSceneCommand_hide);
        using F = me::controller::command::fight::ConstCmdFightScene;
        hub(F::NAME, Value::array({reply}), F::FightSceneCommand_show);
    });
}

}  // namespace me::controller::command::slipFight
