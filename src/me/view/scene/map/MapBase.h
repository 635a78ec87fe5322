#pragma once
// The map layer of the island on show, as far as the building views need it so far: the grid and
// its cells, the building layer, the scene's icon layers, the zoom, the tap mode, and adding and
// removing building views. The scene gives it its layers; a map made alone makes its own.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "me/view/scene/map/MapGridCells.h"
#include "me/view/scene/map/OperatingStateConst.h"
#include "me/view/scene/map/RoomGridLayer.h"
#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace me::model::vo::map {
class GameMapItem;
}
namespace me::view::scene {
class SceneBase;
}

namespace me::view::scene::map {

class MapBase : public platform::display::Sprite {
  public:
    using Cell = MapGridCells::Cell;
    using Building = me::model::vo::map::GameMapItem;

    static constexpr std::int32_t kTiles = 100;

    // gridArr: the map row's cell values ([x][y]); none makes every cell buildable.
    explicit MapBase(const platform::data::Value& gridArr = platform::data::Value(),
                     std::int32_t xTiles = kTiles, std::int32_t yTiles = kTiles);
    ~MapBase() override;

    std::int32_t tileWidth() const { return 64; }
    std::int32_t tileHeight() const { return 32; }
    const std::shared_ptr<RoomGridLayer>& gridWorld() const { return gridWorld_; }
    MapGridCells& cells() { return *cells_; }

    std::vector<Cell> getAreaGrid(Cell anchor, std::int32_t n) const {
        return MapGridCells::getAreaGrid(anchor, n);
    }
    void removePlace(const std::vector<Cell>& c) { cells_->removePlace(c); }
    bool gridPlace(const std::vector<Cell>& c) { return cells_->gridPlace(c); }
    bool ifPlace(const std::vector<Cell>& c) { return cells_->ifPlace(c); }
    void setMapDictionFalse(const std::vector<Cell>& c) { cells_->setMapDictionFalse(c); }

    const std::shared_ptr<platform::display::Sprite>& buildLayout() const { return buildLayout_; }
    std::shared_ptr<platform::display::Sprite> iconLayout;
    std::shared_ptr<platform::display::Sprite> resIconLayout;

    // The map container's start scale and its current scale (the scene's zoom).
    double mapVesInitScale = 1;
    std::function<double()> mapScale;
    double getMapScale() const { return mapScale ? mapScale() : 1; }

    SceneBase* scene = nullptr;
    std::int32_t operatingState = OperatingStateConst::Normal;

    // Places the view at its anchor, marks its cells, adds it in depth order and asks for its picture.
    void addBuilding(const std::shared_ptr<Building>& building);
    // A tap on a building in the normal mode: collects when it can, else selects it.
    virtual void selectedBd(Building& building);
    virtual void mobileBuilding(Building& building);
    virtual void suoBuilding(Building& building);
    // Frees its cells, disposes it and takes it off the map.
    virtual void buildingRemove(Building& building);
    // Disposes every building view.
    void clearBuildings();

    const std::vector<std::shared_ptr<Building>>& buildingArr() const { return buildingArr_; }
    Building* selected() const { return selected_; }

  private:
    void sortBuildings();

    std::shared_ptr<RoomGridLayer> gridWorld_;
    std::unique_ptr<MapGridCells> cells_;
    std::shared_ptr<platform::display::Sprite> buildLayout_;
    std::vector<std::shared_ptr<Building>> buildingArr_;
    Building* selected_ = nullptr;
};

}  // namespace me::view::scene::map
