/*
 * Loads the breeding rank's reward rows and contest periods, then tests server times against those
 * periods. initActive reads the global parameters from GameProxy, so they have to be in place
 * before it runs.
 */
#include "me/model/proxy/PetRankRewardProxy.h"

#include "me/model/proxy/GameProxy.h"

namespace me::model::proxy {

using platform::data::Value;

PetRankRewardProxy& PetRankRewardProxy::getInstance() {
    static PetRankRewardProxy p;
    return p;
}

void PetRankRewardProxy::initReward(const Value& table) {
    rewardArr_.load(table, ConfigList<vo::PetRankVo>::Order::ById, true);
}

void PetRankRewardProxy::initActive(const Value& table) {
    const auto& p = GameProxy::getInstance().GlobalParam();
    activeArr_ = vo::ActivitiesCommonVo::periodsOf(table, p ? p->BreedMatch_Type : std::string());
}

bool PetRankRewardProxy::inContest(double serverSeconds) const {
    // For a period from 100 to 200, 101 and 199 are inside, 100 and 200 are not.
    for (const auto& a : activeArr_)
        if (a && a->startTs < serverSeconds && serverSeconds < a->endTs) return true;
    return false;
}

}  // namespace me::model::proxy
