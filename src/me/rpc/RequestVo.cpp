#include "me/rpc/RequestVo.h"

#include <cmath>

#include "ZumbraClientMobile.h"
#include "me/model/proxy/UserProxy.h"
#include "platform/data/Json.h"

namespace me::rpc {

using platform::data::Json;
using platform::data::Value;

Value RequestVo::toValue() const {
    const auto& user = *me::model::proxy::UserProxy::getInstance().user();
    const double ts = user.getNowServerTime();
    auto nullIfNil = [](const Value& v) { return v.isNil() ? Value::null() : v; };
    return Value::object({{"ope", ope},
                          {"cmd", cmd},
                          {"paras", paras},
                          {"tk", nullptr},
                          {"uid", nullptr},
                          {"userInfo", nullptr},
                          {"tag", nullptr},
                          {"tutorial", tutorial},
                          {"oid", nullIfNil(user.openid)},
                          {"msgid", nullIfNil(user.msgId)},
                          {"clientVer", ZumbraClientMobile::VERSION_GAME},
                          {"SeverVersion", ZumbraClientMobile::SeverVersion},
                          {"ts", std::isfinite(ts) ? Value(ts) : Value::null()},
                          {"zoneid", user.zoneid},
                          {"sig", nullIfNil(user.sig)}});
}

std::string RequestVo::toJson() const {
    return Json::stringify(toValue());
}

Value RequestVo::toPlainObject() const {
    return Json::parse(toJson());
}

}  // namespace me::rpc
