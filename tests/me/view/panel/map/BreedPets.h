/*
 * Builds a pet with a fixed habitat and hatching time and appends it to the island's pets. The
 * returned pointer shares that pet, so a test can go on changing it after it is placed.
 */
#pragma once
// A pet of the breeding tests, placed on the island in the habitat 10001.

#include <memory>
#include <string>

#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"

namespace linktest {

inline std::shared_ptr<me::model::vo::PetVo> placeBreedPet(me::model::vo::map::DragMap& island,
                                                           const std::string& index, const std::string& id,
                                                           const std::string& elements,
                                                           const std::string& category, int level) {
    using me::model::vo::PetVo;
    auto p = std::make_shared<PetVo>();
    p->index = index;
    p->id = id;
    // The index must not be empty, or substr throws; "p7" gives the name 兽7.
    p->name = "兽" + index.substr(index.size() - 1);
    p->attributes = elements;
    p->category = category;
    p->level = level;
    p->feedCount = PetVo::TIMES_FEED * (level - 1);
    p->habitatId = "10001";
    p->hatching_time = "3600";
    island.petArr().push_back(p);
    return p;
}

}  // namespace linktest
