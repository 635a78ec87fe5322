/*
 * Creates the single arena gate proxy on first use and hands the configuration table to its list.
 */
#include "me/model/proxy/ArenasGateProxy.h"

namespace me::model::proxy {

using platform::data::Value;

ArenasGateProxy& ArenasGateProxy::getInstance() {
    static ArenasGateProxy p;
    return p;
}

void ArenasGateProxy::initArenasGate(const Value& table) {
    arenasGateArr_.load(table);
}

}  // namespace me::model::proxy
