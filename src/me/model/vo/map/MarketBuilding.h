#pragma once
// The market: a twelve-hour run collecting food or gold. Market state 0 idle, 1 a run goes on,
// 2 the run is over and its goods wait (with their collect icon, also for a run found over at
// set-up). The run keeps its end in server time.

#include <cstdint>
#include <string>

#include "me/model/vo/map/GameMapItem.h"

namespace me::model::vo::map {

class MarketBuilding : public GameMapItem {
  public:
    static constexpr std::int32_t _maxTime = 43200;

    using GameMapItem::GameMapItem;
    ~MarketBuilding() override;

    void runBuild() override;
    void startCollect(const std::string& type);
    void collect(std::int32_t amount);
    void dispose() override;

    std::int32_t getMarketState() const { return _marketState; }
    std::int32_t getMarketRemTime() const { return _marketRemTime; }

  private:
    void marketTick();
    void runOver();

    std::int32_t _marketRemTime = 0;
    std::int32_t _marketState = 0;
    double endsAt_ = 0;
};

}  // namespace me::model::vo::map
