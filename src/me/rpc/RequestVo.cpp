/*
 * Builds the outgoing record from the fields set by the caller, the account fixed by stamp() and
 * the live player record. toValue() chooses between them; toJson() and toPlainObject() build on
 * it, so each call reads the server time again and can differ from the last.
 */
#include "me/rpc/RequestVo.h"

#include <cmath>

#include "ZumbraClientMobile.h"
#include "me/model/proxy/UserProxy.h"
#include "platform/data/Json.h"

namespace me::rpc {

using platform::data::Json;
using platform::data::Value;

// With a null session the stored oid_ and zoneid_ go unused, since toValue() tests session_ before
// it reads them.
void RequestVo::stamp(std::shared_ptr<const Session> session) {
    const auto& user = *me::model::proxy::UserProxy::getInstance().user();
    session_ = std::move(session);
    oid_ = user.openid;
    zoneid_ = user.zoneid;
}

Value RequestVo::toValue() const {
    const auto& user = *me::model::proxy::UserProxy::getInstance().user();
    // True only when a session is present, so the session_-> reads below cannot meet a null
    // pointer.
    const bool ended = session_ && session_->ended;
    const double ts = user.getNowServerTime();
    auto nullIfNil = [](const Value& v) { return v.isNil() ? Value::null() : v; };
    // Members appended in place: the keys are distinct, so no lookup index is built per record.
    Value o = Value::object();
    auto& m = o.asObject().members();
    m.reserve(15);
    m.emplace_back("ope", ope);
    m.emplace_back("cmd", cmd);
    m.emplace_back("paras", paras);
    m.emplace_back("tk", nullptr);
    m.emplace_back("uid", nullptr);
    m.emplace_back("userInfo", nullptr);
    m.emplace_back("tag", nullptr);
    m.emplace_back("tutorial", tutorial);
    m.emplace_back("oid", nullIfNil(session_ ? oid_ : user.openid));
    m.emplace_back("msgid", nullIfNil(ended ? session_->msgid : user.msgId));
    m.emplace_back("clientVer", ZumbraClientMobile::VERSION_GAME);
    m.emplace_back("SeverVersion", ZumbraClientMobile::SeverVersion);
    // JSON has no NaN or infinity, so such a time goes out as null.
    m.emplace_back("ts", std::isfinite(ts) ? Value(ts) : Value::null());
    m.emplace_back("zoneid", session_ ? zoneid_ : user.zoneid);
    m.emplace_back("sig", nullIfNil(ended ? session_->sig : user.sig));
    return o;
}

std::string RequestVo::toJson() const {
    return Json::stringify(toValue());
}

Value RequestVo::toPlainObject() const {
    return Json::parse(toJson());
}

}  // namespace me::rpc
