#pragma once
// An obstacle (rock, bush, stump): cleared for gold over its clearing time, then its experience
// is collected and it leaves the map and the map state. The server accepts the removal before
// `demolish` runs.

#include "me/model/vo/map/GameMapItem.h"

namespace me::model::vo::map {

class ObstacleBuild : public GameMapItem {
  public:
    using GameMapItem::GameMapItem;

    void demolish() override;
    void chargeLoderResources(std::int32_t amount, const std::string& type,
                              std::function<void()> done = {}) override;
};

}  // namespace me::model::vo::map
