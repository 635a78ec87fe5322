/*
 * Runs the client side of raids on other players: it keeps the player's raid state, checks whether
 * a target may be raided and sends the raid calls to the server. The state is filled by
 * initSneakInfo, gains an entry through onSneakInfoOtherPlayerSucceed and is read by checkRules.
 * checkIsMeetSneakQequirements feeds those rules with the live player, parameters and server time,
 * then turns a refusal into a notification or a popup. stolenFood reads the food won from a reply.
 */
#include "me/model/proxy/InteractProxy.h"

#include <algorithm>

#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "me/rpc/Mod_Interact.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"

namespace me::model::proxy {

using platform::data::Value;

namespace {

void call(const me::rpc::RequestDescriptor& d, Value args, InteractProxy::Callback onResult,
          InteractProxy::Callback onFailed) {
    // onFailed is copied into both failure slots, so a caller of this helper cannot tell the two
    // apart.
    ServiceProxy::instance().runCall(d, std::move(args), std::move(onResult), onFailed, onFailed);
}

}  // namespace

InteractProxy& InteractProxy::getInstance() {
    static InteractProxy p;
    return p;
}

void InteractProxy::initSneakInfo(const Value& info) {
    _sneakInfoModel = SneakInfoModel::from(info);
}

void InteractProxy::onSneakInfoOtherPlayerSucceed(const Value& reply) {
    const Value& user = reply["user"];
    // A missing field becomes empty text, so the entry holds all its keys whatever the reply
    // leaves out.
    auto text = [&](const char* key) { return user[key].isNil() ? Value("") : Value(user[key].toString()); };
    _sneakInfoModel.roblist.push(
        Value::object({{"name", text("name")},
                       {"img", text("profile_img")},
                       {"oid", text("oId")},
                       {"ts", Value(UserProxy::getInstance().user()->getNowServerTime())}}));
}

bool InteractProxy::checkRules(const Value& target, bool isCheckLevel, const vo::GlobalParams& params,
                               std::int32_t playerLevel, double now, std::string* warning,
                               bool* offer) const {
    auto refuse = [&](const char* text, bool buy) {
        if (warning) *warning = text;
        if (offer) *offer = buy;
        return false;
    };
    // Cleared first so that a pass leaves no text or offer from an earlier check.
    if (warning) warning->clear();
    if (offer) *offer = false;
    const auto& m = _sneakInfoModel;
    if (!params.GameBetaTest() && m.checkHasSneakIntoSomePlayer(target, now))
        return refuse(kRaidedToday, false);
    if (m.TodaySneakCount(now) >= m.sneakLimit) {
        // With 5 free raids and 3 that can be bought, a used-up limit of 6 still leads to an
        // offer; at 8 nothing more can be bought and the text is given instead.
        if (m.sneakLimit < params.SneakInto_CashAppendMaxCount + params.SneakInto_MaxCount_Free)
            return refuse("", true);
        return refuse(kNoneLeft, false);
    }
    // A gap of 5 passes and 6 does not: a level 30 player may raid level 25 but not 24.
    if (isCheckLevel && playerLevel - target["level"].toInt() > 5) return refuse(kTooLow, false);
    return true;
}

bool InteractProxy::checkIsMeetSneakQequirements(const Value& target, bool isCheckLevel, bool isAlert) {
    const auto& user = *UserProxy::getInstance().user();
    std::string warning;
    bool offer = false;
    if (checkRules(target, isCheckLevel, GameProxy::getInstance().params(), user.level,
                   user.getNowServerTime(), &warning, &offer))
        return true;
    // An offer comes with empty text and is sent whatever isAlert says; isAlert only silences the
    // popup.
    if (offer)
        sendNotification("SneakSceneCommand", Value(), "SneakSceneCommand_BuySneakCount");
    else if (isAlert && !warning.empty())
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(warning);
    return false;
}

void InteractProxy::SneakIntoSceneMainInfo(Callback onResult) {
    call(rpc::Mod_Interact::interact_SneakInto_main, Value::array(), std::move(onResult), {});
}

void InteractProxy::SneakIntoRefreshPlayerList(Callback onResult) {
    call(rpc::Mod_Interact::interact_SneakInto_refreshPlayerList, Value::array(), std::move(onResult), {});
}

void InteractProxy::SneakInto_updateSneakArmy(const Value& army, Callback onResult, Callback onFailed) {
    call(rpc::Mod_Interact::interact_SneakInto_updateSneakArmy, Value::array({army}), std::move(onResult),
         std::move(onFailed));
}

void InteractProxy::SneakInto_updateGuardArmy(const Value& army, Callback onResult, Callback onFailed) {
    call(rpc::Mod_Interact::interact_SneakInto_updateGuardArmy, Value::array({army}), std::move(onResult),
         std::move(onFailed));
}

void InteractProxy::SneakIntoTargetHome(const std::string& openid, Callback onResult, Callback onError,
                                        Callback onFail) {
    // Goes past the call helper because the error and failure handlers are kept apart here.
    ServiceProxy::instance().runCall(rpc::Mod_Interact::interact_SneakInto_sneakInto,
                                     Value::array({Value(openid)}), std::move(onResult), std::move(onError),
                                     std::move(onFail));
}

void InteractProxy::SneakIntoTargetHomeStealFood(const std::string& openid, const std::string& farmIndex,
                                                 Callback onResult, Callback onFailed) {
    call(rpc::Mod_Interact::interact_SneakInto_stealfood, Value::array({openid, farmIndex}),
         std::move(onResult), std::move(onFailed));
}

void InteractProxy::BuySneakCount(Callback onResult, Callback onFailed) {
    call(rpc::Mod_Interact::interact_SneakInto_buySneakCount, Value::array(), std::move(onResult),
         std::move(onFailed));
}

void InteractProxy::BuyArmyCount(Callback onResult, Callback onFailed) {
    call(rpc::Mod_Interact::interact_SneakInto_buyArmyCount, Value::array(), std::move(onResult),
         std::move(onFailed));
}

void InteractProxy::SneakPkFight(const std::string& openid, Callback onResult, Callback onFailed) {
    call(rpc::Mod_Interact::interact_SneakInto_normalFight, Value::array({Value(openid)}),
         std::move(onResult), std::move(onFailed));
}

std::int64_t InteractProxy::stolenFood(const Value& reply) {
    if (!reply.isObject()) return 0;
    const std::string type = reply["type"].toString();
    if (type == "nofarm") return 0;
    if (type == "fight") {
        const Value& logic = reply["fightLogic"];
        if (!FightProxy::isWin(logic["result"])) return 0;
        // The reply's own number wins when the key is there, even at 0; the one inside fightLogic
        // is read only when it is absent.
        const Value& num = reply.has("stealFoodNum") ? reply["stealFoodNum"] : logic["stealFoodNum"];
        return std::max<std::int64_t>(0, num.toInt());
    }
    // Any other type counts its food directly, with a negative number held at 0: 40 gives 40, -3
    // gives 0.
    return std::max<std::int64_t>(0, reply["food"].toInt());
}

void InteractProxy::endRaid() {
    // Drops only the target; the raid model stays, as its limit and list still apply to the next
    // raid.
    targetHomeSneakinfo = Value::object();
}

void InteractProxy::resetForLogout() {
    // Replaced along with the target so that the next login does not start from this player's raid
    // state.
    _sneakInfoModel = SneakInfoModel();
    targetHomeSneakinfo = Value::object();
}

}  // namespace me::model::proxy
