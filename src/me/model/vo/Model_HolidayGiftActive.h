#pragma once
// One holiday activity of the table "holidayGiftActive": its window on the server clock and its packs
// (`content`, the JSON text of a list of pack records, each naming a catalog item by `id`).

#include <cstdint>
#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct Model_HolidayGiftActive {
    std::string tid, id, name, content, tag;
    std::int32_t startTs = 0, endTs = 0;

    static const platform::data::RecordFields<Model_HolidayGiftActive>& fields() {
        using M = Model_HolidayGiftActive;
        static const auto t = platform::data::RecordFields<M>()
                                  .add("tid", &M::tid)
                                  .add("id", &M::id)
                                  .add("name", &M::name)
                                  .add("content", &M::content)
                                  .add("tag", &M::tag)
                                  .add("startTs", &M::startTs)
                                  .add("endTs", &M::endTs);
        return t;
    }
};

}  // namespace me::model::vo
