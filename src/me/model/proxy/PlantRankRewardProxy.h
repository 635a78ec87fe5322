#pragma once
// The planting contest: its reward bands and its contest periods, and its three server calls
// (the ranking, the last contest's kings, the king of every past term). Each reply reaches the
// callback unchanged; a refused or failed call is handled centrally and never reaches it.

#include <memory>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/vo/ActivitiesCommonVo.h"
#include "me/model/vo/PlantRankVo.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class PlantRankRewardProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "PlantRankRewardProxy";
    static PlantRankRewardProxy& getInstance();

    void initReward(const platform::data::Value& table);  // The lowest band is left out.
    const ConfigList<vo::PlantRankVo>::List& rewardArr() const { return rewardArr_.list(); }
    // The periods of table activeCommon whose type is the global parameter PlantMatch_Type, by start.
    void initActive(const platform::data::Value& table);
    const std::vector<std::shared_ptr<vo::ActivitiesCommonVo>>& activeArr() const { return activeArr_; }
    // The first period, by start, that runs at the time (strictly between start and end); none.
    std::shared_ptr<vo::ActivitiesCommonVo> runningAt(double serverTime) const;

    using Callback = ServiceProxy::Callback;
    void rankArr(Callback initData);
    void lastRankArr(Callback fillPanel);
    void lijieRankArr(Callback fillPanel);

  private:
    PlantRankRewardProxy() : ProxyBase(NAME) {}
    ConfigList<vo::PlantRankVo> rewardArr_;
    std::vector<std::shared_ptr<vo::ActivitiesCommonVo>> activeArr_;
};

}  // namespace me::model::proxy
