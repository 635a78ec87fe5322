/*
 * Answers a text lookup in three steps: the configured rows, then the built-in texts, then a
 * record with only its id set.
 */
#include "me/model/proxy/MessageProxy.h"

#include "App.h"
#include "me/model/proxy/RemainderIdConst.h"

namespace me::model::proxy {

MessageProxy& MessageProxy::getInstance() {
    static MessageProxy p;
    return p;
}

void MessageProxy::initMessage(const platform::data::Value& table) {
    messageArr_ = sortedRecords<vo::MessageVo>(table);
}

std::shared_ptr<const vo::MessageVo> MessageProxy::getMessageById(const std::string& id) const {
    for (const auto& m : messageArr_)
        if (m->id == id) return m;
    // Built anew on each miss and not added to messageArr_. A configured row wins even when its
    // content is empty.
    auto vo = std::make_shared<vo::MessageVo>();
    vo->id = id;
    for (const auto& [builtInId, text] : RemainderIdConst::builtInTexts()) {
        if (builtInId == id) {
            vo->content = text;
            return vo;
        }
    }
    App::log().debug("me.model.proxy::MessageProxy", "没有找到的目标,目标id：" + id);
    return vo;
}

}  // namespace me::model::proxy
