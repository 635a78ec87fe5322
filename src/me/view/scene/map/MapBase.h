#pragma once
// The map layer of the island on show: the grid and its cells, the island background, the building
// layer with the views in depth order, the tap mode, drawing a map state's buildings, forgetting
// them and clearing the island. The scene gives it its icon and drag layers; a map made alone
// makes its own.

#include <cstdint>
#include <functional>
#include <map>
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

namespace me::model::vo {
class PetVo;
}
namespace osvan::core::components {
class SkelvanePlugin;
}
namespace me::model::vo::map {
struct Model_Mapshado;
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
class Event;
class EventDispatcher;
class MouseEvent;
}  // namespace platform::events

namespace me::view::scene::map {

class BackgroundItem;
class ShadowView;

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
    void getAreaGrid(Cell anchor, std::int32_t n, std::vector<Cell>& out) const {
        MapGridCells::getAreaGrid(anchor, n, out);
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
    // Whether the island picture is drawn at a point of the layer (true without a picture).
    bool islandDrawnAt(platform::display::Point p) const;
    const std::shared_ptr<BackgroundItem>& backgroundMc() const { return backgroundMc_; }
    // The parcel and island state of another map state (the parcels come with their own views).
    void reloadBg(const std::shared_ptr<me::model::vo::map::DragMap>& map);
    // Parcels: the locked ones of map 1 (appended, never emptied first), the offer shown on the
    // island being expanded, winning one, opening the next island and its opening show.
    void initShadowsArr();
    void addSaleLabel();
    void removeSaleLabel();
    void exeBuyShadow(const std::shared_ptr<me::model::vo::map::Model_Mapshado>& parcel);
    void moveShadow();
    void buyIsland(const std::shared_ptr<me::model::vo::map::Model_Mapshado>& parcel,
                   std::int32_t islandCount);
    // Asks for the next island when the one being expanded is complete and the next is not open
    // yet, so that an opening whose call failed is asked for again at the next fill.
    void checkIslandOpening();
    using Parcels = std::vector<std::shared_ptr<me::model::vo::map::Model_Mapshado>>;
    const Parcels& shadowsArr() const { return shadowsArr_; }
    // The owned parcels: the shown map state's own list.
    Parcels& shadowsArrBuy();
    const std::vector<std::string>& shadowNeighbors() const { return shadowNeighbors_; }
    const std::vector<std::string>& forSaleArr() const { return forSaleArr_; }
    ShadowView* shadowView(std::int32_t id, std::int32_t islandId) const;
    const std::shared_ptr<me::model::vo::map::Model_Mapshado>& shadowVo() const { return shadowVo_; }
    const std::shared_ptr<platform::display::Sprite>& shadowLayer() const { return shadowLayer_; }
    const std::shared_ptr<platform::display::Sprite>& shadowLabelLayer() const { return shadowLabelLayer_; }
    const std::shared_ptr<osvan::core::components::SkelvanePlugin>& openingEffect() const {
        return openEffect_;
    }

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
    // Placing and moving. A bought (AddBuild) or stored (PutStoreBuild) record gets a new view on
    // the drag layer; a placed view is lifted (BuildMove). The dialog's OK confirms, cancel drops
    // the new view or puts the lifted one back as it was.
    void buyBuilding(const std::shared_ptr<Record>& record);
    void depotBuilding(const std::shared_ptr<Record>& record);
    virtual void mobileBuilding(Building& building);
    void putBuildToDrag(const std::shared_ptr<Building>& view);
    // The candidate anchor under the drag layer, its footprint's fit and the grid tint.
    void updateBuildMoveState();
    bool putBuilding();
    bool putBuildingNew();
    void initBuild();
    // The place-building and chain dialogs' reports.
    void onBuildAlert(const std::string& name, Building* building);
    Building* gameMapItem() const { return dragged_.get(); }
    Cell nowPoint{-1, -1};
    bool pointBoo() const { return pointBoo_; }
    // The cell under the screen centre.
    Cell centreCell() const;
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
    // A view in the sorted list moved its depth key: the next sort sorts the whole list.
    void depthKeyMoved() { depthKeysMoved_ = true; }

    // Touches: the press remembers the container and the touched building and listens on the
    // stage for the release; a release after the container moved at most 12 × DpiScale is a tap,
    // handled by the operating state.
    void mousedownHandle(platform::events::MouseEvent& e);
    void mouseupHandle(platform::events::MouseEvent& e);
    static double safeDis();
    bool isMobileBuilding() const;
    // Putting pets. The overall verdict before the mode: 0 some building of its elements, or the
    // park, has room, 1 only busy ones have, 2 all full, 3 none of its elements and no park.
    std::int32_t ifBuidingState(const me::model::vo::PetVo& pet) const;
    // The refusal text of a verdict ("" for 0).
    static std::string putPetRefusal(std::int32_t verdict, const me::model::vo::PetVo& pet);
    // A hatched or moved pet (AddPet), a grown pet from the warehouse (PutStoreAdultPet); false,
    // with the refusal shown, when no building takes pets.
    bool prepareAddDragon(const std::shared_ptr<me::model::vo::PetVo>& pet);
    bool preparePutAdultDragonFromStore(const std::shared_ptr<me::model::vo::PetVo>& pet);
    // The tap in the pet-placing states offers the pet to the building.
    virtual void offerPet(Building& building);
    void addDragon(Building* view);
    void initDragon();
    void onPutDragonAlert(const std::string& name, Building* building);
    // Selects the selected building again, or clears the selection.
    void refreshSelectedBuild();
    const std::shared_ptr<me::model::vo::PetVo>& dragonVo() const { return dragonVo_; }
    Building* onceBuilding() const { return onceBuilding_.lock().get(); }
    // Chain OK: the chain request with the chosen neighbour, or the warning without one.
    void liansuoConfirm(Building* habitat);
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
    // Every pet building shows the number of pets the setting asks for again.
    void onSetHabitPetViewNumChanged();
    // The farms of the map, in map order.
    Buildings getAllFarmBuil() const;

    // In insertion order (the scene's buildingArr) and in depth order.
    const Buildings& buildingArr() const { return buildingArr_; }
    const Buildings& mapItemArr() const { return mapItemArr_; }
    Building* selected() const { return selected_; }
    Building* selectedBuilding() const { return selected_; }

  private:
    Record* draggedRecord() const;
    // The map layer's mode, and the scene's (the scene's map is this one).
    void setState(std::int32_t state);
    void startDrag(std::int32_t state, const std::shared_ptr<Record>& record);
    // Puts the dragged view down at a cell on the building layer; false without one.
    bool dropAt(Cell anchor);
    // Every other building's grid: shown in the placing colour, or plain and hidden.
    void otherGrids(bool show);
    // The end of a drag of a new view: the dialogs hidden first when asked, no dragged view, Normal.
    void dropNewView(const std::shared_ptr<Building>& view);
    void refreshIcons(Building& view);
    void placeView(const std::shared_ptr<Building>& view, bool mark, bool sort);
    void islandArrived();
    void listenStage(bool on);
    void onStageUp(platform::events::MouseEvent& e);
    void hop(Building& building);
    // The tutorial gate and its continuation; false drops the tap.
    bool tutorialAccepts(const Building* building) const;
    void endHop();
    // Stops a running hop where it stands and puts its movers back at their rest heights.
    void killHop();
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
    bool depthKeysMoved_ = false;
    // The layer's order handed over by sortList, kept between sorts: a list this long is a large
    // block, and asking the heap for one after a frame first merges every small block the frame
    // freed (about a millisecond on a large island).
    std::vector<const platform::display::DisplayObject*> depthOrder_;
    Building* selected_ = nullptr;
    Building* downGmi_ = nullptr;
    platform::display::Point downPoint_;
    bool islandInPlace_ = false;
    std::shared_ptr<BackgroundItem> backgroundMc_;
    std::weak_ptr<platform::events::EventDispatcher> upStage_;
    std::shared_ptr<me::view::ui::MapState::BuildSelectBoxUI> boxMc_;
    std::shared_ptr<void> hop_;
    Building* hopBuilding_ = nullptr;
    std::vector<std::pair<std::weak_ptr<platform::display::DisplayObject>, double>> hopMovers_;
    std::shared_ptr<Building> dragged_;
    void initShadow();
    void initShadowView(const Parcels& parcels);
    void clearShadowViews();
    void openingLoaded();
    void onOpeningTexture(platform::events::Event& e);
    void onOpeningComplete(platform::events::Event& e);
    void openingPlayed();
    Parcels shadowsArr_;
    Parcels ownParcels_;
    std::shared_ptr<me::model::vo::map::DragMap> parcelMap_;
    std::vector<std::string> shadowNeighbors_, forSaleArr_;
    std::map<std::string, std::unique_ptr<ShadowView>> shadowViews_;
    std::shared_ptr<me::model::vo::map::Model_Mapshado> shadowVo_;
    std::shared_ptr<osvan::core::components::SkelvanePlugin> openEffect_;
    std::shared_ptr<platform::display::Sprite> shadowLayer_, shadowLabelLayer_;
    bool startPutPet(std::int32_t state, const std::shared_ptr<me::model::vo::PetVo>& pet);
    void endPutPet();
    std::shared_ptr<me::model::vo::PetVo> dragonVo_;
    std::weak_ptr<Building> onceBuilding_;
    std::vector<Cell> tempPointArr_;
    bool pointBoo_ = true;
    // Dropped on destruction: a picture or hop that ends later finds nothing.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace me::view::scene::map
