#pragma once
// A habitat: pets of its element live there and earn gold every second up to the habitat's cap;
// above half the cap it shows the gold icon (state 1) until the gold is collected.
//
// The gold sent to the server (the record's `collect`) is the whole amount earned so far, cut.

#include <cstdint>

#include "me/model/vo/map/DragonBuilding.h"
#include "me/model/vo/map/SecondsMark.h"
#include "osvan/core/handlers/CallbackKey.h"

namespace me::model::vo::map {

class HabitatBuild : public DragonBuilding {
  public:
    using DragonBuilding::DragonBuilding;
    ~HabitatBuild() override;

    void runBuild() override;
    void removeDragon(const Pet& pet) override;
    void ResetCurrentConins(double coins = 0) override;
    double chargeMoney(bool showFly = true) override;
    void lvUpDragon(const Pet& pet) override;
    void dragonCurCoin() override;
    void dispose() override;

    std::int32_t maxGold() const { return _maxGold; }
    double goldPerMinute() const { return startingCoins; }

  protected:
    void afterLoadBuilding() override;
    void addPetToBuild(const Pet& pet) override;

  private:
    // The seconds' gold; the earning loop's job is keyed by this method.
    void earn(int seconds);
    osvan::core::handlers::CallbackKey earningKey() const;
    void startEarning();
    void writeCollect();

    std::int32_t _maxGold = 0;
    bool loading_ = false;
};

}  // namespace me::model::vo::map
