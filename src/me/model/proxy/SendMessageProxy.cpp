#include "me/model/proxy/SendMessageProxy.h"

namespace me::model::proxy {

using platform::data::Value;

SendMessageProxy& SendMessageProxy::getInstance() {
    static SendMessageProxy p;
    return p;
}

void SendMessageProxy::initSendMessage(const Value& table) {
    sendMessageArr_.load(table);
}

}  // namespace me::model::proxy
