/*
 * Prepares the plot list before the base class runs the building: an array already on the building
 * record is taken as it is, otherwise the list is made from the unlock counts of this level and
 * the last one.
 */
#include "me/model/vo/map/PlantationBuilding.h"

#include <set>

#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/map/ItemBuild.h"

namespace me::model::vo::map {

std::int32_t PlantationBuilding::lastLevelUnlockNum(const ItemBuild& build) {
    std::int32_t m = build.unlockNum();
    std::set<std::string> seen{build.id};
    std::string next = build.upgrades_to;
    // The insert fails on an id met before, so a chain such as A to B to A ends instead of
    // looping.
    while (!next.empty() && next != "-1" && seen.insert(next).second) {
        const auto rec = me::model::proxy::BuildProxy::getInstance().getItemBuildById(next);
        if (!rec) break;
        m = rec->unlockNum();
        next = rec->upgrades_to;
    }
    return m;
}

void PlantationBuilding::runBuild() {
    using platform::data::Value;
    const auto& b = *itemBuild_;
    if (b.plantyuanArr.isArray()) {
        plantyuanArrByBuild = b.plantyuanArr;
    } else {
        const std::int32_t unlocked = b.unlockNum();
        // The cap bounds the list whatever the config says. With 4 plots unlocked now and 6 at the
        // last level, ids 1 to 4 get status 1 and ids 5 and 6 get status 0.
        const std::int32_t m = std::min<std::int32_t>(lastLevelUnlockNum(b), 1000);
        plantyuanArrByBuild = Value::array();
        for (std::int32_t id = 1; id <= m; ++id)
            plantyuanArrByBuild.asArray().push_back(
                Value::object({{"id", id}, {"status", id <= unlocked ? 1 : 0}}));
    }
    GameMapItem::runBuild();
}

}  // namespace me::model::vo::map
