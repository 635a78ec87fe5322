/*
 * Describes a warehouse item as a map item: its record members, its picture address and two ways
 * of duplicating it.
 */
#pragma once
// A warehouse item of the "stone" table: elixirs, seeds, books, cards, tickets and the like.

#include <cstdint>
#include <memory>
#include <string>

#include "URI.h"
#include "me/model/vo/map/MapItem.h"

namespace me::model::vo {

class StoneVo : public map::MapItem {
  public:
    static constexpr std::int32_t ProtectStoneType = 11;

    std::string img_name;
    std::int32_t type = 0;
    std::int32_t subtype = 0;
    std::int32_t level = 0;
    std::int32_t percent = 0;
    std::string version;
    std::int32_t data1 = 0;
    std::int32_t data2 = 0;
    std::int32_t data3 = 0;
    // All of these are record texts, getPath included, which is a data member and not a method.
    std::string getPath, tag, sell_price, timeType, timeLiness, startTime, endTime, index;

    // img_name carries no extension and is joined directly to the base address: "a" gives the base
    // followed by "a.png".
    std::string picUrl() const { return URI::picUrl() + img_name + ".png"; }
    std::string itemPicUrl() const override { return picUrl(); }
    std::shared_ptr<StoneVo> clone() const;
    // Goes through the copy constructor, so members added later are carried along without a change
    // here.
    std::shared_ptr<MapItem> copy() const override { return std::make_shared<StoneVo>(*this); }

    static const platform::data::RecordFields<StoneVo>& fields();
};

}  // namespace me::model::vo
