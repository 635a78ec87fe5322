#pragma once
// The base view of every building that holds pets (habitats, the park, the breeding ground and
// tree): the held pets, those that may be shown (not away working), the walking views of the
// chosen ones on the building's ellipse, and their depth order.
//
// The record's pet list is the map state: the view reads and extends it but disposing the view
// never empties it (a level-up and a cleared map rebuild from it).

#include <memory>
#include <string>
#include <vector>

#include "me/model/vo/map/GameMapItem.h"

namespace me::module::map::pet {
class PetViewBase;
}

namespace me::model::vo::map {

class DragonBuilding : public GameMapItem {
  public:
    static constexpr int totalFrames = 100;
    static constexpr int SiteFrameRate = 12;

    using GameMapItem::GameMapItem;
    ~DragonBuilding() override;

    // The walking views' layer, right above the picture layer: made when the first walking view
    // comes, as most pet buildings of an island show none.
    std::shared_ptr<platform::display::Sprite> terrain;
    // One entry per held pet; the entries of the pets that may be shown; the walking views.
    std::vector<Pet> petViewArr;
    std::vector<Pet> petViewDisplayArr;
    std::vector<std::shared_ptr<me::module::map::pet::PetViewBase>> petViewOnBuildArr;

    void runBuild() override;
    void addDragon(const Pet& pet) override;
    void removeDragon(const Pet& pet) override;
    void mateRemoveDragon(const Pet& pet) override;
    void mateAddDragon(const Pet& pet) override;
    void pauseDragon() override;
    void playDragon() override;
    bool buildingSpace() const override;
    void sellDragon(const Pet& pet) override;
    void dispose() override;

    // Disposes the walking views and makes new ones for the chosen pets.
    virtual void onDisplayPetViewChanged();
    // Off: the depth loop runs from the start whatever the pets (the former way, for comparison).
    static void setDepthSortWithPetsOnly(bool on);
    // A fresh walking ellipse (its direction drawn at random).
    std::vector<platform::display::Point> getSiteArr() const;
    std::vector<std::string> petIndexArr() const;
    std::string petIndexListStr() const;
    int turnIndex() const { return totalFrames >> 1; }
    // The pets the record holds (empty without a list).
    const std::vector<Pet>& heldPets() const;

  protected:
    void afterLoadBuilding() override;
    virtual void addPetToBuild(const Pet& pet);
    // The entries of the held pets made again (each through addPetToBuild), then the walking views.
    void loadHeldPets();
    // Takes the pet's entry off the shown list without rebuilding the views.
    void hideEntry(const Pet& pet);
    std::vector<Pet>& held();
    DragonBuilding* buildingOfIndex(const std::string& index) const;
    // Where a child goes to stand right above the walking views' layer, or where that layer
    // would stand while it is not made.
    int aboveTerrain() const;
    // The walking views' layer would stand on the view: runBuild put it there, no dispose since.
    bool terrainPlaced() const { return terrainPlaced_; }

  private:
    void sortDepth();
    void startDepthSort();
    // Runs the depth loop while two pets or more walk on the building, once it was started.
    void keepDepthSort();
    void onAddedForSort(platform::events::Event& e);
    platform::display::Sprite& walkLayer();
    std::int64_t lastSortFrame_ = -1;
    bool depthSortStarted_ = false;
    // runBuild ran once: the walking views may come (the layer is made with the first).
    bool terrainWanted_ = false;
    bool terrainPlaced_ = false;
};

}  // namespace me::model::vo::map
