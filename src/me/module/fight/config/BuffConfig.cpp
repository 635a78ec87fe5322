/*
 * Fills a buff record from its table entry through the typed getters, which can read the entry
 * only while init() runs.
 */
#include "me/module/fight/config/BuffConfig.h"

#include "URI.h"

namespace me::module::fight::config {

void BuffConfig::init() {
    id = getInt("id");
    type = getInt("type");
    actType.readConfig(getStr("actType"));
    isStop = getBool("isStop");
    isFrozen = getBool("isFrozen");
    keepCount = getInt("keepCount");
    const std::string i = getStr("icon");
    // The path is built only for a named icon, so an empty `icon` keeps meaning that there is
    // none.
    icon = i.empty() ? i : URI::buffIconUrl() + i + ".png";
    bodyEffect = getStr("bodyEffect");
    armatureName = getStr("armatureName");
    actionName = getStr("actionName");
}

}  // namespace me::module::fight::config
