#pragma once
// The island scene: one panel on the bottom layer for the whole run. It owns the layers of the
// picture (sea holder, the map container with the map layer and its icon and drag layers, the
// effects layer), fills the map layer from a map state at login, on a visit and on the way home,
// keeps the own island's unique buildings, and reports what the player did to its mediator.
// It pans and zooms the map container by gesture, wheel and mouse within the island picture's
// limits, and moves the drag layer to the cell under the finger.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/view/scene/SceneBody.h"
#include "osvan/core/components/MyDialog.h"
#include "platform/data/Value.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Multitouch.h"

namespace osvan::core::components {
class Box;
}
namespace platform::events {
class EventDispatcher;
class MouseEvent;
class TouchEvent;
}  // namespace platform::events
namespace touch::manipulators {
class MultiDragScaleRotate;
}

namespace me::model::vo::map {
struct Model_Mapshado;
class DragMap;
class GameMapItem;
class ItemBuild;
}  // namespace me::model::vo::map
namespace me::view::scene::map {
class MapBase;
}

namespace me::view::scene {

class SceneBackground;

class SceneBase : public osvan::core::components::MyDialog {
  public:
    using Building = me::model::vo::map::GameMapItem;
    using Buildings = std::vector<std::shared_ptr<Building>>;
    // The scene's report to its mediator: a callback name of EventScene and its elements.
    using ReportFn = std::function<void(const std::string& name, const SceneBody& body)>;

    static constexpr double IntervalScaleMapVes = 0.08;
    static platform::display::Point getInitMapVesPoi() { return {-230, -420}; }
    // Zoom factors of the start, the largest and the smallest scale; each fill sets them.
    static double ScaleInitStageMapVes;
    double ScaleMaxStageMapVes = 16;
    double ScaleMinStageMapVes = 1;

    static const std::shared_ptr<SceneBase>& getInstance();
    SceneBase();
    ~SceneBase() override;

    // Where the platform takes touches the gesture pans and pinches; elsewhere the mouse pans.
    static bool touchSupported() { return platform::runtime::Multitouch::supportsTouchEvents(); }

    // Layers; initComponent makes a fresh set.
    std::shared_ptr<osvan::core::components::Box> bgVessel;
    std::shared_ptr<platform::display::Sprite> mapVessel, iconLayout, resIconLayout, dragSprite,
        screenEffectLayer;
    std::shared_ptr<touch::manipulators::MultiDragScaleRotate> gesture;
    std::shared_ptr<map::MapBase> curMap;
    double mapVesInitScale = 0;

    void initComponent(const std::optional<std::string>& name = std::nullopt) override;
    void registListeners() override;
    void distroyListeners() override;
    // mapObjs: the configuration's map rows (gridArr decoded); the first one is drawn.
    void fillPanel(const platform::data::Value& mapObjs, std::shared_ptr<me::model::vo::map::DragMap> map);
    // The island picture is in place: zoom limits, start scale and position, icons.
    void afterAddIslands();
    void fillBuilds(const std::shared_ptr<me::model::vo::map::DragMap>& map, bool isReloadBg = false,
                    bool isDealGrid = true, bool initUserOrVisitor = true);
    void clearMap(bool isClearGrid);
    void initMapVisit();

    // Every building view of the map on show, in the order the map layer added them.
    const Buildings& buildingArr() const;
    Building* getGameMapItemByItemIndex(const std::string& index) const;
    std::shared_ptr<Building> sharedOf(const Building* building) const;
    // The level cap of feeding: 11, or the altar's limit when the own island's altar is valid and idle.
    std::int32_t getPetMaxLvl() const;
    // The farm views of the map, in its order.
    std::vector<Building*> getfarmBuildArr() const;
    // The first building whose index is the pet's habitat refreshes its gold.
    void dragonCurCoin(const me::model::vo::PetVo& pet);
    // The own map state's "eggs full" flag.
    void setHatFullOrNot(bool flag);
    // The market: a run of a type ("f" or "g"), its record's type, its goods collected.
    std::int32_t getMarketRemTime() const;
    void setMarkettype(const std::string& type);
    std::string getMarkettype() const;
    void marketCollect(std::int32_t amount);

    double getMapVesScaleByStage(double k) const;
    double getMapScale() const;
    double mapVesMaxScale() const { return maxScale_; }
    double mapVesMinScale() const { return minScale_; }
    void initMapVesPos();
    void centerMapVesByBuildLayerPoint(platform::display::Point p);
    // One wheel step: 1 out, 2 in (in stops at the largest scale).
    void setChangeScale(int num);
    // Holds the container so that the screen centre lies on the island picture.
    void checkMapVesBound();
    void enableGesture();
    // Rescales the buildings' icons when the container's scale changed since the last time.
    void updateWhenMapChanged();
    // Moves the drag layer to the cell under a point of the container.
    void updateDragSpritePosition(platform::display::Point p);
    // Sea picture and ambient effects.
    SceneBackground* background() const { return background_.get(); }
    void updateEffectPosition();
    void showScreenEffect();
    void closeScreenEFfect();
    void openEffect();
    void setnowState(std::int32_t v);
    void ultimatePause();
    // Resumes the pets unless a screen still holds them.
    void ultimatePlayDragon();
    // Screens over the island (the island chooser, the gate map, a battle) each hold the pets
    // paused; they run again only when the last holder lets go.
    void holdPets();
    void releasePets();
    std::int32_t petHolders() const { return petHolders_; }
    bool petsRunning() const { return petsRunning_; }
    void closeSystemMessage();
    // The feed comes on with the sea picture and again when the player is back home from a visit.
    void openSystemMessage();
    bool systemMessageOn() const { return systemMessageOn_; }

    // The own island's unique buildings; cleared when their view leaves the map.
    Building* hatchBuilding = nullptr;
    Building* mateBuilding = nullptr;
    Building* marketBuilding = nullptr;
    Building* pubBuilding = nullptr;
    Building* totemBuilding = nullptr;
    Building* petBookBuilding = nullptr;
    Building* petParkBuilding = nullptr;
    Building* strengthenBuilding = nullptr;
    Building* awakeTowerBuilding = nullptr;
    Building* blastfurnaceBuilding = nullptr;
    Building* lotuspondBuilding = nullptr;
    Building* mateTreeBuilding = nullptr;
    Building* platationBuilding = nullptr;
    Building* bloodSacrificeBuilding = nullptr;
    Building** slotByName(const std::string& name);
    // Empties every slot that points at the view (all of them for none).
    void clearSlotsOf(const Building* view);
    // The same for every view of a map leaving at once.
    void clearSlotsOf(const Buildings& views);

    // Chain mode: the candidates marked with the chain state, each with the state it had before.
    struct LiansuoCandidate {
        Building* building;
        std::int32_t previousState;
    };
    // Marks the candidates; group is the chain group of the habitat that starts the chain.
    void buildingLiansuo(const std::vector<Building*>& candidates,
                         const std::vector<std::string>& group = {});
    void endLiansuoCallback();
    // After a chain or unchain reply: every building refreshes its chain effect and bonus.
    void liansuoBuildInitData();
    // A pet of the building changed its look (an evolution, a feeding): the building redraws it.
    void checkDragonState(Building& building, const std::shared_ptr<me::model::vo::PetVo>& pet);
    // The number of pets shown per habitat changed: every pet building shows that many again.
    void onSetHabitPetViewNumChanged();
    Building* liansuoSelect = nullptr;
    // The chain group of the habitat that starts the chain (empty when it is not chained).
    platform::data::Value arrLiansuoMy = platform::data::Value::array();
    const std::vector<LiansuoCandidate>& liansuoCandidates() const { return liansuo_; }

    // Reports to the mediator.
    ReportFn sceneCallback;
    void report(const std::string& name, SceneBody body = {});
    void buildingClicked(Building& building);
    void noBuildClicked();
    // Applied to the player model at once (the fly-in only shows it).
    virtual void changeUserInfo(const std::string& type, double amount);
    virtual void collectFinish(Building& building);
    virtual void stealFood(Building& building);
    // The view has left the map; the command drops the record and calls the server.
    virtual void sellBuild(Building& building);
    virtual void putInStore(Building& building);
    virtual std::int32_t getMarketState() const;

    // Placing buildings: type 1 a bought record, 2 one from the warehouse.
    void putBuildToMap(const std::shared_ptr<me::model::vo::map::ItemBuild>& record, std::int32_t type);
    void startBuildDragCallback();
    void endBuildDragCallback();
    void moveBuild(const std::shared_ptr<Building>& view);
    // state: the placing mode the building came in (bought or stored).
    void buyBuild(const std::shared_ptr<Building>& view, std::int32_t state);
    // Putting pets: the overall verdict, the two modes, and the reports of a put pet.
    std::int32_t ifBuidingState(const me::model::vo::PetVo& pet) const;
    bool addDagon(const std::shared_ptr<me::model::vo::PetVo>& pet);
    bool putAdultDragonFromStore(const std::shared_ptr<me::model::vo::PetVo>& pet);
    void moveEggToHabit(const std::shared_ptr<Building>& view,
                        const std::shared_ptr<me::model::vo::PetVo>& pet);
    void putAdultDragonToHabit(const std::shared_ptr<Building>& view,
                               const std::shared_ptr<me::model::vo::PetVo>& pet);
    void moveDragonToHabit(const std::shared_ptr<Building>& from, const std::shared_ptr<Building>& to,
                           const std::shared_ptr<me::model::vo::PetVo>& pet);
    void startPutDragon();
    void endPutDragon();
    // Cancels a building drag, if any, then the put-pet mode.
    void initBuildingDragon();
    // Parcels: the guardian's tap, the next island's opening and its arrival.
    void openBuyShandow(const std::shared_ptr<me::model::vo::map::Model_Mapshado>& parcel);
    void openNextIsLand(std::int32_t island);
    void openNewIsland(const std::shared_ptr<me::model::vo::map::Model_Mapshado>& parcel,
                       std::int32_t islandCount);
    // The homeland score's share of a building or of a pet new to the island.
    virtual void homePointByBuild(const me::model::vo::map::ItemBuild& record);
    virtual void homePointByPet(const me::model::vo::PetVo& pet);

  private:
    void clearLiansuo();
    void boundChanged(const std::vector<double>& changes);
    void onPanDown(platform::events::MouseEvent& e);
    void onPanMove(platform::events::MouseEvent& e);
    void onPanUp(platform::events::MouseEvent& e);
    void onDragDown(platform::events::MouseEvent& e);
    void onDragMove(platform::events::MouseEvent& e);
    void onDragUp(platform::events::MouseEvent& e);
    void onDragTouch(platform::events::TouchEvent& e);
    void rescaleIconsIfChanged();
    void centreOnBuildings();
    void followStage(bool on, bool pan);

    std::unique_ptr<SceneBackground> background_;
    double maxScale_ = 1, minScale_ = 1;
    // The container scale the icons were last sized for (0: never).
    double iconScale_ = 0;
    platform::display::Point panOffset_, dragOffset_;
    std::weak_ptr<platform::events::EventDispatcher> followStage_;
    bool gestureOn_ = false;

    bool petsRunning_ = true;
    std::int32_t petHolders_ = 0;
    bool systemMessageOn_ = false;
    std::vector<LiansuoCandidate> liansuo_;

    // Every slot that names a building of a kind, the chain's selection too.
    using Slots = std::array<Building**, 15>;
    Slots slots();
};

}  // namespace me::view::scene
