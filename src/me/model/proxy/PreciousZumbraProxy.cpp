/*
 * Keeps one shared proxy, built on first use, and fills its exchange list from a configuration
 * table.
 */
#include "me/model/proxy/PreciousZumbraProxy.h"

namespace me::model::proxy {

using platform::data::Value;

PreciousZumbraProxy& PreciousZumbraProxy::getInstance() {
    static PreciousZumbraProxy p;
    return p;
}

void PreciousZumbraProxy::initPreciousZumbra(const Value& table) {
    preciousZumbraArr_.load(table);
}

}  // namespace me::model::proxy
