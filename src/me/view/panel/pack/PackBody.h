#pragma once
// The body of a bag action: the item, the count chosen (1 when the action takes none) and, for
// the precious-pet exchange, the chosen row.

#include <cstdint>
#include <memory>

#include "platform/data/Value.h"

namespace me::model::vo::map {
class MapItem;
}

namespace me::view::panel::pack {

struct PackBody {
    std::shared_ptr<me::model::vo::map::MapItem> item;
    std::int32_t count = 1;
    platform::data::Value row;
};

}  // namespace me::view::panel::pack
