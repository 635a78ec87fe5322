#pragma once
// The state of one island as the server sends it. Only what the building views read so far: the
// island's pets and the lookup of a placed building by index.

#include <memory>
#include <string>
#include <vector>

namespace me::model::vo {
class PetVo;
}

namespace me::model::vo::map {

class ItemBuild;

class DragMap {
  public:
    std::vector<std::shared_ptr<ItemBuild>> itemsArr;
    std::vector<std::shared_ptr<PetVo>> petArr;

    // The placed building with that index; none (and an error line) when there is none.
    std::shared_ptr<ItemBuild> getItemBuildByIdex(const std::string& index) const;
};

}  // namespace me::model::vo::map
