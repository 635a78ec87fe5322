/*
 * Holds one parcel row: its bounds stay as config text and are turned into numbers when contains()
 * tests a cell, while fields() maps the row's names onto the members.
 */
#pragma once
// A territory parcel of the island map ("mapshandow" row).

#include <cstdint>
#include <string>

#include "me/model/vo/ConfigText.h"
#include "platform/data/RecordFields.h"

namespace me::model::vo::map {

struct Model_Mapshado {
    std::int32_t id = 0;
    std::string xbegin, ybegin, width, height, open;
    std::int32_t mapid = 0;
    std::int32_t islandId = 0;
    std::string around;

    // Half-open on both axes, so neighbouring parcels share no cell: xbegin "10" with width "5"
    // covers x 10 to 14, not 15. A width or height of zero contains nothing.
    bool contains(std::int32_t x, std::int32_t y) const {
        // The origin is held in 64 bits so that adding the width or height can't overflow 32 bits.
        const std::int64_t x0 = ConfigText::toInt(xbegin), y0 = ConfigText::toInt(ybegin);
        return x >= x0 && x < x0 + ConfigText::toInt(width) && y >= y0 && y < y0 + ConfigText::toInt(height);
    }

    static const platform::data::RecordFields<Model_Mapshado>& fields() {
        using M = Model_Mapshado;
        static const auto t = platform::data::RecordFields<M>()
                                  .add("id", &M::id)
                                  .add("xbegin", &M::xbegin)
                                  .add("ybegin", &M::ybegin)
                                  .add("width", &M::width)
                                  .add("height", &M::height)
                                  .add("open", &M::open)
                                  .add("mapid", &M::mapid)
                                  .add("islandId", &M::islandId)
                                  .add("around", &M::around);
        return t;
    }
};

}  // namespace me::model::vo::map
