#include "me/model/proxy/InteractProxy.h"

#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/rpc/Mod_Interact.h"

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
    if (info["todayRaided"].isArray()) _sneakInfoModel.todayRaided = info["todayRaided"];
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
