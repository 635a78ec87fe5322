/*
 * Turns the config table into a list of records and hands it to findById for lookups; each init
 * replaces the list, which is empty until the first one.
 */
#include "me/model/proxy/StoryShareProxy.h"

#include "me/model/proxy/FindById.h"
#include "me/model/proxy/MessageProxy.h"

namespace me::model::proxy {

StoryShareProxy& StoryShareProxy::getInstance() {
    static StoryShareProxy p;
    return p;
}

void StoryShareProxy::initStoryShare(const platform::data::Value& table) {
    StoryShareArr_ = MessageProxy::sortedRecords<vo::StoryShareVo>(table);
}

std::shared_ptr<const vo::StoryShareVo> StoryShareProxy::getStoryShareById(const std::string& id) const {
    return findById(StoryShareArr_, id, "me.model.proxy::StoryShareProxy");
}

}  // namespace me::model::proxy
