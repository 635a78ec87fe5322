#pragma once
// The body of the scene's show and fill notifications: the island to draw and how. Show carries
// the configuration's map rows; fill carries the three flags.

#include <memory>

#include "me/model/vo/map/DragMap.h"
#include "platform/data/Value.h"

namespace me::model::vo::map {

struct SceneMapBody {
    std::shared_ptr<DragMap> map;
    platform::data::Value mapRows;  // show only
    bool reloadIsland = false;      // reload the island background and the bought parcels
    bool markGrid = false;          // mark the building cells on the grid
    bool ownIsland = false;         // the player's own island, not a visited one
};

}  // namespace me::model::vo::map
