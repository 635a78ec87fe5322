/*
 * Keeps the planting contest's reward rows and periods and sends its three ranking calls. The
 * calls store nothing here, so a caller that needs a ranking later must keep the reply. Global
 * parameters must be loaded before initActive, which picks the periods by them.
 */
#include "me/model/proxy/PlantRankRewardProxy.h"

#include "me/model/proxy/GameProxy.h"
#include "me/rpc/Mod_PlantRank.h"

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
    // The type is read once, at this point; a later change of PlantMatch_Type has no effect until
    // initActive runs again.
    activeArr_ = vo::ActivitiesCommonVo::periodsOf(table, p ? p->PlantMatch_Type : std::string());
}

std::shared_ptr<vo::ActivitiesCommonVo> PlantRankRewardProxy::runningAt(double serverTime) const {
    // Should periods overlap, the earlier start wins: with 100 to 300 and 200 to 400, time 250
    // gives the first.
    for (const auto& p : activeArr_)
        if (p && serverTime > p->startTs && serverTime < p->endTs) return p;
    return nullptr;
}

void PlantRankRewardProxy::rankArr(Callback initData) {
    ServiceProxy::instance().runCall(rpc::Mod_PlantRank::active_plantrank, Value::array(),
                                     std::move(initData));
}

void PlantRankRewardProxy::lastRankArr(Callback fillPanel) {
    ServiceProxy::instance().runCall(rpc::Mod_PlantRank::active_plantranklast, Value::array(),
                                     std::move(fillPanel));
}

void PlantRankRewardProxy::lijieRankArr(Callback fillPanel) {
    ServiceProxy::instance().runCall(rpc::Mod_PlantRank::active_plantrankevery, Value::array(),
                                     std::move(fillPanel));
}

}  // namespace me::model::proxy
