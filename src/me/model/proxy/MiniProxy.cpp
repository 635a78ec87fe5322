#include "me/model/proxy/MiniProxy.h"

namespace me::model::proxy {

using platform::data::Value;

MiniProxy& MiniProxy::getInstance() {
    static MiniProxy p;
    return p;
}

void MiniProxy::initGoldEggLevel(const Value& table) {
    goldEggLevelArr_.load(table);
}

}  // namespace me::model::proxy
