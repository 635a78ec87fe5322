#include "me/model/proxy/InteractProxy.h"

#include <algorithm>
#include <cmath>

#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/rpc/Mod_Interact.h"
#include "platform/runtime/DeviceClock.h"

namespace me::model::proxy {

using platform::data::Value;

InteractProxy& InteractProxy::getInstance() {
    static InteractProxy p;
    return p;
}

void InteractProxy::initSneakInfo(const Value& info) {
    _sneakInfoModel = SneakInfoModel();
    if (!info.isObject()) return;
    _sneakInfoModel.stealCount = static_cast<std::int32_t>(info["stealCount"].toInt());
    if (info["sneakLimit"].isNumber())
        _sneakInfoModel.sneakLimit =
            static_cast<std::int32_t>(std::clamp<std::int64_t>(info["sneakLimit"].toInt(), 0, 100000));
    if (info["todayRaided"].isArray()) _sneakInfoModel.todayRaided = info["todayRaided"];
}

std::int32_t InteractProxy::SneakInfoModel::TodaySneakCount() const {
    const double now = UserProxy::getInstance().user()->getNowServerTime();
    if (!std::isfinite(now) || !todayRaided.isArray()) return 0;
    const std::int64_t offset = platform::runtime::DeviceClock::utcOffsetSeconds();
    const std::int64_t local = static_cast<std::int64_t>(std::floor(now)) + offset;
    const std::int64_t midnight = local - ((local % 86400) + 86400) % 86400 - offset;
    std::int32_t count = 0;
    for (const auto& r : todayRaided.asArray())
        if (r["ts"].toNumber() >= static_cast<double>(midnight)) ++count;
    return count;
}

void InteractProxy::SneakIntoTargetHomeStealFood(const std::string& openid, const std::string& farmIndex,
                                                 Callback onResult, Callback onFailed) {
    ServiceProxy::instance().runCall(rpc::Mod_Interact::interact_SneakInto_stealfood,
                                     Value::array({openid, farmIndex}), std::move(onResult), onFailed,
                                     onFailed);
}

void InteractProxy::SneakIntoTargetHome(const std::string& openid, Callback onResult, Callback onError,
                                        Callback onFail) {
    ServiceProxy::instance().runCall(rpc::Mod_Interact::interact_SneakInto_sneakInto,
                                     Value::array({Value(openid)}), std::move(onResult), std::move(onError),
                                     std::move(onFail));
}

void InteractProxy::onSneakInfoOtherPlayerSucceed(const Value& reply) {
    const Value& user = reply["user"];
    auto text = [&](const char* key) { return user[key].isNil() ? Value("") : Value(user[key].toString()); };
    _sneakInfoModel.todayRaided.asArray().push_back(
        Value::object({{"name", text("name")},
                       {"img", text("profile_img")},
                       {"oid", text("oId")},
                       {"ts", Value(UserProxy::getInstance().user()->getNowServerTime())}}));
}

void InteractProxy::resetForLogout() {
    _sneakInfoModel = SneakInfoModel();
    targetHomeSneakinfo = Value::object();
}

}  // namespace me::model::proxy
