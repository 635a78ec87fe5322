/*
 * Loads the message templates once into a sorted list and finds them by their own id or by item
 * id. The two item lookups share byItemId and differ only in the kind they ask for.
 */
#include "me/model/proxy/SendMessageProxy.h"

#include "App.h"

namespace me::model::proxy {

using platform::data::Value;

SendMessageProxy& SendMessageProxy::getInstance() {
    static SendMessageProxy p;
    return p;
}

void SendMessageProxy::initSendMessage(const Value& table) {
    sendMessageArr_.load(table);
}

std::shared_ptr<const vo::SendMessageVo> SendMessageProxy::getSendMessageById(const std::string& id) const {
    return sendMessageArr_.byId(id, NAME);
}

std::shared_ptr<const vo::SendMessageVo> SendMessageProxy::byItemId(const std::string& itemId,
                                                                    const char* kind) const {
    // The first match wins; as the list is sorted by id, that is the earliest template when
    // several fit.
    for (const auto& m : sendMessageArr_.list())
        if (m->gameitemid == itemId && m->isreturn == kind) return m;
    App::log().error(NAME, "没有找到的目标,目标itemId：" + itemId);
    return nullptr;
}

std::shared_ptr<const vo::SendMessageVo> SendMessageProxy::getSendGiftMessageByItemId(
    const std::string& itemId) const {
    // Kind "2" in isreturn marks a gift template, "1" an egg message.
    return byItemId(itemId, "2");
}

std::shared_ptr<const vo::SendMessageVo> SendMessageProxy::getSendEggMessageByItemId(
    const std::string& itemId) const {
    return byItemId(itemId, "1");
}

}  // namespace me::model::proxy
