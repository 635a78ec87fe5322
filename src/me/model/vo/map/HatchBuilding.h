#pragma once
// The hatchery: its eggs lie at fixed slots by capacity, each with its hatching countdown. Only
// the own island's hatchery tells the map state whether it is full.

#include <memory>
#include <vector>

#include "me/model/vo/map/GameMapItem.h"

namespace me::module::map::pet {
class PetEgg;
}

namespace me::model::vo::map {

class HatchBuilding : public GameMapItem {
  public:
    using GameMapItem::GameMapItem;
    ~HatchBuilding() override;

    std::vector<std::shared_ptr<me::module::map::pet::PetEgg>> petEggViewArr;

    void runBuild() override;
    void addEgg(const Pet& egg) override;
    void removeEgg(const Pet& egg) override;
    bool buildingSpace() const override;
    void sellDragon(const Pet& egg) override;
    void accelerateEgg(const Pet& egg);
    void dispose() override;

    // The egg slot (1-based) of capacity `capacity`, relative to the picture's top-left corner.
    static platform::display::Point eggPos(int capacity, int slot);
    const std::vector<int>& freeSlots() const { return _nowEmptyEggPos; }
    // The slot of the egg view of that pet index; 0 for none.
    int slotOf(const std::string& index) const;

  protected:
    void afterLoadBuilding() override;

  private:
    void settle(const Pet& egg) const;
    void addEggToBuild(const Pet& egg);
    void tellFull() const;
    int capacity() const;

    std::vector<int> _nowEmptyEggPos;
    std::vector<int> slots_;  // by view, parallel to petEggViewArr
};

}  // namespace me::model::vo::map
