#pragma once
// The shelves of both malls: the catalog's single entries for sale whose shopFist is the shelf's
// number, with the shop mall's element and resource filters, in ascending showIndex. Entries of
// equal showIndex (every row of the configuration) keep a fixed order that the tutorial's pointers
// rely on: pets by the level they need, then fewer elements first, then by id; other entries in
// catalog order.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace me::model::vo::map {
class Model_Gameitem;
}

namespace me::view::panel::mall {

class ShopShelf {
  public:
    using Item = std::shared_ptr<me::model::vo::map::Model_Gameitem>;
    using Items = std::vector<Item>;
    static constexpr const char* kNoFilter = "none";

    // From the catalog's single entries (BuildProxy::aloneItems).
    static Items select(std::int32_t mainType, const std::string& element = kNoFilter);
    // From any list of entries in catalog order.
    static Items select(const Items& catalog, std::int32_t mainType, const std::string& element);
};

}  // namespace me::view::panel::mall
