#pragma once
// The body of the feed and evolution notifications: the pet (and the duplicate it fuses with), the
// building it lives in, the feeding record of its level, the player record, the show type, and
// the plain values of each request (counts, food, resource letter, blood item, cost object).

#include <memory>
#include <string>

#include "platform/data/Value.h"

namespace me::model::vo {
class PetVo;
struct PetFeed;
class Player;
}  // namespace me::model::vo
namespace me::model::vo::map {
class GameMapItem;
}

namespace me::view::panel::map {

struct PetFeedBody {
    std::shared_ptr<me::model::vo::PetVo> pet;
    std::shared_ptr<me::model::vo::PetVo> assistant;
    std::shared_ptr<me::model::vo::map::GameMapItem> building;
    std::shared_ptr<me::model::vo::PetFeed> feed;
    std::shared_ptr<me::model::vo::Player> user;
    std::string showType = "feed";
    platform::data::Value values = platform::data::Value::array();

    platform::data::Value value(std::size_t i) const {
        return values.isArray() && i < values.size() ? values[i] : platform::data::Value();
    }
};

}  // namespace me::view::panel::map
