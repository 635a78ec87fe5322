#pragma once
// One zone of the zone list.

#include <cstdint>
#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct InfoZoneVo {
    std::string id;
    std::string name;
    std::int32_t isNew = 0;

    bool markedNew() const { return isNew == 1; }
    // The zone number as the lists show it: "12" reads 12区.
    static std::string zoneNumText(const std::string& zoneId) { return zoneId + "区"; }

    static const platform::data::RecordFields<InfoZoneVo>& fields() {
        static const auto t = platform::data::RecordFields<InfoZoneVo>()
                                  .add("id", &InfoZoneVo::id)
                                  .add("name", &InfoZoneVo::name)
                                  .add("isNew", &InfoZoneVo::isNew);
        return t;
    }
};

}  // namespace me::model::vo
