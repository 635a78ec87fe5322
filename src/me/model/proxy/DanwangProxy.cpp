#include "me/model/proxy/DanwangProxy.h"

#include "me/model/proxy/GameProxy.h"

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

}  // namespace me::model::proxy
