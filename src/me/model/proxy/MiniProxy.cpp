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

void MiniProxy::changeMiniGameUserInfo(const std::string& type, std::int32_t count) {
    sendNotification("ZamutongCommand", Value::array({Value(type), Value(count)}),
                     "ZamutongCommand_afterBuyHammer");
}

}  // namespace me::model::proxy
