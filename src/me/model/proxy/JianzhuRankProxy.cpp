/*
 * Fills the one shared instance from a configuration table and keeps the reward rows in id order.
 */
#include "me/model/proxy/JianzhuRankProxy.h"

namespace me::model::proxy {

using platform::data::Value;

JianzhuRankProxy& JianzhuRankProxy::getInstance() {
    static JianzhuRankProxy p;
    return p;
}

void JianzhuRankProxy::initReward(const Value& table) {
    rewardArr_.load(table, ConfigList<vo::JianzhuRankVo>::Order::ById, true);
}

}  // namespace me::model::proxy
