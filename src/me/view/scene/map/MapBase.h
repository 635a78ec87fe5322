#pragma once
// The map layer of the island on show: the grid and its cells, the island background, the building
// layer with the views in depth order, the tap mode, drawing a map state's buildings, forgetting
// them and clearing the island. The scene gives it its icon and drag layers; a map made alone
// makes its own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/view/scene/map/MapGridCells.h"
#include "me/view/scene/map/OperatingStateConst.h"
#include "me/view/scene/map/RoomGridLayer.h"
#include "platform/data/Value.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"

namespace me::model::vo::map {
class DragMap;
class GameMapItem;
class ItemBuild;
}  // namespace me::model::vo::map
namespace me::view::scene {
class SceneBase;
}
namespace me::view::ui::MapState {
class BuildSelectBoxUI;
}
namespace platform::events {
class EventDispatcher;
class MouseEvent;
}  // namespace platform::events

namespace me::view::scene::map {

class BackgroundItem;

class MapBase : public platform::display::Sprite {
  public:
    using Cell = MapGridCells::Cell;
    using Building = me::model::vo::map::GameMapItem;
    using Buildings = std::vector<std::shared_ptr<Building>>;
    using Record = me::model::vo::map::ItemBuild;

    static constexpr std::int32_t kTiles = 100;

    // gridArr: the map row's cell values ([x][y]); none makes every cell buildable.
    explicit MapBase(const platform::data::Value& gridArr = platform::data::Value(),
                     std::int32_t xTiles = kTiles, std::int32_t yTiles = kTiles, std::int32_t tileW = 64,
                     std::int32_t tileH = 32);
    ~MapBase() override;
    // A map layer of the row's size, tiles and cells.
    static std::shared_ptr<MapBase> fromMapRow(const platform::data::Value& row);

    std::int32_t tileWidth() const { return tileWidth_; }
    std::int32_t tileHeight() const { return tileHeight_; }
    const std::shared_ptr<RoomGridLayer>& gridWorld() const { return gridWorld_; }
    MapGridCells& cells() { return *cells_; }

    std::vector<Cell> getAreaGrid(Cell anchor, std::int32_t n) const {
        return MapGridCells::getAreaGrid(anchor, n);
    }
    void removePlace(const std::vector<Cell>& c) { cells_->removePlace(c); }
    bool gridPlace(const std::vector<Cell>& c) { return cells_->gridPlace(c); }
    bool ifPlace(const std::vector<Cell>& c) { return cells_->ifPlace(c); }
    void setMapDictionFalse(const std::vector<Cell>& c) { cells_->setMapDictionFalse(c); }

    const std::shared_ptr<platform::display::Sprite>& bgroundLayout() const { return bgroundLayout_; }
    const std::shared_ptr<platform::display::Sprite>& buildLayout() const { return buildLayout_; }
    std::shared_ptr<platform::display::Sprite> iconLayout;
    std::shared_ptr<platform::display::Sprite> resIconLayout;
    std::shared_ptr<platform::display::Sprite> dragLayer;

    // The map container's start scale and its current scale (the scene's zoom).
    double mapVesInitScale = 1;
    std::function<double()> mapScale;
    double getMapScale() const { return mapScale ? mapScale() : 1; }

    SceneBase* scene = nullptr;
    std::int32_t operatingState = OperatingStateConst::Normal;
    std::string mapID = "1";
    std::int32_t curOpenIslandId = 1;
    std::shared_ptr<me::model::vo::map::DragMap> map() const { return map_; }

    // Keeps the map state and starts loading the island picture; once it is in place the scene
    // sets its zoom (afterAddIslands).
    void dataInit(const platform::data::Value& row, std::shared_ptr<me::model::vo::map::DragMap> map);
    bool islandInPlace() const { return islandInPlace_; }
    // The island picture in map coordinates; a picture of no size (failed load, no id) gives the
    // grid's extent instead, so that zoom and pan limits stay finite.
    platform::display::Rectangle islandRect() const;
    const std::shared_ptr<BackgroundItem>& backgroundMc() const { return backgroundMc_; }
    // The parcel and island state of another map state (the parcels come with their own views).
    void reloadBg(const std::shared_ptr<me::model::vo::map::DragMap>& map);
    void initShadowsArr() {}

    // Every building of the map state on map 1: pets and eggs attached, each drawn, one depth sort.
    void fillBuildings(me::model::vo::map::DragMap& map, bool isDealGrid, bool initUserOrVisitor);
    // The view of a record: its kind chosen by group and subcategory.
    std::shared_ptr<Building> createView(const std::shared_ptr<Record>& record);
    // Draws one building; none (nothing drawn, no cell marked) for a record without a view class.
    std::shared_ptr<Building> mapBuilding(const std::shared_ptr<Record>& record, bool isDealGrid = true,
                                          bool initUserOrVisitor = true);
    // The scene slot a record's view fills on the own island ("" for none), and whether it has a view.
    static bool hasViewClass(const Record& record, std::string* slot = nullptr);

    // Places the view at its anchor, marks its cells, adds it in depth order and asks for its picture.
    void addBuilding(const std::shared_ptr<Building>& building);
    // A tap on a building in the normal mode: collects when it can, else selects it.
    virtual void selectedBd(Building& building);
    virtual void mobileBuilding(Building& building);
    virtual void suoBuilding(Building& building);
    void setBuildSelect(Building* building);
    void ClearBuildSelectState();
    // Frees its cells (when asked), disposes it and takes it off the map and out of the scene's slots.
    virtual void buildingRemove(Building& building, bool isRemovePlace = true);
    // Disposes every building view.
    void clearBuildings();
    // Clears the island; with isClearGrid also the background and the buildings' cells.
    void removeMap(bool isClearGrid);
    void pauseDragon();
    void playDragon();
    // Stacks the building layer by depth key.
    void sortList();

    // Touches: the press remembers the container and the touched building and listens on the
    // stage for the release; a release after the container moved at most 12 × DpiScale is a tap,
    // handled by the operating state.
    void mousedownHandle(platform::events::MouseEvent& e);
    void mouseupHandle(platform::events::MouseEvent& e);
    static double safeDis();
    bool isMobileBuilding() const;
    // The tap in the pet-placing states offers the pet to the building (the put-pet road logs it).
    virtual void offerPet(Building& building);
    // Chain mode: a tapped candidate becomes the chain target.
    void selectLiansuoTarget(Building& building);
    bool isAnimation() const { return hop_ != nullptr; }
    // The selection box shared by all buildings (made on first selection).
    const std::shared_ptr<me::view::ui::MapState::BuildSelectBoxUI>& boxMc() const { return boxMc_; }
    // The first building whose footprint holds the map point's cell, else the touched one, else none.
    Building* buildingPick(platform::display::Point mapPoint) const;

    // One-click collecting: every habitat (in any state), or every ripe farm, in the order of the
    // building list, handed to its progress alert.
    void collectAllHabitGold();
    void collectAllFarmFood();
    // The farms of the map, in map order.
    Buildings getAllFarmBuil() const;

    // In insertion order (the scene's buildingArr) and in depth order.
    const Buildings& buildingArr() const { return buildingArr_; }
    const Buildings& mapItemArr() const { return mapItemArr_; }
    Building* selected() const { return selected_; }
    Building* selectedBuilding() const { return selected_; }

  private:
    void placeView(const std::shared_ptr<Building>& view, bool mark, bool sort);
    void islandArrived();
    void listenStage(bool on);
    void onStageUp(platform::events::MouseEvent& e);
    void hop(Building& building);
    // The tutorial gate and its continuation; false drops the tap.
    bool tutorialAccepts(const Building* building) const;
    void endHop();
    void tutorialContinue(const Building& building);

    std::int32_t tileWidth_ = 64, tileHeight_ = 32;
    std::shared_ptr<RoomGridLayer> gridWorld_;
    std::unique_ptr<MapGridCells> cells_;
    std::shared_ptr<platform::display::Sprite> bgroundLayout_;
    std::shared_ptr<platform::display::Sprite> buildLayout_;
    std::shared_ptr<me::model::vo::map::DragMap> map_;
    platform::data::Value gridArr_;
    Buildings buildingArr_;
    Buildings mapItemArr_;
    Building* selected_ = nullptr;
    Building* downGmi_ = nullptr;
    platform::display::Point downPoint_;
    bool islandInPlace_ = false;
    std::shared_ptr<BackgroundItem> backgroundMc_;
    std::weak_ptr<platform::events::EventDispatcher> upStage_;
    std::shared_ptr<me::view::ui::MapState::BuildSelectBoxUI> boxMc_;
    std::shared_ptr<void> hop_;
    Building* hopBuilding_ = nullptr;
    // Dropped on destruction: a picture or hop that ends later finds nothing.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace me::view::scene::map
