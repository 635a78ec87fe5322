/*
 * Flattens a table of head lists into the single list _headArr; the table's keys are dropped.
 */
#include "me/model/proxy/PlayerProxy.h"

#include "fw/utils/JSONUtil.h"

namespace me::model::proxy {

PlayerProxy& PlayerProxy::getInstance() {
    static PlayerProxy p;
    return p;
}

void PlayerProxy::initUserHeadInfo(const platform::data::Value& table) {
    _headArr.clear();
    // The old heads are already gone here, so a missing table leaves the list empty.
    if (!table.isObject()) return;
    for (const auto& [key, row] : table.asObject().members())
        for (auto& head : fw::utils::JSONUtil::toArray<vo::UserHead>(row))
            _headArr.push_back(std::move(head));
}

}  // namespace me::model::proxy
