#pragma once
// One pack of a holiday activity: the catalog item sold and the price shown beside its cost.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace me::model::vo {

struct Model_HolidayGiftContent {
    std::string id;
    std::int32_t price = 0;

    // One pack per object of the JSON text of a list, ascending by the id's number; a broken
    // text gives none.
    static std::vector<std::shared_ptr<Model_HolidayGiftContent>> listOf(const std::string& content);
};

}  // namespace me::model::vo
