#include "me/model/proxy/CumulRechargeActiveProxy.h"

namespace me::model::proxy {

using platform::data::Value;

CumulRechargeActiveProxy& CumulRechargeActiveProxy::getInstance() {
    static CumulRechargeActiveProxy p;
    return p;
}

void CumulRechargeActiveProxy::initRechargeActive(const Value& table) {
    rechargeActiveArr_.load(table);
}

}  // namespace me::model::proxy
