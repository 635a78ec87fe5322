#pragma once
// The build rewards ("buildreward", sorted by id): the login gifts, the market's friend-help
// share, the item lists of the super-discount and cheap-pack activities (worked out again at
// every configuration load) and the rows the prize pools read; and the three saves of the guide
// progress (tutorial stage 6004, building-guide index 6010 and step 6011, each as decimal text).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/BuildRewardVo.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class TaskProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "TaskProxy";
    static TaskProxy& getInstance();
    using Callback = std::function<void(const platform::data::Value&)>;

    void initBuildReward(const platform::data::Value& table);
    const ConfigList<vo::BuildRewardVo>::List& buildRewardArr() const { return buildRewardArr_.list(); }
    // None, with the error line, for an id no row has.
    std::shared_ptr<const vo::BuildRewardVo> getBuildRewardById(const std::string& id) const;

    // The rows' `tag` split at ","; empty when the row is missing.
    const std::vector<std::string>& SuperDiscountActive_ItemIdArr() const { return superDiscountItems_; }
    const std::vector<std::string>& CheapActivItemIdArr() const { return cheapItems_; }

    // One share of a market run: {f: food, g: gold} from the game items of the market gift row
    // (their "3" and "1" contents); 0 for what the row or its items lack.
    struct MarketShare {
        double f = 0, g = 0;
    };
    MarketShare getMarketRewardParam() const;

    // The daily login gifts in the order of the row's `tag`: entry n is day n + 1. A day whose id
    // the row's content lacks, or whose item the catalog lacks, keeps its place as none.
    std::vector<std::shared_ptr<vo::map::Model_Gameitem>> getLoginBonus() const;

    // The guide-progress saves; the callback gets the accepted reply.
    void updateGuidStep(std::int32_t step, Callback callback = {});
    void upDataTriggerGuideIndex(std::int32_t value, Callback callback = {});
    void upDataTriggerGuideStep(std::int32_t value, Callback callback = {});

  private:
    TaskProxy() : ProxyBase(NAME) {}
    std::vector<std::string> tagItems(const char* rowId) const;

    ConfigList<vo::BuildRewardVo> buildRewardArr_;
    std::vector<std::string> superDiscountItems_, cheapItems_;
};

}  // namespace me::model::proxy
