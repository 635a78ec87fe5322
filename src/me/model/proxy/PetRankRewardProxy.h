#pragma once
// The breeding rank: its reward bands and its contest periods.

#include <memory>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/ActivitiesCommonVo.h"
#include "me/model/vo/PetRankVo.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class PetRankRewardProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "PetRankRewardProxy";
    static PetRankRewardProxy& getInstance();

    void initReward(const platform::data::Value& table);  // The lowest band is left out.
    const ConfigList<vo::PetRankVo>::List& rewardArr() const { return rewardArr_.list(); }
    // The periods of table activeCommon whose type is the global parameter BreedMatch_Type, by start.
    void initActive(const platform::data::Value& table);
    const std::vector<std::shared_ptr<vo::ActivitiesCommonVo>>& activeArr() const { return activeArr_; }
    // Whether a breeding contest runs at the server time: strictly between a period's start and end.
    bool inContest(double serverSeconds) const;

  private:
    PetRankRewardProxy() : ProxyBase(NAME) {}
    ConfigList<vo::PetRankVo> rewardArr_;
    std::vector<std::shared_ptr<vo::ActivitiesCommonVo>> activeArr_;
};

}  // namespace me::model::proxy
