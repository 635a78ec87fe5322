#include "me/model/proxy/PlantRankRewardProxy.h"

#include "me/model/proxy/GameProxy.h"

namespace me::model::proxy {

using platform::data::Value;

PlantRankRewardProxy& PlantRankRewardProxy::getInstance() {
    static PlantRankRewardProxy p;
    return p;
}

void PlantRankRewardProxy::initReward(const Value& table) {
    rewardArr_.load(table, ConfigList<vo::PlantRankVo>::Order::ById, true);
}

void PlantRankRewardProxy::initActive(const Value& table) {
    const auto& p = GameProxy::getInstance().GlobalParam();
    activeArr_ = vo::ActivitiesCommonVo::periodsOf(table, p ? p->PlantMatch_Type : std::string());
}

}  // namespace me::model::proxy
