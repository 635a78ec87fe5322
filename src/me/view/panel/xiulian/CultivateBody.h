#pragma once
// The body of the cultivation notifications: the live pet, the building that came with it, an
// item id, a close callback (the where-to-get dialog's road back) and the plain values (show type,
// element letter, reply, needs) as an array.

#include <functional>
#include <memory>
#include <string>

#include "platform/data/Value.h"

namespace me::model::vo {
class PetVo;
}
namespace me::model::vo::map {
class GameMapItem;
}

namespace me::view::panel::xiulian {

struct CultivateBody {
    std::shared_ptr<me::model::vo::PetVo> pet;
    std::shared_ptr<me::model::vo::map::GameMapItem> building;
    std::string itemId;
    std::function<void()> closeCallback;
    platform::data::Value values = platform::data::Value::array();

    platform::data::Value value(std::size_t i) const {
        return values.isArray() && i < values.size() ? values[i] : platform::data::Value();
    }
};

}  // namespace me::view::panel::xiulian
