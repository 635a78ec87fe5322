#pragma once
// The id ranges that tell an item's kind from its id (both ends included). They follow the ids
// the configuration uses: buildings 1001-1300, pets 3000-3050, stones 4001-5001, 45101-45408
// and the blood items 63001-63008.

#include <cstdint>

namespace me::constant {

struct ItemIdRange {
    static constexpr std::int32_t ItemBuildStartId = 1000;
    static constexpr std::int32_t buildIdRange = 1999;
    static constexpr std::int32_t PetStartId = 3000;
    static constexpr std::int32_t dragonIdRange = 999;
    static constexpr std::int32_t StoneStartId = 4000;
    static constexpr std::int32_t IdRange = 65999;
    static constexpr std::int32_t SegmentStarId = 200000;

    static constexpr bool inRange(std::int32_t id, std::int32_t start, std::int32_t width) {
        return id >= start && id <= start + width;
    }
    static constexpr bool isBuild(std::int32_t id) { return inRange(id, ItemBuildStartId, buildIdRange); }
    static constexpr bool isPet(std::int32_t id) { return inRange(id, PetStartId, dragonIdRange); }
    static constexpr bool isStone(std::int32_t id) { return inRange(id, StoneStartId, IdRange); }
    static constexpr bool isSegment(std::int32_t id) { return inRange(id, SegmentStarId, IdRange); }
};

static_assert(ItemIdRange::ItemBuildStartId + ItemIdRange::buildIdRange < ItemIdRange::PetStartId);
static_assert(ItemIdRange::PetStartId + ItemIdRange::dragonIdRange < ItemIdRange::StoneStartId);
static_assert(ItemIdRange::StoneStartId + ItemIdRange::IdRange < ItemIdRange::SegmentStarId);

}  // namespace me::constant
