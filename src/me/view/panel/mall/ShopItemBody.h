#pragma once
// The body of a mall's card click: the catalog entry the player confirmed.

#include <memory>

namespace me::model::vo::map {
class Model_Gameitem;
}

namespace me::view::panel::mall {

struct ShopItemBody {
    std::shared_ptr<me::model::vo::map::Model_Gameitem> item;
};

}  // namespace me::view::panel::mall
