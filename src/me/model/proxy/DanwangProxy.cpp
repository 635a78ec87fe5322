/*
 * Holds two configuration tables, the reward bands and the contest periods, and sends four calls
 * without arguments through ServiceProxy. The periods are chosen by a type name from the global
 * parameters, so GameProxy has to be loaded before initActive; runningAt then searches what
 * initActive stored. Replies are not kept here, they go to the callback alone.
 */
#include "me/model/proxy/DanwangProxy.h"

#include "me/model/proxy/GameProxy.h"
#include "me/rpc/Mod_DanwangRank.h"

namespace me::model::proxy {

using platform::data::Value;

DanwangProxy& DanwangProxy::getInstance() {
    static DanwangProxy p;
    return p;
}

void DanwangProxy::initReward(const Value& table) {
    rewardArr_.load(table, ConfigList<vo::DanwangRankVo>::Order::ById, true);
}

void DanwangProxy::initActive(const Value& table) {
    const auto& p = GameProxy::getInstance().GlobalParam();
    activeArr_ = vo::ActivitiesCommonVo::periodsOf(table, p ? p->MedicineMatch_Type : std::string());
}

std::shared_ptr<vo::ActivitiesCommonVo> DanwangProxy::runningAt(double serverTime) const {
    // With periods 100 to 200 and 150 to 300, time 160 gives the first, 200 the second and 100
    // none.
    for (const auto& p : activeArr_)
        if (p && serverTime > p->startTs && serverTime < p->endTs) return p;
    return nullptr;
}

void DanwangProxy::rankArr(Callback initRank) {
    ServiceProxy::instance().runCall(rpc::Mod_DanwangRank::active_danwangrank, Value::array(),
                                     std::move(initRank));
}

void DanwangProxy::lastRankArr(Callback callback) {
    ServiceProxy::instance().runCall(rpc::Mod_DanwangRank::active_danwangranklast, Value::array(),
                                     std::move(callback));
}

void DanwangProxy::lijieRankArr(Callback callback) {
    ServiceProxy::instance().runCall(rpc::Mod_DanwangRank::active_danwangrankevery, Value::array(),
                                     std::move(callback));
}

void DanwangProxy::getScore(Callback callback) {
    ServiceProxy::instance().runCall(rpc::Mod_DanwangRank::active_userDanWangScore, Value::array(),
                                     std::move(callback));
}

}  // namespace me::model::proxy
