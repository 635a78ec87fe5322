/*
 * Builds the record list from the config table and answers id lookups from it through findById; a
 * later init replaces the whole list, and before the first one it is empty.
 */
#include "me/model/proxy/SocialItemProxy.h"

#include "me/model/proxy/FindById.h"
#include "me/model/proxy/MessageProxy.h"

namespace me::model::proxy {

SocialItemProxy& SocialItemProxy::getInstance() {
    static SocialItemProxy p;
    return p;
}

void SocialItemProxy::initSocialItem(const platform::data::Value& table) {
    messageArr_ = MessageProxy::sortedRecords<vo::SocialItemVo>(table);
}

std::shared_ptr<const vo::SocialItemVo> SocialItemProxy::getSocialItemById(const std::string& id) const {
    return findById(messageArr_, id, "me.model.proxy::SocialItemProxy");
}

}  // namespace me::model::proxy
