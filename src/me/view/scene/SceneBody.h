#pragma once
// The body of a scene notification whose elements are live objects: building views, records and
// pets, parcels, each list in the order of the body, and the plain values (type letters, amounts, indexes,
// chain groups) as an array. A receiver acts on the objects themselves.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/data/Value.h"

namespace me::model::vo {
class PetVo;
}
namespace me::model::vo::map {
class GameMapItem;
class ItemBuild;
struct Model_Mapshado;
}  // namespace me::model::vo::map

namespace me::view::scene {

struct SceneBody {
    std::vector<std::shared_ptr<me::model::vo::map::GameMapItem>> buildings;
    std::vector<std::shared_ptr<me::model::vo::map::ItemBuild>> records;
    std::vector<std::shared_ptr<me::model::vo::PetVo>> pets;
    std::vector<std::shared_ptr<me::model::vo::map::Model_Mapshado>> parcels;
    platform::data::Value values = platform::data::Value::array();

    me::model::vo::map::GameMapItem* building(std::size_t i = 0) const {
        return i < buildings.size() ? buildings[i].get() : nullptr;
    }
    platform::data::Value value(std::size_t i) const {
        return values.isArray() && i < values.size() ? values[i] : platform::data::Value();
    }
};

}  // namespace me::view::scene
