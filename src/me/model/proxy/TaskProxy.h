#pragma once
// The build rewards (the login gift among them), sorted by id, and the save of the guide stage.

#include <cstdint>
#include <functional>
#include <memory>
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

    void initBuildReward(const platform::data::Value& table);
    const ConfigList<vo::BuildRewardVo>::List& buildRewardArr() const { return buildRewardArr_.list(); }

    // One share of a market run: {f: food, g: gold} from the game items of the market gift row
    // (their "3" and "1" contents); 0 for what the row or its items lack.
    struct MarketShare {
        double f = 0, g = 0;
    };
    static constexpr const char* MarketGift = "2";
    MarketShare getMarketRewardParam() const;

    // The bundles of the consecutive-login bonus, one a day in day order (the login-gift row's
    // `tag`, else its contents); ids the catalog lacks are left out.
    std::vector<std::shared_ptr<vo::map::Model_Gameitem>> getLoginBonus() const;

    // Saves the novice guide's stage on the server; the callback gets the accepted reply.
    void updateGuidStep(std::int32_t step, std::function<void(const platform::data::Value&)> callback = {});

  private:
    TaskProxy() : ProxyBase(NAME) {}
    ConfigList<vo::BuildRewardVo> buildRewardArr_;
};

}  // namespace me::model::proxy
