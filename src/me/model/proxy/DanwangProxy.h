#pragma once
// The elixir-king contest: its reward bands and its contest periods, and its four server calls
// (the running ranking, the last edition's winners, the champion of every edition, the player's
// points). Each reply reaches the callback unchanged; a refused or failed call is handled
// centrally and never reaches it.

#include <memory>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/vo/ActivitiesCommonVo.h"
#include "me/model/vo/DanwangRankVo.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class DanwangProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "DanwangProxy";
    static DanwangProxy& getInstance();

    void initReward(const platform::data::Value& table);  // The lowest band is left out.
    const ConfigList<vo::DanwangRankVo>::List& rewardArr() const { return rewardArr_.list(); }
    // The periods of table activeCommon whose type is the global parameter MedicineMatch_Type, by start.
    void initActive(const platform::data::Value& table);
    const std::vector<std::shared_ptr<vo::ActivitiesCommonVo>>& activeArr() const { return activeArr_; }
    // The first edition, by start, that runs at the time (strictly between start and end); none.
    std::shared_ptr<vo::ActivitiesCommonVo> runningAt(double serverTime) const;

    using Callback = ServiceProxy::Callback;
    // The furnace window's ranking box is the one reader of the running ranking.
    void rankArr(Callback initRank);
    void lastRankArr(Callback callback);
    void lijieRankArr(Callback callback);
    void getScore(Callback callback);

  private:
    DanwangProxy() : ProxyBase(NAME) {}
    ConfigList<vo::DanwangRankVo> rewardArr_;
    std::vector<std::shared_ptr<vo::ActivitiesCommonVo>> activeArr_;
};

}  // namespace me::model::proxy
