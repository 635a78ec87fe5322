#include "me/view/scene/map/MapBase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <unordered_map>

#include "App.h"
#include "URI.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/constant/CategoryIdConst.h"
#include "me/constant/GroupTypeConst.h"
#include "me/constant/ItemIdConst.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/BlastfurnaceBuilding.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/FarmBuilding.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/HabitatBuild.h"
#include "me/model/vo/map/HatchBuilding.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/model/vo/map/MarketBuilding.h"
#include "me/model/vo/map/MateBuilding.h"
#include "me/model/vo/map/ObstacleBuild.h"
#include "me/model/vo/map/PetBookBuild.h"
#include "me/model/vo/map/PetParkBuilding.h"
#include "me/model/vo/map/PlantationBuilding.h"
#include "me/model/vo/map/SuperKingBuilding.h"
#include "me/view/panel/alert/useAlert/UIAutoCollectFarmFoodAlert.h"
#include "me/view/panel/alert/useAlert/UIAutoCollectHabitGoldAlert.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/map/BackgroundItem.h"
#include "me/view/ui/MapState/BuildSelectBoxUI.h"
#include "osvan/core/utils/Context.h"
#include "platform/data/Json.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/DisplayTween.h"

namespace me::view::scene::map {

using me::constant::GroupTypeConst;
using platform::data::Value;

namespace {
// Every cell free: the grid of a map whose row gives no cells.
Value freeGrid(std::int32_t xTiles, std::int32_t yTiles) {
    Value grid = Value::array();
    for (std::int32_t x = 0; x < xTiles; ++x) {
        Value column = Value::array();
        for (std::int32_t y = 0; y < yTiles; ++y)
            column.push(Value(MapGridCells::GRID_ISFREE));
        grid.push(column);
    }
    return grid;
}

// A whole number of a text; empty or unreadable reads as the fallback.
std::int32_t whole(const std::string& s, std::int32_t fallback = 0) {
    std::int32_t v = fallback;
    const auto* end = s.data() + s.size();
    if (std::from_chars(s.data(), end, v).ec != std::errc()) return fallback;
    return v;
}

std::int32_t rowInt(const Value& row, const char* key, std::int32_t fallback) {
    if (!row.isObject() || !row.has(key)) return fallback;
    const Value& v = row[key];
    if (v.isNumber()) return static_cast<std::int32_t>(v.asNumber());
    if (v.isString()) return whole(v.asString(), fallback);
    return fallback;
}

// A number of the map row (numbers come as texts); the fallback when absent or not a number.
double rowNumber(const Value& row, const char* key, double fallback) {
    if (!row.isObject() || !row.has(key)) return fallback;
    const Value& v = row[key];
    double out = fallback;
    if (v.isNumber()) {
        out = v.asNumber();
    } else if (v.isString()) {
        const std::string t = v.asString();
        if (std::from_chars(t.data(), t.data() + t.size(), out).ec != std::errc()) out = fallback;
    }
    return std::isfinite(out) ? out : fallback;
}

std::string rowText(const Value& row, const char* key) {
    if (!row.isObject() || !row.has(key)) return "";
    const Value& v = row[key];
    return v.isString()   ? v.asString()
           : v.isNumber() ? std::to_string(static_cast<std::int64_t>(v.asNumber()))
                          : "";
}

// The row's version list, a JSON text of texts; anything else gives none.
std::vector<std::string> versions(const Value& row) {
    std::vector<std::string> out;
    try {
        const Value list = platform::data::Json::parse(rowText(row, "version"));
        for (std::size_t i = 0; list.isArray() && i < list.size(); ++i)
            if (list[i].isString()) out.push_back(list[i].asString());
    } catch (const std::exception&) {
        out.clear();
    }
    return out;
}

using me::view::panel::novice::UINovice;

// The building class a tutorial step accepts, read off the record as the view-class table does.
enum class TutorialKind { Hatch, Farm, FireHabitat, Mate };

bool isKind(const me::model::vo::map::ItemBuild& r, TutorialKind k) {
    switch (k) {
        case TutorialKind::Hatch:
            return r.groupType == GroupTypeConst::Building && r.subcategoryId == "301";
        case TutorialKind::Farm:
            return r.groupType == GroupTypeConst::Farm;
        case TutorialKind::FireHabitat:
            return r.groupType == GroupTypeConst::Habitat && r.subcategoryId == "202";
        case TutorialKind::Mate:
            return r.groupType == GroupTypeConst::Building &&
                   (r.subcategoryId == "304" || r.subcategoryId == "316");
    }
    return false;
}

constexpr std::pair<std::int32_t, TutorialKind> kTutorialGate[] = {
    {UINovice::buyPet1, TutorialKind::Hatch},          {UINovice::buyNewPet1, TutorialKind::Hatch},
    {UINovice::speedHatch1, TutorialKind::Hatch},      {UINovice::speedHatchNew1, TutorialKind::Hatch},
    {UINovice::plantFood1, TutorialKind::Farm},        {UINovice::speedFood1, TutorialKind::Farm},
    {UINovice::collectFood1, TutorialKind::Farm},      {UINovice::feedPet1, TutorialKind::FireHabitat},
    {UINovice::PetJinhua1, TutorialKind::FireHabitat}, {UINovice::breedPet1, TutorialKind::Mate},
    {UINovice::speedBreed1, TutorialKind::Mate},       {UINovice::collectBreed1, TutorialKind::Mate},
};

constexpr std::pair<std::int32_t, const char*> kTutorialContinue[] = {
    {UINovice::buyPet1, "301"},       {UINovice::buyNewPet1, "301"},   {UINovice::plantFood1, "302"},
    {UINovice::plantFood3, "302"},    {UINovice::collectFood1, "302"}, {UINovice::feedPet1, "202"},
    {UINovice::PetJinhua1, "202"},    {UINovice::breedPet1, "304"},    {UINovice::speedBreed1, "304"},
    {UINovice::collectBreed1, "304"},
};

constexpr double kHopPixels = 15, kHopSeconds = 0.15;

// The view-class table's scene slot by subcategory (and id for 305), group "BUILDING".
const char* buildingSlot(const std::string& sub, const std::string& id, bool& drawn) {
    drawn = true;
    if (sub == "301") return "hatchBuilding";
    if (sub == "304") return "mateBuilding";
    if (sub == "305") {
        if (id == me::constant::ItemIdConst::Market) return "marketBuilding";
        if (id == me::constant::ItemIdConst::Beer) return "pubBuilding";
        drawn = false;
        return "";
    }
    static const std::pair<const char*, const char*> rows[] = {
        {"306", "totemBuilding"},          {"311", "petBookBuilding"},
        {"307", "petParkBuilding"},        {"312", ""},
        {"313", "strengthenBuilding"},     {"318", "awakeTowerBuilding"},
        {"314", "blastfurnaceBuilding"},   {"315", "lotuspondBuilding"},
        {"316", "mateTreeBuilding"},       {"317", "platationBuilding"},
        {"319", "bloodSacrificeBuilding"},
    };
    for (const auto& [s, slot] : rows)
        if (sub == s) return slot;
    drawn = false;
    return "";
}
}  // namespace

MapBase::MapBase(const Value& gridArr, std::int32_t xTiles, std::int32_t yTiles, std::int32_t tileW,
                 std::int32_t tileH)
    : tileWidth_(tileW > 0 ? tileW : 64),
      tileHeight_(tileH > 0 ? tileH : 32),
      gridWorld_(std::make_shared<RoomGridLayer>(tileWidth_, tileHeight_, xTiles, yTiles)),
      bgroundLayout_(std::make_shared<platform::display::Sprite>()),
      buildLayout_(std::make_shared<platform::display::Sprite>()),
      gridArr_(gridArr.isArray() ? gridArr : freeGrid(xTiles, yTiles)) {
    cells_ =
        std::make_unique<MapGridCells>(xTiles, yTiles, gridArr_, gridWorld_.get(), tileWidth_, tileHeight_);
    gridWorld_->setVisible(false);
    addChild(bgroundLayout_);
    addChild(gridWorld_);
    addChild(buildLayout_);
    iconLayout = std::make_shared<platform::display::Sprite>();
    iconLayout->setMouseEnabled(false);
    iconLayout->setMouseChildren(false);
    resIconLayout = std::make_shared<platform::display::Sprite>();
    resIconLayout->setMouseEnabled(false);
    dragLayer = std::make_shared<platform::display::Sprite>();
    addEventListener(platform::events::MouseEvent::MOUSE_DOWN, this, &MapBase::mousedownHandle);
}

MapBase::~MapBase() {
    listenStage(false);
    clearBuildings();
}

std::shared_ptr<MapBase> MapBase::fromMapRow(const Value& row) {
    const Value grid = row.isObject() && row.has("gridArr") ? row["gridArr"] : Value();
    const std::int32_t x = std::clamp(rowInt(row, "xRow", kTiles), 1, 1000);
    const std::int32_t y = std::clamp(rowInt(row, "yRow", kTiles), 1, 1000);
    return std::make_shared<MapBase>(grid, x, y, rowInt(row, "tileWidth", 64), rowInt(row, "tileHeight", 32));
}

void MapBase::dataInit(const Value& row, std::shared_ptr<me::model::vo::map::DragMap> map) {
    map_ = std::move(map);
    curOpenIslandId = map_ ? std::max(1, map_->islandNumber) : 1;
    bgroundLayout_->removeChildren();
    islandInPlace_ = false;
    backgroundMc_ = osvan::core::components::Component::create<BackgroundItem>(
        rowText(row, "bgid"), versions(row), map_ ? map_->islandNumber : 1, rowNumber(row, "scale", 1));
    backgroundMc_->setX(rowNumber(row, "bgx", 0));
    backgroundMc_->setY(rowNumber(row, "bgy", 0));
    bgroundLayout_->addChild(backgroundMc_);
    // A row without a picture id never loads one: the view is set from the grid's extent at once.
    if (backgroundMc_->picPaths().empty()) {
        App::log().warn(this, "map row without an island picture id");
        islandArrived();
        return;
    }
    const std::weak_ptr<int> alive = life_;
    // The item keeps its completion until the picture arrives: it holds itself only weakly.
    const std::weak_ptr<BackgroundItem> item = backgroundMc_;
    backgroundMc_->loadOwnIslands(false, [this, alive, item] {
        if (!alive.expired() && item.lock() == backgroundMc_) islandArrived();
    });
}

void MapBase::islandArrived() {
    islandInPlace_ = true;
    // The parcels on sale, the tutorial's second start and the loading cover come with their features.
    if (scene) scene->afterAddIslands();
}

platform::display::Rectangle MapBase::islandRect() const {
    if (backgroundMc_) {
        const double w = backgroundMc_->islandWidth(), h = backgroundMc_->islandHeight();
        if (std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0)
            return {backgroundMc_->x(), backgroundMc_->y(), w, h};
    }
    const double across = gridWorld_->xTileNum() + gridWorld_->yTileNum();
    return {0, 0, across * tileWidth_ / 2.0, across * tileHeight_ / 2.0};
}

void MapBase::reloadBg(const std::shared_ptr<me::model::vo::map::DragMap>& map) {
    if (map) curOpenIslandId = std::max(1, map->islandNumber);
}

bool MapBase::hasViewClass(const Record& record, std::string* slot) {
    const std::string& g = record.groupType;
    bool drawn = g == GroupTypeConst::Obstacle || g == GroupTypeConst::Farm || g == GroupTypeConst::Habitat ||
                 g == GroupTypeConst::Deco;
    const char* s = "";
    if (g == GroupTypeConst::Building) s = buildingSlot(record.subcategoryId, record.id, drawn);
    if (slot) *slot = s;
    return drawn;
}

void MapBase::fillBuildings(me::model::vo::map::DragMap& map, bool isDealGrid, bool initUserOrVisitor) {
    auto& records = map.itemsArr();
    auto& pets = map.petArr();
    // Pets to their buildings by index lookup; one sort per building that has workers.
    if (!records.empty()) {
        std::unordered_map<std::string, Record*> byIndex;
        std::unordered_map<std::int32_t, Record*> byWhole;
        byIndex.reserve(records.size());
        for (const auto& r : records) {
            if (!r) continue;
            byIndex.emplace(r->index, r.get());
            byWhole.emplace(whole(r->index, std::numeric_limits<std::int32_t>::min()), r.get());
        }
        const auto attach = [](Record* r, const std::shared_ptr<me::model::vo::PetVo>& pet) {
            if (!r->petVoArr)
                r->petVoArr = std::make_shared<std::vector<std::shared_ptr<me::model::vo::PetVo>>>();
            r->petVoArr->push_back(pet);
        };
        std::vector<Record*> withWorkers;
        for (const auto& pet : pets) {
            if (!pet) continue;
            if (auto it = byIndex.find(pet->habitatId); it != byIndex.end()) attach(it->second, pet);
            if (auto it = byWhole.find(pet->work_id); it != byWhole.end()) {
                attach(it->second, pet);
                withWorkers.push_back(it->second);
            }
        }
        std::sort(withWorkers.begin(), withWorkers.end());
        withWorkers.erase(std::unique(withWorkers.begin(), withWorkers.end()), withWorkers.end());
        for (Record* r : withWorkers)
            std::stable_sort(r->petVoArr->begin(), r->petVoArr->end(),
                             [](const auto& a, const auto& b) { return a->workPosition < b->workPosition; });
    }
    std::vector<std::string> open;
    {
        const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
        std::stringstream list(params ? params->KingFight_OpenBuilding_Elements : "m,p,w,f,e,l,d,i,*");
        for (std::string e; std::getline(list, e, ',');)
            open.push_back(e);
    }
    for (const auto& r : records) {
        if (!r || r->mapId != "1") continue;
        const std::string& sub = r->subcategoryId;
        if (sub == "301") {
            mapID = r->mapId;
            r->petVoArr = std::make_shared<std::vector<std::shared_ptr<me::model::vo::PetVo>>>(
                map.dragonEggArr().begin(), map.dragonEggArr().end());
        } else if (sub == "901") {
            // Obstacles stand on their own island.
            if (whole(r->islandId) > curOpenIslandId) continue;
        } else if (sub == "312") {
            if (std::find(open.begin(), open.end(), r->elemType) == open.end()) continue;
            mapID = r->mapId;
        } else {
            mapID = r->mapId;
        }
        auto view = mapBuilding(r, isDealGrid, initUserOrVisitor);
        (void)view;
    }
    sortList();
}

// The view class of a record: by group, then within "BUILDING" by subcategory (and id for 305).
std::shared_ptr<MapBase::Building> MapBase::createView(const std::shared_ptr<Record>& record) {
    namespace vm = me::model::vo::map;
    const std::string& g = record->groupType;
    const std::string& sub = record->subcategoryId;
    if (g == GroupTypeConst::Obstacle) return Building::create<vm::ObstacleBuild>(record, this);
    if (g == GroupTypeConst::Farm) return Building::create<vm::FarmBuilding>(record, this);
    if (g == GroupTypeConst::Habitat) return Building::create<vm::HabitatBuild>(record, this);
    if (g == GroupTypeConst::Building) {
        if (sub == "301") return Building::create<vm::HatchBuilding>(record, this);
        if (sub == "304" || sub == "316") return Building::create<vm::MateBuilding>(record, this);
        if (sub == "305" && record->id == me::constant::ItemIdConst::Market)
            return Building::create<vm::MarketBuilding>(record, this);
        if (sub == "307") return Building::create<vm::PetParkBuilding>(record, this);
        if (sub == "311") return Building::create<vm::PetBookBuild>(record, this);
        if (sub == "312") return Building::create<vm::SuperKingBuilding>(record, this);
        if (sub == "314") return Building::create<vm::BlastfurnaceBuilding>(record, this);
        if (sub == "317") return Building::create<vm::PlantationBuilding>(record, this);
    }
    return Building::create(record, this);
}

std::shared_ptr<MapBase::Building> MapBase::mapBuilding(const std::shared_ptr<Record>& record,
                                                        bool isDealGrid, bool initUserOrVisitor) {
    if (dragLayer) dragLayer->removeChildren();
    std::string slot;
    if (!record || !hasViewClass(*record, &slot)) return nullptr;
    auto view = createView(record);
    if (initUserOrVisitor && scene && !slot.empty())
        if (auto** s = scene->slotByName(slot)) *s = view.get();
    const bool mark =
        isDealGrid && me::model::proxy::UserProxy::getUserState() == me::model::proxy::UserProxy::IN_HOME;
    view->realWH = {record->bx, record->by};
    placeView(view, mark, false);
    if (operatingState == OperatingStateConst::BuildMove) operatingState = OperatingStateConst::Normal;
    return view;
}

void MapBase::addBuilding(const std::shared_ptr<Building>& building) {
    if (building) placeView(building, true, true);
}

void MapBase::placeView(const std::shared_ptr<Building>& view, bool mark, bool sort) {
    const auto anchor = gridWorld_->getStagePointByGrid(view->realWH.x, view->realWH.y);
    view->setX(anchor.x);
    view->setY(anchor.y);
    view->pointArr = getAreaGrid(view->realWH, view->pointArea);
    if (mark) setMapDictionFalse(view->pointArr);
    buildingArr_.push_back(view);
    mapItemArr_.push_back(view);
    buildLayout_->addChild(view);
    if (sort) sortList();
    view->loderSwf();
}

void MapBase::sortList() {
    std::stable_sort(mapItemArr_.begin(), mapItemArr_.end(),
                     [](const auto& a, const auto& b) { return a->corePoint() < b->corePoint(); });
    // Index moves only: taking a view off the layer would stop what plays while it is on stage.
    int i = 0;
    for (const auto& v : mapItemArr_)
        if (v->parent() == buildLayout_.get()) buildLayout_->setChildIndex(v.get(), i++);
}

bool MapBase::isMobileBuilding() const {
    return operatingState == OperatingStateConst::AddBuild ||
           operatingState == OperatingStateConst::PutStoreBuild ||
           operatingState == OperatingStateConst::BuildMove;
}

double MapBase::safeDis() {
    const double dpi = osvan::core::utils::Context::DpiScale();
    return 12 * (std::isfinite(dpi) && dpi > 0 ? dpi : 1);
}

void MapBase::listenStage(bool on) {
    if (auto s = upStage_.lock()) s->removeListenersOf(this);
    upStage_.reset();
    if (!on || !stage()) return;
    upStage_ = stage()->weak_from_this();
    stage()->addEventListener(platform::events::MouseEvent::MOUSE_UP, this, &MapBase::onStageUp);
}

void MapBase::onStageUp(platform::events::MouseEvent& e) {
    mouseupHandle(e);
}

void MapBase::mousedownHandle(platform::events::MouseEvent& e) {
    listenStage(true);
    if (scene) scene->ultimatePause();
    downGmi_ = nullptr;
    if (me::model::proxy::UserProxy::isVisitingSomebody()) return;
    if (parent()) downPoint_ = {parent()->x(), parent()->y()};
    if (isMobileBuilding()) return;
    for (auto* node = dynamic_cast<platform::display::DisplayObject*>(e.target()); node && node != this;
         node = node->parent())
        if (auto* b = dynamic_cast<Building*>(node)) {
            downGmi_ = b;
            break;
        }
}

void MapBase::mouseupHandle(platform::events::MouseEvent& e) {
    listenStage(false);
    if (scene) scene->ultimatePlayDragon();
    if (me::model::proxy::UserProxy::isVisitingSomebody()) return;
    // Only the net displacement counts: a pan that came back is a tap.
    const double safe = safeDis();
    if (parent() &&
        (std::abs(parent()->x() - downPoint_.x) > safe || std::abs(parent()->y() - downPoint_.y) > safe))
        return;
    if (isMobileBuilding()) {
        if (scene && dragLayer && dragLayer->parent())
            scene->updateDragSpritePosition(dragLayer->parent()->globalToLocal({e.stageX, e.stageY}));
        return;
    }
    Building* picked = buildingPick(globalToLocal({e.stageX, e.stageY}));
    if (!tutorialAccepts(picked)) return;
    if (picked && scene) {
        const auto& r = picked->itemBuild();
        // Waiting for friends to switch it on: only its menu opens, whatever the mode.
        if (r && r->activation == "1" && r->ison == 0 && !r->isInteractBuild()) {
            scene->buildingClicked(*picked);
            return;
        }
    }
    switch (operatingState) {
        case OperatingStateConst::Normal:
            if (!picked) {
                ClearBuildSelectState();
                return;
            }
            tutorialContinue(*picked);
            selectedBd(*picked);
            return;
        case OperatingStateConst::AddPet:
        case OperatingStateConst::PutStoreAdultPet:
            if (picked) offerPet(*picked);
            return;
        case OperatingStateConst::Liansuo:
            if (picked) selectLiansuoTarget(*picked);
            return;
        default:
            return;
    }
}

bool MapBase::tutorialAccepts(const Building* building) const {
    for (const auto& [step, kind] : kTutorialGate)
        if (UINovice::num == step)
            return building && building->itemBuild() && isKind(*building->itemBuild(), kind);
    return true;
}

void MapBase::tutorialContinue(const Building& building) {
    if (UINovice::num == 0 || !building.itemBuild()) return;
    for (const auto& [step, sub] : kTutorialContinue)
        if (UINovice::num == step && building.itemBuild()->subcategoryId == sub) {
            UINovice::continuePlay();
            return;
        }
    // The building-triggered guide's continuation comes with that guide.
}

void MapBase::offerPet(Building& building) {
    App::log().debug(this, "offer the pet being put to", building.itemName,
                     "(putting pets is not built yet)");
}

void MapBase::selectLiansuoTarget(Building& building) {
    if (building.state != 14 || !scene) return;
    building.setSelectState(true);
    Building* before = scene->liansuoSelect;
    if (before && before != &building &&
        (!before->itemBuild() || !building.itemBuild() ||
         before->itemBuild()->index != building.itemBuild()->index))
        before->setSelectState(false);
    scene->liansuoSelect = &building;
}

MapBase::Building* MapBase::buildingPick(platform::display::Point p) const {
    const auto cell = gridWorld_->getGridPointByStage(p.x, p.y);
    for (const auto& b : buildingArr_) {
        if (b->pointArr.empty()) continue;
        const auto a = b->pointArr.front();
        const std::int32_t n = b->pointArea;
        if (a.x - n < cell.x && cell.x <= a.x && a.y - n < cell.y && cell.y <= a.y) return b.get();
    }
    for (const auto& b : buildingArr_)
        if (b.get() == downGmi_) return downGmi_;
    return nullptr;
}

void MapBase::selectedBd(Building& building) {
    switch (building.state) {
        case 2:
            if (scene) scene->collectFinish(building);
            building.chargeExp();
            // The building-triggered guides after a construction come with those guides.
            return;
        case 1:
            if (scene) scene->collectFinish(building);
            // The tutorial waits for the menu: the building is handled once more as a plain tap,
            // without asking for the collection again (its state is 1 until the reply).
            if (UINovice::num == UINovice::feedPet2 || UINovice::num == UINovice::PetJinhua2) {
                setBuildSelect(&building);
                if (scene) scene->buildingClicked(building);
            }
            return;
        case 6:
            if (scene) scene->collectFinish(building);
            return;
        case 9:
            // A ripe breeding ground's parents go home once the server accepted the egg collect.
            if (scene) scene->collectFinish(building);
            return;
        default:
            setBuildSelect(&building);
            if (scene) scene->buildingClicked(building);
            fw::utils::morv::AudioPlayer::getInstance().PlayBGS(
                URI::soundUrl() + fw::utils::morv::AudioPlayer::bgs_selectbuild);
    }
}

void MapBase::mobileBuilding(Building& building) {
    selected_ = &building;
}

void MapBase::suoBuilding(Building& building) {
    selected_ = &building;
}

void MapBase::setBuildSelect(Building* building) {
    if (!building) return;
    if (selected_ && selected_ != building && selected_->selectedGrid)
        selected_->selectedGrid->removeChildren();
    selected_ = building;
    if (!boxMc_)
        boxMc_ = osvan::core::components::Component::create<me::view::ui::MapState::BuildSelectBoxUI>();
    if (building->selectedGrid && building->selectedGrid->numChildren() == 0)
        building->selectedGrid->addChild(boxMc_);
    if (boxMc_->clip) boxMc_->clip->setFrame(std::max(0, building->pointArea - 1));
    // While a hop runs the box moves but no new hop starts.
    if (!hop_) hop(*building);
}

void MapBase::hop(Building& building) {
    boxMc_->setVisible(false);
    const auto& r = building.itemBuild();
    const auto whole =
        std::static_pointer_cast<platform::display::DisplayObject>(building.shared_from_this());
    std::vector<std::shared_ptr<platform::display::DisplayObject>> movers;
    if (r && (r->checkIsPutDragonBuild() || r->subcategoryId == "304"))
        movers = {building.buildLayer};
    else if (r && r->subcategoryId == "311")
        movers = {building.kitMc, whole};
    else
        movers = {whole};
    std::erase(movers, nullptr);
    auto token = std::make_shared<int>(0);
    hop_ = token;
    hopBuilding_ = &building;
    const std::weak_ptr<void> running = token;
    auto left = std::make_shared<std::size_t>(movers.size());
    const auto done = [this, running, left] {
        if (running.expired() || --*left > 0) return;
        endHop();
    };
    if (movers.empty()) {
        endHop();
        return;
    }
    for (const auto& m : movers) {
        const double y0 = m->y();
        platform::tween::TweenVars up;
        const std::weak_ptr<platform::display::DisplayObject> target = m;
        up.onComplete = [target, y0, done, running] {
            auto t = target.lock();
            if (!t || running.expired()) return;
            platform::tween::TweenVars down;
            down.onComplete = done;
            platform::tween::DisplayTween::to(App::tween().tweens(), t, kHopSeconds, {{"y", y0}},
                                              std::move(down));
        };
        platform::tween::DisplayTween::to(App::tween().tweens(), m, kHopSeconds, {{"y", y0 - kHopPixels}},
                                          std::move(up));
    }
}

void MapBase::endHop() {
    hop_.reset();
    hopBuilding_ = nullptr;
    if (boxMc_) boxMc_->setVisible(true);
}

void MapBase::ClearBuildSelectState() {
    if (selected_ && selected_->selectedGrid) selected_->selectedGrid->removeChildren();
    selected_ = nullptr;
    if (scene) scene->noBuildClicked();
}

void MapBase::buildingRemove(Building& building, bool isRemovePlace) {
    const auto it = std::find_if(buildingArr_.begin(), buildingArr_.end(),
                                 [&](const auto& b) { return b.get() == &building; });
    if (it == buildingArr_.end()) return;
    const auto keep = *it;
    if (scene) scene->clearSlotsOf(&building);
    const bool wasOnLayer = building.parent() == buildLayout_.get();
    if (building.parent()) building.parent()->removeChild(&building);
    if (wasOnLayer && isRemovePlace) removePlace(building.pointArr);
    buildingArr_.erase(it);
    std::erase_if(mapItemArr_, [&](const auto& b) { return b.get() == &building; });
    const bool wasSelected = selected_ == &building;
    if (wasSelected) {
        if (building.selectedGrid) building.selectedGrid->removeChildren();
        selected_ = nullptr;
    }
    if (downGmi_ == &building) downGmi_ = nullptr;
    // A hop of a view that leaves would never end: the next selection may hop again.
    if (hopBuilding_ == &building) endHop();
    building.dispose();
    if (operatingState == OperatingStateConst::Normal && scene) ClearBuildSelectState();
}

void MapBase::clearBuildings() {
    const auto all = buildingArr_;
    for (const auto& b : all)
        buildingRemove(*b);
}

void MapBase::removeMap(bool isClearGrid) {
    // The grid keeps the own island's cells through a visit: only a full clear frees them.
    const bool freeCells =
        isClearGrid && me::model::proxy::UserProxy::getUserState() == me::model::proxy::UserProxy::IN_HOME;
    // Every view leaves at once: the lists and layers are emptied in one go before the views are
    // let go, so that no view is looked for in lists a thousand long (a walk per view).
    const auto all = std::move(buildingArr_);
    buildingArr_.clear();
    mapItemArr_.clear();
    std::vector<bool> onLayer;
    onLayer.reserve(all.size());
    for (const auto& b : all)
        onLayer.push_back(b->parent() == buildLayout_.get());
    buildLayout_->removeChildren();
    for (auto* layer : {&dragLayer, &iconLayout, &resIconLayout})
        if (*layer) (*layer)->removeChildren();
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto& b = *all[i];
        if (scene) scene->clearSlotsOf(&b);
        if (b.parent()) b.parent()->removeChild(&b);
        if (onLayer[i] && freeCells) removePlace(b.pointArr);
        b.dispose();
    }
    selected_ = nullptr;
    downGmi_ = nullptr;
    endHop();
    if (!all.empty() && operatingState == OperatingStateConst::Normal && scene) ClearBuildSelectState();
    if (isClearGrid) bgroundLayout_->removeChildren();
    operatingState = OperatingStateConst::Normal;
    if (isClearGrid) islandInPlace_ = false;
}

void MapBase::pauseDragon() {
    for (const auto& b : buildingArr_)
        b->pauseDragon();
}

void MapBase::playDragon() {
    for (const auto& b : buildingArr_)
        b->playDragon();
}

void MapBase::collectAllHabitGold() {
    Buildings list;
    for (const auto& b : buildingArr_)
        if (b && b->itemBuild() && b->itemBuild()->categoryId == me::constant::CategoryIdConst::Habitat)
            list.push_back(b);
    me::view::panel::alert::useAlert::UIAutoCollectHabitGoldAlert::show(list);
}

void MapBase::collectAllFarmFood() {
    Buildings list;
    for (const auto& b : getAllFarmBuil())
        if (b->state == 6) list.push_back(b);
    me::view::panel::alert::useAlert::UIAutoCollectFarmFoodAlert::show(list);
}

MapBase::Buildings MapBase::getAllFarmBuil() const {
    Buildings list;
    for (const auto& b : buildingArr_)
        if (b && b->itemBuild() && b->itemBuild()->groupType == me::constant::GroupTypeConst::Farm)
            list.push_back(b);
    return list;
}

}  // namespace me::view::scene::map
