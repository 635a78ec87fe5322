#pragma once
// One cell of a reward list of the expansion panels: the item's picture sized to the cell's
// "skillIcon" box and "x" + its count in "numText". An entry the catalog does not know blanks the
// cell, so a reused cell never shows the item it showed before.

#include <memory>
#include <vector>

namespace me::model::vo::map {
class MapItem;
}
namespace osvan::core::components {
class Box;
class List;
}  // namespace osvan::core::components

namespace me::view::panel::expand {

class ExpandRewardCell {
  public:
    using Items = std::vector<std::shared_ptr<me::model::vo::map::MapItem>>;

    static void render(osvan::core::components::Box& cell, const me::model::vo::map::MapItem* entry);
    // Binds the list's cells to the items (kept by the caller) and shows them.
    static void bind(osvan::core::components::List& list, const std::shared_ptr<Items>& items);
};

}  // namespace me::view::panel::expand
