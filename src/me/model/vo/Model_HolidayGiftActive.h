#pragma once
// One holiday activity of the table "holidayGiftActive": its window on the server clock and its packs
// (`content`, the JSON text of a list of pack records, each naming a catalog item by `id`).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/model/vo/Model_HolidayGiftContent.h"

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct Model_HolidayGiftActive {
    std::string tid, id, name, content, tag;
    std::int32_t startTs = 0, endTs = 0;

    // The packs, ascending by item id; decoded once per record.
    const std::vector<std::shared_ptr<Model_HolidayGiftContent>>& GiftContentArr() const {
        if (!packs_)
            packs_ = std::make_shared<const std::vector<std::shared_ptr<Model_HolidayGiftContent>>>(
                Model_HolidayGiftContent::listOf(content));
        return *packs_;
    }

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

  private:
    mutable std::shared_ptr<const std::vector<std::shared_ptr<Model_HolidayGiftContent>>> packs_;
};

}  // namespace me::model::vo
