/*
 * Runs the clearing of an obstacle: demolish charges the gold and either starts the loader or,
 * with no time to wait, goes straight to the experience icon. chargeLoderResources then hands the
 * collecting to the base class and, in its callback, takes the obstacle out of the map state and
 * the scene.
 */
#include "me/model/vo/map/ObstacleBuild.h"

#include "URI.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/scene/map/MapBase.h"

namespace me::model::vo::map {

void ObstacleBuild::demolish() {
    fw::utils::morv::AudioPlayer::getInstance().PlayBGS(URI::soundUrl() +
                                                        fw::utils::morv::AudioPlayer::bgs_removebuild);
    cost = itemBuild_->getGold();
    chargeResources(-cost, "g");
    remainBuildTime = ConfigText::toInt(itemBuild_->build_time);
    if (remainBuildTime > 0) {
        buildingLoder();
    } else {
        // A negative time is brought to 0 as well, and state 2 is set here because no loader runs.
        remainBuildTime = 0;
        chargeIcon(IconExp);
        state = 2;
    }
}

void ObstacleBuild::chargeLoderResources(std::int32_t amount, const std::string& type,
                                         std::function<void()> done) {
    // The callback uses this, so it holds a shared pointer too: the object stays alive even if
    // buildingRemove drops the last other reference.
    const auto keep = std::static_pointer_cast<GameMapItem>(shared_from_this());
    GameMapItem::chargeLoderResources(amount, type, [this, keep, done = std::move(done)] {
        state = 0;
        if (done) done();
        // Cleared: off the map, and its record out of the map state.
        if (auto& map = me::model::proxy::UserProxy::getInstance().map)
            if (itemBuild_) map->delBuild(itemBuild_);
        if (mapBase) mapBase->buildingRemove(*this);
    });
}

}  // namespace me::model::vo::map
