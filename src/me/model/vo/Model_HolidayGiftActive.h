#pragma once
// One holiday gift pack.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct Model_HolidayGiftActive {
    std::string id;

    static const platform::data::RecordFields<Model_HolidayGiftActive>& fields() {
        static const auto t =
            platform::data::RecordFields<Model_HolidayGiftActive>().add("id", &Model_HolidayGiftActive::id);
        return t;
    }
};

}  // namespace me::model::vo
