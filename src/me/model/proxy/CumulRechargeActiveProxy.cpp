/*
 * Fetches the two recharge rebate states through ActivityProxy and resolves the open cumulative
 * gift against the loaded rows. Each reply replaces its stored state before the callback runs, so
 * a callback can already read the new sum or open gift. Finding that gift needs both the table and
 * a cumulative reply.
 */
#include "me/model/proxy/CumulRechargeActiveProxy.h"

#include "App.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"

namespace me::model::proxy {

using platform::data::Value;

CumulRechargeActiveProxy& CumulRechargeActiveProxy::getInstance() {
    static CumulRechargeActiveProxy p;
    return p;
}

void CumulRechargeActiveProxy::initRechargeActive(const Value& table) {
    rechargeActiveArr_.load(table);
}

std::shared_ptr<const vo::RechargeActiveVo> CumulRechargeActiveProxy::getActiveInfoById(
    const std::string& id) const {
    for (const auto& r : rechargeActiveArr_.list())
        if (r->id == id) return r;
    App::log().error(NAME, kNoRow + id);
    return nullptr;
}

void CumulRechargeActiveProxy::requestRechargeMainInfo(std::function<void()> done) {
    ActivityProxy::getInstance().getRechargeGiftMain([this, done](const Value& result) {
        // Lists and objects inside a Value are shared by reference, so the stored state and the
        // player each take their own clone.
        main_ = result.clone();
        // Without this field, or with no user present, the player's earlier claimed list stays,
        // although main_ already holds the new reply.
        if (result.isObject() && result.has("costRewardGettedArr"))
            if (auto& user = UserProxy::getInstance().user())
                user->costRewardGetted = result["costRewardGettedArr"].clone();
        if (done) done();
    });
}

void CumulRechargeActiveProxy::requestDailyRechargeMainInfo(std::function<void()> done) {
    ActivityProxy::getInstance().getDailyRechargeGiftMain([this, done](const Value& result) {
        daily_ = result.clone();
        if (result.isObject() && result.has("dailyRechargeGift"))
            if (auto& user = UserProxy::getInstance().user())
                user->dailyRechargeGift = result["dailyRechargeGift"].clone();
        if (done) done();
    });
}

std::int32_t CumulRechargeActiveProxy::CurrSumCost() const {
    return main_.isObject() && main_.has("sumCost") ? static_cast<std::int32_t>(main_["sumCost"].toInt()) : 0;
}

std::shared_ptr<const vo::RechargeActiveVo> CumulRechargeActiveProxy::CurrOpenRechargeGiftInfo() const {
    if (!main_.isObject() || !main_.has("openId")) return nullptr;
    const Value& open = main_["openId"];
    // An openId of nil, "0" or empty text ends here, before getActiveInfoById would log an error
    // for it.
    if (open.isNil() || open.toString() == "0" || open.toString().empty()) return nullptr;
    return getActiveInfoById(open.toString());
}

void CumulRechargeActiveProxy::resetLoginState() {
    main_ = Value();
    daily_ = Value();
}

}  // namespace me::model::proxy
