/*
 * Copies one table row into typed fields, going to the raw row for content alone, where a null
 * must stay distinct from a text.
 */
#include "me/module/fight/config/TriggerGuideConfig.h"

namespace me::module::fight::config {

void TriggerGuideConfig::init() {
    id = getInt("id");
    posID = getInt("posID");
    heroPosID = getInt("heroPosID");
    guideBtnShow = getBool("guideBtnShow");
    guideBtnContent = getStr("guideBtnContent");
    title = getStr("title");
    const auto& row = getDic();
    if (row.isObject() && row.has("content") && row["content"].isNil())
        content.reset();
    else
        content = getStr("content");
}

}  // namespace me::module::fight::config
