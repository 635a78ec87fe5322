#pragma once
// The herb garden: its view keeps the list of garden plots and which of them the building's
// level has unlocked; the herb garden panel shows and works them.

#include "me/model/vo/map/GameMapItem.h"
#include "platform/data/Value.h"

namespace me::model::vo::map {

class PlantationBuilding : public GameMapItem {
  public:
    using GameMapItem::GameMapItem;

    void runBuild() override;

    // Plots {id, status}: 1 unlocked, 0 locked; the server's plot data once an action ran on it.
    platform::data::Value plantyuanArrByBuild = platform::data::Value::array();

    // The unlockNum of the last level, following `upgrades_to`; the walk stops at a missing
    // record or a level seen before.
    static std::int32_t lastLevelUnlockNum(const ItemBuild& build);
};

}  // namespace me::model::vo::map
