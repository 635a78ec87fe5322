#pragma once
// A pet fragment of the "segment" table; rebirthcount of them combine into an egg of dragonid.

#include <cstdint>
#include <memory>
#include <string>

#include "URI.h"
#include "me/model/vo/map/MapItem.h"

namespace me::model::vo {

class SegmentVo : public map::MapItem {
  public:
    std::string dragonid;
    std::int32_t rebirthcount = 0;
    std::string icon, tag, sell_price, description;

    std::string picUrl() const { return URI::picUrl() + "segment/" + icon + ".png"; }
    std::string itemPicUrl() const override { return picUrl(); }
    std::shared_ptr<SegmentVo> clone() const;
    std::shared_ptr<MapItem> copy() const override { return std::make_shared<SegmentVo>(*this); }

    static const platform::data::RecordFields<SegmentVo>& fields();
};

}  // namespace me::model::vo
