#include "me/view/scene/map/MapBase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <unordered_map>

#include "App.h"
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
#include "me/view/scene/SceneBase.h"
#include "osvan/core/utils/Context.h"
#include "platform/events/MouseEvent.h"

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
    addEventListener(platform::events::MouseEvent::CLICK, this, &MapBase::mouseupHandle);
}

MapBase::~MapBase() {
    clearBuildings();
}

std::shared_ptr<MapBase> MapBase::fromMapRow(const Value& row) {
    const Value grid = row.isObject() && row.has("gridArr") ? row["gridArr"] : Value();
    const std::int32_t x = std::clamp(rowInt(row, "xRow", kTiles), 1, 1000);
    const std::int32_t y = std::clamp(rowInt(row, "yRow", kTiles), 1, 1000);
    return std::make_shared<MapBase>(grid, x, y, rowInt(row, "tileWidth", 64), rowInt(row, "tileHeight", 32));
}

void MapBase::dataInit(const Value& row, std::shared_ptr<me::model::vo::map::DragMap> map) {
    (void)row;
    map_ = std::move(map);
    curOpenIslandId = map_ ? std::max(1, map_->islandNumber) : 1;
    drawIslandStandIn(gridArr_);
}

// Until the background classes draw the island picture: the island's cells in two greens, which
// also shows the grid. The integrator swaps this for the picture.
void MapBase::drawIslandStandIn(const Value& gridArr) {
    auto& g = bgroundLayout_->graphics();
    g.clear();
    double minX = std::numeric_limits<double>::max(), minY = minX, maxX = -minX, maxY = -minX;
    const double wh = tileWidth_ / 2.0, hh = tileHeight_ / 2.0;
    for (std::uint32_t colour : {0x5fae4aU, 0x6fbe58U}) {
        g.beginFill(colour);
        for (std::int32_t x = 0; x < gridWorld_->xTileNum(); ++x) {
            const Value column = x < static_cast<std::int32_t>(gridArr.size()) ? gridArr[x] : Value();
            for (std::int32_t y = 0; y < gridWorld_->yTileNum(); ++y) {
                const Value cell =
                    column.isArray() && y < static_cast<std::int32_t>(column.size()) ? column[y] : Value();
                if (!cell.isNumber() || cell.asNumber() == MapGridCells::GRID_ISFILL) continue;
                if (((x + y) % 2 == 0) != (colour == 0x5fae4aU)) continue;
                const auto b = gridWorld_->getStagePointByGrid(x, y);  // bottom vertex
                g.moveTo(b.x, b.y);
                g.lineTo(b.x + wh, b.y - hh);
                g.lineTo(b.x, b.y - 2 * hh);
                g.lineTo(b.x - wh, b.y - hh);
                g.lineTo(b.x, b.y);
                minX = std::min(minX, b.x - wh);
                maxX = std::max(maxX, b.x + wh);
                minY = std::min(minY, b.y - 2 * hh);
                maxY = std::max(maxY, b.y);
            }
        }
        g.endFill();
    }
    islandRect_ = maxX > minX ? platform::display::Rectangle{minX, minY, maxX - minX, maxY - minY}
                              : platform::display::Rectangle{};
    islandInPlace_ = true;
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

void MapBase::mousedownHandle(platform::events::MouseEvent& e) {
    if (scene) scene->ultimatePause();
    downGmi_ = nullptr;
    if (me::model::proxy::UserProxy::isVisitingSomebody()) return;
    if (parent()) downPoint_ = {parent()->x(), parent()->y()};
    if (operatingState == OperatingStateConst::AddBuild ||
        operatingState == OperatingStateConst::PutStoreBuild ||
        operatingState == OperatingStateConst::BuildMove)
        return;
    for (auto* node = dynamic_cast<platform::display::DisplayObject*>(e.target()); node;
         node = node->parent())
        if (auto* b = dynamic_cast<Building*>(node)) {
            downGmi_ = b;
            break;
        }
}

void MapBase::mouseupHandle(platform::events::MouseEvent& e) {
    if (scene) scene->ultimatePlayDragon();
    if (me::model::proxy::UserProxy::isVisitingSomebody()) return;
    double dpi = osvan::core::utils::Context::DpiScale();
    if (!std::isfinite(dpi) || dpi <= 0) dpi = 1;
    const double safeDis = 12 * dpi;
    if (parent() && (std::abs(parent()->x() - downPoint_.x) > safeDis ||
                     std::abs(parent()->y() - downPoint_.y) > safeDis))
        return;
    // Placing, pets and chains are the scene operations' (they come later).
    if (operatingState != OperatingStateConst::Normal) return;
    Building* picked = buildingPick(globalToLocal({e.stageX, e.stageY}));
    if (!picked) {
        ClearBuildSelectState();
        return;
    }
    selectedBd(*picked);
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
    selected_ = &building;
    switch (building.state) {
        case 2:
            if (scene) scene->collectFinish(building);
            building.chargeExp();
            return;
        case 1:
        case 6:
        case 9:
            if (scene) scene->collectFinish(building);
            if (building.state == 9) building.removeMateDragon();
            return;
        default:
            setBuildSelect(&building);
            if (scene) scene->buildingClicked(building);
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
    selected_ = building;
}

void MapBase::ClearBuildSelectState() {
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
    if (wasSelected) selected_ = nullptr;
    building.dispose();
    if (operatingState == OperatingStateConst::Normal && scene) ClearBuildSelectState();
}

void MapBase::clearBuildings() {
    const auto all = buildingArr_;
    for (const auto& b : all)
        buildingRemove(*b);
}

void MapBase::removeMap(bool isClearGrid) {
    const auto all = buildingArr_;
    // The grid keeps the own island's cells through a visit: only a full clear frees them.
    const bool freeCells =
        isClearGrid && me::model::proxy::UserProxy::getUserState() == me::model::proxy::UserProxy::IN_HOME;
    for (const auto& b : all)
        buildingRemove(*b, freeCells);
    if (isClearGrid) bgroundLayout_->graphics().clear();
    buildLayout_->removeChildren();
    for (auto* layer : {&dragLayer, &iconLayout, &resIconLayout})
        if (*layer) (*layer)->removeChildren();
    buildingArr_.clear();
    mapItemArr_.clear();
    selected_ = nullptr;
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

}  // namespace me::view::scene::map
