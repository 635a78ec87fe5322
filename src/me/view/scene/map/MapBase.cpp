/*
 * Runs the island's map layer: it builds views from records, keeps them in depth order, turns taps
 * into collecting, selecting or placing, and shows the parcels for sale. buildingArr_ and
 * mapItemArr_ hold the same views, the first in the order they were added and the second sorted
 * for drawing, so a view has to enter and leave both together. A view being placed or moved is in
 * neither once the drag has begun; dragged_ owns it until dropAt puts it back. operatingState
 * decides what a tap or a dialog button means. Dialog callbacks hold life_ weakly, since they can
 * come after the map is gone.
 */
#include "me/view/scene/map/MapBase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "App.h"
#include "URI.h"
#include "fw/utils/Sutil.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/assist/PlayGuidUtil.h"
#include "me/constant/CategoryIdConst.h"
#include "me/constant/GroupTypeConst.h"
#include "me/constant/ItemIdConst.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/MessageVo.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/BlastfurnaceBuilding.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/DragonBuilding.h"
#include "me/model/vo/map/FarmBuilding.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/HabitatBuild.h"
#include "me/model/vo/map/HatchBuilding.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/model/vo/map/MarketBuilding.h"
#include "me/model/vo/map/MateBuilding.h"
#include "me/model/vo/map/Model_Mapshado.h"
#include "me/model/vo/map/ObstacleBuild.h"
#include "me/model/vo/map/PetBookBuild.h"
#include "me/model/vo/map/PetParkBuilding.h"
#include "me/model/vo/map/PlantationBuilding.h"
#include "me/model/vo/map/SuperKingBuilding.h"
#include "me/module/map/pet/DragonMove.h"
#include "me/view/panel/alert/useAlert/LoginLoadView.h"
#include "me/view/panel/alert/useAlert/UIAutoCollectFarmFoodAlert.h"
#include "me/view/panel/alert/useAlert/UIAutoCollectHabitGoldAlert.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/map/EventLiansuoBuildAlert.h"
#include "me/view/panel/map/EventPutBuildAlert.h"
#include "me/view/panel/map/EventPutDragonAlert.h"
#include "me/view/panel/map/UILiansuoBuildAlert.h"
#include "me/view/panel/map/UIPutBuildAlert.h"
#include "me/view/panel/map/UIPutDragonAlert.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "me/view/scene/EventScene.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "me/view/scene/map/BackgroundItem.h"
#include "me/view/scene/map/ShadowView.h"
#include "me/view/ui/MapState/BuildSelectBoxUI.h"
#include "me/view/ui/views/BuildGridUI.h"
#include "me/view/ui/views/MapShadowUI.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/events/EventSkelvane.h"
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
    // The outer array runs over x and the inner ones over y, so a cell is read as grid[x][y]: 2 by
    // 3 tiles give two columns of three cells.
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
    // Reads a leading number and ignores what follows it, so "12ab" gives 12. Leading spaces and a
    // plus sign are not skipped: " 5" gives the fallback, as does a number too large for 32 bits.
    std::int32_t v = fallback;
    const auto* end = s.data() + s.size();
    if (std::from_chars(s.data(), end, v).ec != std::errc()) return fallback;
    return v;
}

// Accepts both spellings a row may use, so 7 and "7" both give 7. A value of another type, such as
// a list or a null, counts as absent.
std::int32_t rowInt(const Value& row, const char* key, std::int32_t fallback) {
    if (!row.isObject() || !row.has(key)) return fallback;
    const Value& v = row[key];
    if (v.isNumber()) return me::model::vo::ConfigText::toInt(v);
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
    // from_chars also accepts "inf" and "nan" as numbers. As a position or a scale they would
    // spoil each coordinate computed from them, so they end as the fallback too.
    return std::isfinite(out) ? out : fallback;
}

// An absent picture id becomes an empty text here, and that is what leaves BackgroundItem without
// a path, so that dataInit goes on without waiting for a load.
std::string rowText(const Value& row, const char* key) {
    if (!row.isObject() || !row.has(key)) return "";
    const Value& v = row[key];
    return v.isString() ? v.asString() : v.isNumber() ? std::to_string(v.toInt()) : "";
}

// The row's version list, a JSON text of texts; anything else gives none.
std::vector<std::string> versions(const Value& row) {
    std::vector<std::string> out;
    // A text that cannot be parsed must not stop the map from being set up, so a parse error only
    // costs the list. The clear in the handler drops what was read before the error.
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

// Mate accepts two subcategories, the same two for which createView makes a MateBuilding. Hatch
// and Mate also test the group.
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

// While the tutorial stands at a step listed here, a tap counts only on a building of the paired
// kind, and a tap on empty ground is refused as well. A step that is not listed puts no limit on
// taps. tutorialAccepts takes the first row of a step, so a second row for it would have no
// effect.
constexpr std::pair<std::int32_t, TutorialKind> kTutorialGate[] = {
    {UINovice::buyPet1, TutorialKind::Hatch},          {UINovice::buyNewPet1, TutorialKind::Hatch},
    {UINovice::speedHatch1, TutorialKind::Hatch},      {UINovice::speedHatchNew1, TutorialKind::Hatch},
    {UINovice::plantFood1, TutorialKind::Farm},        {UINovice::speedFood1, TutorialKind::Farm},
    {UINovice::collectFood1, TutorialKind::Farm},      {UINovice::feedPet1, TutorialKind::FireHabitat},
    {UINovice::PetJinhua1, TutorialKind::FireHabitat}, {UINovice::breedPet1, TutorialKind::Mate},
    {UINovice::speedBreed1, TutorialKind::Mate},       {UINovice::collectBreed1, TutorialKind::Mate},
};

// The taps that move the tutorial on: both the step and the building's subcategory have to match.
// plantFood3 is listed here but not in the gate above, so at that step other buildings can be
// tapped too, only without moving the tutorial on.
constexpr std::pair<std::int32_t, const char*> kTutorialContinue[] = {
    {UINovice::buyPet1, "301"},       {UINovice::buyNewPet1, "301"},   {UINovice::plantFood1, "302"},
    {UINovice::plantFood3, "302"},    {UINovice::collectFood1, "302"}, {UINovice::feedPet1, "202"},
    {UINovice::PetJinhua1, "202"},    {UINovice::breedPet1, "304"},    {UINovice::speedBreed1, "304"},
    {UINovice::collectBreed1, "304"},
};

constexpr double kHopPixels = 15, kHopSeconds = 0.15;

// The view-class table's scene slot by subcategory (and id for 305), group "BUILDING"; compared as
// views of known length, as a fill asks it of every record.
const char* buildingSlot(const std::string& sub, const std::string& id, bool& drawn) {
    using namespace std::string_view_literals;
    // drawn and the returned slot answer two different questions: whether the record gets a view
    // at all, and under which name the scene keeps a pointer to it. Each path that finds no row
    // has to set drawn back to false.
    drawn = true;
    if (sub == "301"sv) return "hatchBuilding";
    if (sub == "304"sv) return "mateBuilding";
    if (sub == "305"sv) {
        if (id == std::string_view(me::constant::ItemIdConst::Market)) return "marketBuilding";
        if (id == std::string_view(me::constant::ItemIdConst::Beer)) return "pubBuilding";
        drawn = false;
        return "";
    }
    // An empty slot with drawn left true, as for 312, means that the building gets a view but the
    // scene keeps no pointer to it.
    static constexpr std::pair<std::string_view, const char*> rows[] = {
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

// Tile sizes of zero or less become 64 by 32, so later divisions by a tile size have a usable
// number. gridWorld_ is built from the corrected members, which therefore have to be declared
// before it in the class. A grid value that is not an array gives a map with each cell free.
MapBase::MapBase(const Value& gridArr, std::int32_t xTiles, std::int32_t yTiles, std::int32_t tileW,
                 std::int32_t tileH)
    : tileWidth_(tileW > 0 ? tileW : 64),
      tileHeight_(tileH > 0 ? tileH : 32),
      gridWorld_(std::make_shared<RoomGridLayer>(tileWidth_, tileHeight_, xTiles, yTiles)),
      bgroundLayout_(std::make_shared<platform::display::Sprite>()),
      buildLayout_(std::make_shared<platform::display::Sprite>()),
      gridArr_(gridArr.isArray() ? gridArr : freeGrid(xTiles, yTiles)) {
    // The cells get a plain pointer to gridWorld_, so that layer has to live as long as the cells
    // use it.
    cells_ =
        std::make_unique<MapGridCells>(xTiles, yTiles, gridArr_, gridWorld_.get(), tileWidth_, tileHeight_);
    // On a friend's island the cells are the friend's: nothing the player lifts frees them.
    cells_->visitingFriend = [] {
        return me::model::proxy::UserProxy::getUserState() == me::model::proxy::UserProxy::VISITE_FRIEND;
    };
    gridWorld_->setVisible(false);
    shadowLayer_ = std::make_shared<platform::display::Sprite>();
    shadowLayer_->setMouseEnabled(false);
    shadowLayer_->setMouseChildren(false);
    shadowLabelLayer_ = std::make_shared<platform::display::Sprite>();
    // The order of these calls is the drawing order, from the bottom up. Parcel clouds lie under
    // the buildings while their labels, on a layer of their own, lie above them; with one layer
    // for both, either the clouds would cover buildings or buildings would hide the labels.
    addChild(bgroundLayout_);
    addChild(gridWorld_);
    addChild(shadowLayer_);
    addChild(buildLayout_);
    addChild(shadowLabelLayer_);
    // This layer, resIconLayout and dragLayer are made here but not added to this map. Their
    // parent can have other coordinates, which is why the drag code below converts points through
    // the stage.
    iconLayout = std::make_shared<platform::display::Sprite>();
    iconLayout->setMouseEnabled(false);
    iconLayout->setMouseChildren(false);
    resIconLayout = std::make_shared<platform::display::Sprite>();
    // Only the layer itself ignores the mouse. Its children still receive it, unlike those of
    // iconLayout, where mouseChildren is off as well.
    resIconLayout->setMouseEnabled(false);
    dragLayer = std::make_shared<platform::display::Sprite>();
    // Only the press is heard here. The release is listened for on the stage, between press and
    // release, because the pointer may leave the map before the button comes up.
    addEventListener(platform::events::MouseEvent::MOUSE_DOWN, this, &MapBase::mousedownHandle);
}

MapBase::~MapBase() {
    // The stage can outlive the map, so the map's listener comes off it first, before the views
    // and the effect are let go.
    listenStage(false);
    clearShadowViews();
    openingPlayed();
    // A view still on the drag layer is on no list: it stops its loops here.
    if (dragged_) dragged_->dispose();
    clearBuildings();
}

// Bad sizes in a row are cut to a usable range: an xRow of "0" gives 1 tile and "5000" gives 1000.
// Tile sizes are passed on as they are, since the constructor replaces those of zero or less. A
// missing gridArr becomes a null value, for which the constructor makes a free grid.
std::shared_ptr<MapBase> MapBase::fromMapRow(const Value& row) {
    const Value grid = row.isObject() && row.has("gridArr") ? row["gridArr"] : Value();
    const std::int32_t x = std::clamp(rowInt(row, "xRow", kTiles), 1, 1000);
    const std::int32_t y = std::clamp(rowInt(row, "yRow", kTiles), 1, 1000);
    return std::make_shared<MapBase>(grid, x, y, rowInt(row, "tileWidth", 64), rowInt(row, "tileHeight", 32));
}

void MapBase::dataInit(const Value& row, std::shared_ptr<me::model::vo::map::DragMap> map) {
    map_ = std::move(map);
    curOpenIslandId = map_ ? std::max(1, map_->islandNumber) : 1;
    initShadowsArr();
    bgroundLayout_->removeChildren();
    // Until the new picture is in place addSaleLabel does nothing, so no parcel is laid out
    // against an island that is not there yet.
    islandInPlace_ = false;
    backgroundMc_ = osvan::core::components::Component::create<BackgroundItem>(
        rowText(row, "bgid"), versions(row), map_ ? map_->islandNumber : 1, rowNumber(row, "scale", 1));
    backgroundMc_->setName("backgroundMc");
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
    // The completion may run inside this call, when the loader holds the picture already, so all
    // that islandArrived reads has to be set before it. If dataInit runs again, backgroundMc_ is
    // another item by then and the completion of the earlier one is dropped.
    backgroundMc_->loadOwnIslands(false, [this, alive, item] {
        if (!alive.expired() && item.lock() == backgroundMc_) islandArrived();
    });
}

void MapBase::islandArrived() {
    // Has to be set before addSaleLabel, which returns at once while it is false.
    islandInPlace_ = true;
    addSaleLabel();
    checkIslandOpening();
    // The tutorial's second start comes with its feature.
    if (scene) scene->afterAddIslands();
    // The cover of entering the game (or a home) stays until the island is drawn.
    me::view::panel::alert::useAlert::LoginLoadView::hide();
}

// The island's frame in this map's coordinates. The picture's size is used only when both sides
// are positive, since a load that failed or is still running gives 0 by 0.
platform::display::Rectangle MapBase::islandRect() const {
    if (backgroundMc_) {
        const double w = backgroundMc_->islandWidth(), h = backgroundMc_->islandHeight();
        if (std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0)
            return {backgroundMc_->x(), backgroundMc_->y(), w, h};
    }
    // Without a picture the frame is that of the grid's diamond, whose width and height both grow
    // with the sum of the two sides. With 40 by 40 tiles of 64 by 32, across is 80 and the frame
    // 2560 by 1280.
    const double across = gridWorld_->xTileNum() + gridWorld_->yTileNum();
    return {0, 0, across * tileWidth_ / 2.0, across * tileHeight_ / 2.0};
}

// The point is moved from this map's coordinates to those of the background item. Without an item
// each point counts as drawn, so only the frame of islandRect limits it.
bool MapBase::islandDrawnAt(platform::display::Point p) const {
    return !backgroundMc_ || backgroundMc_->drawnAt(p.x - backgroundMc_->x(), p.y - backgroundMc_->y());
}

void MapBase::reloadBg(const std::shared_ptr<me::model::vo::map::DragMap>& map) {
    if (!map) return;
    // From here on shadowsArrBuy answers with this map's parcels instead of those of map_, which
    // itself stays the one given to dataInit.
    parcelMap_ = map;
    curOpenIslandId = std::max(1, map->islandNumber);
    addSaleLabel();
}

// The gate before createView, which would otherwise give a plain Building for a record it has no
// class for. slot is written even when the answer is false, and stays empty for groups other than
// Building.
bool MapBase::hasViewClass(const Record& record, std::string* slot) {
    const std::string& g = record.groupType;
    using V = std::string_view;
    bool drawn = g == V(GroupTypeConst::Obstacle) || g == V(GroupTypeConst::Farm) ||
                 g == V(GroupTypeConst::Habitat) || g == V(GroupTypeConst::Deco);
    const char* s = "";
    if (g == V(GroupTypeConst::Building)) s = buildingSlot(record.subcategoryId, record.id, drawn);
    if (slot) *slot = s;
    return drawn;
}

// Hands the pets to their records first and makes the views afterwards, so each view is created
// from a record whose pet list is already filled. Sorting is left to one call at the end.
void MapBase::fillBuildings(me::model::vo::map::DragMap& map, bool isDealGrid, bool initUserOrVisitor) {
    auto& records = map.itemsArr();
    auto& pets = map.petArr();
    // Pets to their buildings by index lookup; one sort per building that has workers. Without
    // pets there is nothing to look up; the indexes hold views of the records' own texts.
    if (!records.empty() && !pets.empty()) {
        std::unordered_map<std::string_view, Record*> byIndex;
        std::unordered_map<std::int32_t, Record*> byWhole;
        byIndex.reserve(records.size());
        byWhole.reserve(records.size());
        for (const auto& r : records) {
            if (!r) continue;
            byIndex.emplace(r->index, r.get());
            // An index that is not a number is filed under the lowest 32-bit value. With the usual
            // fallback of 0 it would be taken for the building of each pet whose work_id is 0. Of
            // two records with the same number the first one stays, as emplace does not overwrite.
            byWhole.emplace(whole(r->index, std::numeric_limits<std::int32_t>::min()), r.get());
        }
        const auto attach = [](Record* r, const std::shared_ptr<me::model::vo::PetVo>& pet) {
            if (!r->petVoArr)
                r->petVoArr = std::make_shared<std::vector<std::shared_ptr<me::model::vo::PetVo>>>();
            r->petVoArr->push_back(pet);
        };
        std::vector<Record*> withWorkers;
        // One pet can be handed to two records: the one it lives in, matched by text, and the one
        // it works in, matched by number. Only the second kind needs its list sorted afterwards.
        for (const auto& pet : pets) {
            if (!pet) continue;
            if (auto it = byIndex.find(pet->habitatId); it != byIndex.end()) attach(it->second, pet);
            if (auto it = byWhole.find(pet->work_id); it != byWhole.end()) {
                attach(it->second, pet);
                withWorkers.push_back(it->second);
            }
        }
        // Brings equal pointers together so that unique can drop the repeats: a building with
        // three workers is listed three times but sorted once. The order of the pointers has no
        // other meaning.
        std::sort(withWorkers.begin(), withWorkers.end());
        withWorkers.erase(std::unique(withWorkers.begin(), withWorkers.end()), withWorkers.end());
        for (Record* r : withWorkers)
            std::stable_sort(r->petVoArr->begin(), r->petVoArr->end(),
                             [](const auto& a, const auto& b) { return a->workPosition < b->workPosition; });
    }
    std::vector<std::string> open;
    {
        const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
        // Split at the commas, so "m,p" gives the two entries m and p. A 312 building gets a view
        // only if its elemType is among them; the built-in list serves while there are no global
        // parameters.
        std::stringstream list(params ? params->KingFight_OpenBuilding_Elements : "m,p,w,f,e,l,d,i,*");
        for (std::string e; std::getline(list, e, ',');)
            open.push_back(e);
    }
    for (const auto& r : records) {
        // Records of another map are passed over entirely, and so do not change mapID either.
        if (!r || r->mapId != "1") continue;
        const std::string& sub = r->subcategoryId;
        if (sub == "301") {
            mapID = r->mapId;
            // The list of a 301 building is replaced as a whole by the entries of dragonEggArr, so
            // pets attached to it above give way to them.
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
    // mapBuilding adds its view without sorting, so a fill of several hundred records costs one
    // sort instead of one for each view.
    sortList();
}

// The view class of a record: by group, then within "BUILDING" by subcategory (and id for 305).
std::shared_ptr<MapBase::Building> MapBase::createView(const std::shared_ptr<Record>& record) {
    namespace vm = me::model::vo::map;
    using V = std::string_view;
    using namespace std::string_view_literals;
    const std::string& g = record->groupType;
    const std::string& sub = record->subcategoryId;
    if (g == V(GroupTypeConst::Obstacle)) return Building::create<vm::ObstacleBuild>(record, this);
    if (g == V(GroupTypeConst::Farm)) return Building::create<vm::FarmBuilding>(record, this);
    if (g == V(GroupTypeConst::Habitat)) return Building::create<vm::HabitatBuild>(record, this);
    if (g == V(GroupTypeConst::Building)) {
        if (sub == "301"sv) return Building::create<vm::HatchBuilding>(record, this);
        if (sub == "304"sv || sub == "316"sv) return Building::create<vm::MateBuilding>(record, this);
        if (sub == "305"sv && record->id == V(me::constant::ItemIdConst::Market))
            return Building::create<vm::MarketBuilding>(record, this);
        if (sub == "307"sv) return Building::create<vm::PetParkBuilding>(record, this);
        if (sub == "311"sv) return Building::create<vm::PetBookBuild>(record, this);
        if (sub == "312"sv) return Building::create<vm::SuperKingBuilding>(record, this);
        if (sub == "314"sv) return Building::create<vm::BlastfurnaceBuilding>(record, this);
        if (sub == "317"sv) return Building::create<vm::PlantationBuilding>(record, this);
    }
    // Drawn subcategories without a class of their own, such as 306 or 313, end here as a plain
    // Building, and so does the 305 building with the Beer id.
    return Building::create(record, this);
}

std::shared_ptr<MapBase::Building> MapBase::mapBuilding(const std::shared_ptr<Record>& record,
                                                        bool isDealGrid, bool initUserOrVisitor) {
    // Takes a dragged view off the layer but leaves dragged_ set. initBuild counts on that: it
    // ends the drag by dragged_, not by what the layer holds.
    if (dragLayer) dragLayer->removeChildren();
    std::string slot;
    if (!record || !hasViewClass(*record, &slot)) return nullptr;
    auto view = createView(record);
    if (initUserOrVisitor && me::assist::PlayGuidUtil::getCurGuidStage() != 0)
        UINovice::noteTutorialBuilding(record->groupType, record->subcategoryId, record->elemType,
                                       record->index);
    // The scene's slot is a plain pointer into the view. Whatever removes the view has to call
    // clearSlotsOf, as buildingRemove and removeMap do, or the slot would point at freed memory.
    if (initUserOrVisitor && scene && !slot.empty())
        if (auto** s = scene->slotByName(slot)) *s = view.get();
    // Cells are marked as taken only on the player's own island. During a visit the grid keeps the
    // state it had at home.
    const bool mark =
        isDealGrid && me::model::proxy::UserProxy::getUserState() == me::model::proxy::UserProxy::IN_HOME;
    // realWH holds the anchor cell in grid units. placeView and the drag code read the building's
    // place from it, not from the record.
    view->realWH = {record->bx, record->by};
    placeView(view, mark, false);
    // A building that is mapped while another is being moved ends the moving mode.
    if (operatingState == OperatingStateConst::BuildMove) operatingState = OperatingStateConst::Normal;
    return view;
}

// Unlike mapBuilding it marks the cells whatever the user state and sorts at once. The caller has
// to have set realWH, since the record is not read here.
void MapBase::addBuilding(const std::shared_ptr<Building>& building) {
    if (building) placeView(building, true, true);
}

// The common last part of putting a view on the map: pixel position, covered cells, both lists,
// the layer, and then the picture's load. With sort false the caller has to call sortList itself
// afterwards.
void MapBase::placeView(const std::shared_ptr<Building>& view, bool mark, bool sort) {
    const auto anchor = gridWorld_->getStagePointByGrid(view->realWH.x, view->realWH.y);
    view->setX(anchor.x);
    view->setY(anchor.y);
    // Mostly the view's init laid it at this cell already.
    if (!MapGridCells::holdsAreaGrid(view->realWH, view->pointArea, view->pointArr))
        getAreaGrid(view->realWH, view->pointArea, view->pointArr);
    // Works on pointArr, so it has to come after the cells were brought up to date for realWH;
    // otherwise the cells of an older place would be marked.
    if (mark) setMapDictionFalse(view->pointArr);
    buildingArr_.push_back(view);
    mapItemArr_.push_back(view);
    buildLayout_->addChild(view);
    if (sort) sortList();
    view->loderSwf();
}

// Brings mapItemArr_ into the order of corePoint and gives the layer the same order. depthListed
// tells which views already have a valid depthKey; those without it sit at the end of the list,
// since new views are only ever appended.
void MapBase::sortList() {
    // Views added since the last sort are at the list's end; the rest keep the keys they were
    // sorted by unless one told the map it moved.
    std::size_t sortedPart = mapItemArr_.size();
    while (sortedPart > 0 && !mapItemArr_[sortedPart - 1]->depthListed)
        --sortedPart;
    const std::size_t added = mapItemArr_.size() - sortedPart;
    // With 300 sorted views and 2 new ones, each new view is placed by about nine comparisons and
    // no other key is computed. The first fill has no sorted part and takes the other branch, as
    // do more than eight new views or a view that told of a move.
    if (!depthKeysMoved_ && added <= 8 && sortedPart > 0) {
        // Each new view after the views of its key (the list's order breaks ties), found by
        // halving: no other view's key is read again.
        for (std::size_t i = sortedPart; i < mapItemArr_.size(); ++i) {
            auto& view = *mapItemArr_[i];
            view.depthKey = view.corePoint();
            // Searches only up to i, so new views placed in earlier rounds count as sorted.
            // upper_bound stops behind equal keys: among 3, 5, 5, 9 a new 5 goes to position 3,
            // before the 9.
            const auto at = std::upper_bound(
                mapItemArr_.begin(), mapItemArr_.begin() + static_cast<std::ptrdiff_t>(i), view.depthKey,
                [](std::int32_t key, const auto& v) { return key < v->depthKey; });
            // Moves the one element at i to its place and shifts those between by one. view refers
            // to the building and not to the list slot, so it stays good, and at is now the
            // building's position.
            std::rotate(at, mapItemArr_.begin() + static_cast<std::ptrdiff_t>(i),
                        mapItemArr_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            view.depthListed = true;
            // The layer holds the sorted views first: moved to its place, the reorder below finds
            // the layer in order and leaves it.
            if (view.parent() == buildLayout_.get())
                buildLayout_->setChildIndex(&view, static_cast<int>(at - mapItemArr_.begin()));
        }
    } else {
        // Each key once; ties keep the list's order (the index breaks them).
        std::vector<std::pair<std::int32_t, std::uint32_t>> keys;
        // Pairs compare by key first and then by position, which makes the order of equal keys
        // definite although std::sort itself is not stable.
        keys.reserve(mapItemArr_.size());
        for (std::size_t i = 0; i < mapItemArr_.size(); ++i)
            keys.emplace_back(mapItemArr_[i]->corePoint(), static_cast<std::uint32_t>(i));
        // Mostly a sorted list with a few views added at its end: sort what follows the sorted part
        // and merge the two.
        const auto sortedKeys = std::is_sorted_until(keys.begin(), keys.end());
        // With the keys 1, 4, 9, 3, 7 the sorted part ends after the 9; the tail 3, 7 is sorted
        // alone and then merged into 1, 3, 4, 7, 9.
        std::sort(sortedKeys, keys.end());
        std::inplace_merge(keys.begin(), sortedKeys, keys.end());
        Buildings sorted;
        sorted.reserve(mapItemArr_.size());
        // Each position occurs once in keys, so each pointer is moved out once. The old list then
        // holds empty pointers and must not be read before it is replaced below.
        for (const auto& [key, i] : keys) {
            mapItemArr_[i]->depthKey = key;
            mapItemArr_[i]->depthListed = true;
            sorted.push_back(std::move(mapItemArr_[i]));
        }
        mapItemArr_ = std::move(sorted);
        // Cleared only after a full pass, since this branch alone reads each key anew.
        depthKeysMoved_ = false;
    }
    // One reorder of the layer, no view taken off it: that would stop what plays while on stage.
    depthOrder_.clear();
    depthOrder_.reserve(mapItemArr_.size());
    for (const auto& v : mapItemArr_)
        depthOrder_.push_back(v.get());
    buildLayout_->orderChildren(depthOrder_);
}

// The modes in which a view rides the drag layer. A tap then positions that view instead of
// picking a building.
bool MapBase::isMobileBuilding() const {
    return operatingState == OperatingStateConst::AddBuild ||
           operatingState == OperatingStateConst::PutStoreBuild ||
           operatingState == OperatingStateConst::BuildMove;
}

// How far the map may shift during a press that still counts as a tap: 12 pixels at a scale of 1,
// 24 at 2. A scale that is zero, negative or not finite counts as 1.
double MapBase::safeDis() {
    const double dpi = osvan::core::utils::Context::DpiScale();
    return 12 * (std::isfinite(dpi) && dpi > 0 ? dpi : 1);
}

// upStage_ remembers the stage the listener was put on, so it is taken off that very stage even if
// the map has left it since. Removing first also means that a second press without a release
// leaves one listener, not two.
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
    // Comes before the visiting test, as does the pause below, so that the release is heard during
    // a visit too and undoes the pause.
    listenStage(true);
    if (scene) scene->ultimatePause();
    // Forgets the view of an earlier press before any early return, so that buildingPick does not
    // fall back on it later.
    downGmi_ = nullptr;
    if (me::model::proxy::UserProxy::isVisitingSomebody()) return;
    // A pan moves the parent, so its position is remembered here rather than the pointer's; the
    // release compares the two.
    if (parent()) downPoint_ = {parent()->x(), parent()->y()};
    if (isMobileBuilding()) return;
    // The press may land on a child of a view, such as its icon, so the walk goes up from the
    // target to the nearest Building and stops at this map.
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
    // At a threshold of 12, a parent that went from x = 100 to 112 still counts as tapped, and one
    // at 113 as panned.
    if (parent() &&
        (std::abs(parent()->x() - downPoint_.x) > safe || std::abs(parent()->y() - downPoint_.y) > safe))
        return;
    // While a view is carried, a tap moves it to the tapped point. That point is given in the
    // coordinates of the drag layer's parent, in which the layer is positioned.
    if (isMobileBuilding()) {
        if (scene && dragLayer && dragLayer->parent())
            scene->updateDragSpritePosition(dragLayer->parent()->globalToLocal({e.stageX, e.stageY}));
        return;
    }
    // Worked out before the mode is looked at, since the tutorial's gate and the test for an
    // inactive building apply to the modes below alike.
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
            // Comes before selectedBd, which asks for the tutorial step itself and so sees the
            // step as this tap has left it.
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

// Step 0 stands for no tutorial running, so nothing is looked up then. At most one row can apply,
// as the walk ends with the first match.
void MapBase::tutorialContinue(const Building& building) {
    if (UINovice::num == 0 || !building.itemBuild()) return;
    for (const auto& [step, sub] : kTutorialContinue)
        if (UINovice::num == step && building.itemBuild()->subcategoryId == sub) {
            UINovice::continuePlay();
            return;
        }
    // The building-triggered guide's continuation comes with that guide.
}

// Only a building in state 14 can be chosen as the target. The scene keeps the choice in
// liansuoSelect, and liansuoConfirm reads it from there.
void MapBase::selectLiansuoTarget(Building& building) {
    if (building.state != 14 || !scene) return;
    building.setSelectState(true);
    Building* before = scene->liansuoSelect;
    // Two views whose records have the same index count as one building, so the mark of the
    // earlier view is then left alone. Without a record on either side the earlier view loses its
    // mark.
    if (before && before != &building &&
        (!before->itemBuild() || !building.itemBuild() ||
         before->itemBuild()->index != building.itemBuild()->index))
        before->setSelectState(false);
    scene->liansuoSelect = &building;
}

// Looks for the building whose cells hold the point, and only then falls back on the view that was
// pressed. The cells come first because tall pictures overlap the ground of the buildings behind
// them.
MapBase::Building* MapBase::buildingPick(platform::display::Point p) const {
    const auto cell = gridWorld_->getGridPointByStage(p.x, p.y);
    for (const auto& b : buildingArr_) {
        if (b->pointArr.empty()) continue;
        // The first cell is the anchor, the one with the highest x and y. With the anchor at (10,
        // 10) and a pointArea of 3, the building covers 8 to 10 in both directions: 7 fails the
        // strict test and 8 passes.
        const auto a = b->pointArr.front();
        const std::int32_t n = b->pointArea;
        if (a.x - n < cell.x && cell.x <= a.x && a.y - n < cell.y && cell.y <= a.y) return b.get();
    }
    // The tap hit no building's cells, but the press may have landed on a picture that rises above
    // its cells. The pointer is returned only if its view is still listed, since it may have been
    // removed between press and release.
    for (const auto& b : buildingArr_)
        if (b.get() == downGmi_) return downGmi_;
    return nullptr;
}

void MapBase::selectedBd(Building& building) {
    // States 2, 1, 6 and 9 pass the tap to collectFinish and, apart from two tutorial steps in
    // state 1, leave the selection as it is. In other states the tap selects the building and
    // reports it to the scene.
    switch (building.state) {
        case 2:
            if (scene) scene->collectFinish(building);
            building.chargeExp();
            // The first completion of a feature building starts its guide.
            if (building.itemBuild())
                me::view::panel::novice::UITriggerGuide::buildingCompleted(building.itemBuild()->id);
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
            // A building guide's first step moves on before the menu opens.
            if (building.itemBuild())
                me::view::panel::novice::UITriggerGuide::buildingTapped(building.itemBuild()->subcategoryId);
            if (scene) scene->buildingClicked(building);
            fw::utils::morv::AudioPlayer::getInstance().PlayBGS(
                URI::soundUrl() + fw::utils::morv::AudioPlayer::bgs_selectbuild);
    }
}

// Sets selected_ directly, without the selection box and the hop of setBuildSelect. The dialog is
// a shared instance that can outlive this map, so its callback tests life_ before it touches this.
void MapBase::suoBuilding(Building& building) {
    selected_ = &building;
    auto& alert = *me::view::panel::map::UILiansuoBuildAlert::getInstance();
    const std::weak_ptr<int> alive = life_;
    alert.setCallback([this, alive](const std::string& name, Building* b) {
        if (!alive.expired()) onBuildAlert(name, b);
    });
    alert.showAlert(&building);
}

// Sends the request to link a building with the target chosen on the map. Without a target, or
// with a view that has no record, the player is asked to choose and nothing is sent.
void MapBase::liansuoConfirm(Building* habitat) {
    Building* target = scene ? scene->liansuoSelect : nullptr;
    if (!target || !habitat || !habitat->itemBuild() || !target->itemBuild()) {
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show("请选择要连锁的领地");
        return;
    }
    const std::string& index = target->itemBuild()->index;
    Value group = Value::array();
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    const Value chains = user ? user->buildChain : Value();
    // Finds the chain the target already belongs to. With the chains [["3","7"],["9"]] and the
    // index "7", group becomes ["3","7"]; a target in no chain leaves it empty. Entries are
    // compared as texts, so a number in the list matches too.
    for (std::size_t i = 0; chains.isArray() && i < chains.size(); ++i) {
        const Value& chain = chains[i];
        for (std::size_t j = 0; chain.isArray() && j < chain.size(); ++j)
            if ((chain[j].isString() ? chain[j].asString() : chain[j].toString()) == index) group = chain;
    }
    // The receiver reads the values by position: the habitat's index, the target's index, the
    // player's own selection, and the target's chain.
    SceneBody body;
    body.values =
        Value::array({Value(habitat->itemBuild()->index), Value(index), scene->arrLiansuoMy, group});
    scene->report(EventScene::liansuo_build_send, std::move(body));
}

// One selection box serves the whole map and moves from building to building, so the holder of the
// building selected before is emptied first. A null building is ignored and leaves the selection
// as it was.
void MapBase::setBuildSelect(Building* building) {
    if (!building) return;
    if (selected_ && selected_ != building && selected_->selectedGrid)
        selected_->selectedGrid->removeChildren();
    selected_ = building;
    if (!boxMc_)
        boxMc_ = osvan::core::components::Component::create<me::view::ui::MapState::BuildSelectBoxUI>();
    // Selecting the same building again finds its holder filled and adds nothing, so the box is
    // not put in twice.
    if (auto& holder = building->selectionHolder(); holder.numChildren() == 0) holder.addChild(boxMc_);
    // Frames count from 0 and building sizes from 1, so a pointArea of 3 shows frame 2. The max
    // keeps a size of 0 at the first frame.
    if (boxMc_->clip) boxMc_->clip->setFrame(std::max(0, building->pointArea - 1));
    // While a hop runs the box moves but no new hop starts.
    if (!hop_) hop(*building);
}

// Lets the selected building jump once, with the selection box hidden until it lands. Each moving
// part has an up tween whose completion starts the down tween, and the last part to land ends the
// hop.
void MapBase::hop(Building& building) {
    boxMc_->setVisible(false);
    const auto& r = building.itemBuild();
    const auto whole =
        std::static_pointer_cast<platform::display::DisplayObject>(building.shared_from_this());
    std::vector<std::shared_ptr<platform::display::DisplayObject>> movers;
    // Buildings that hold pets, and 304, move only their building layer, so what stands on other
    // layers stays on the ground. A 311 building moves its kitMc along with the view; a null kitMc
    // is dropped below.
    if (r && (r->checkIsPutDragonBuild() || r->subcategoryId == "304"))
        movers = {building.buildLayer.sprite()};
    else if (r && r->subcategoryId == "311")
        movers = {building.kitMc, whole};
    else
        movers = {whole};
    std::erase(movers, nullptr);
    // hop_ is the token's only owner once this method returns, and the tween callbacks hold it
    // weakly. Resetting hop_ thus makes each callback still on its way do nothing, and a callback
    // of an earlier hop cannot end a later one.
    auto token = std::make_shared<int>(0);
    hop_ = token;
    hopBuilding_ = &building;
    const std::weak_ptr<void> running = token;
    // Shared by the callbacks of all parts: with two parts it goes from 2 to 1 at the first
    // landing, and to 0 at the second, which ends the hop.
    auto left = std::make_shared<std::size_t>(movers.size());
    const auto done = [this, running, left] {
        if (running.expired() || --*left > 0) return;
        endHop();
    };
    // Without a moving part no tween would ever call done: the box would stay hidden and hop_ set,
    // which blocks later hops.
    if (movers.empty()) {
        endHop();
        return;
    }
    for (const auto& m : movers) {
        const double y0 = m->y();
        hopMovers_.emplace_back(m, y0);
        platform::tween::TweenVars up;
        const std::weak_ptr<platform::display::DisplayObject> target = m;
        // A part that is gone by now starts no way down and so never counts as landed. That is why
        // a building that leaves the map has to go through killHop.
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

// Drops the token first, so callbacks still pending find it expired.
void MapBase::endHop() {
    hop_.reset();
    hopBuilding_ = nullptr;
    hopMovers_.clear();
    if (boxMc_) boxMc_->setVisible(true);
}

// Stops the tweens and puts each part back at the height it had before the hop; a part caught
// halfway would otherwise stay up to 15 pixels too high. endHop comes last because it empties
// hopMovers_.
void MapBase::killHop() {
    for (const auto& [weak, y0] : hopMovers_)
        if (const auto m = weak.lock()) {
            App::tween().tweens().killTweensOf(m.get());
            m->setY(y0);
        }
    endHop();
}

// Tells the scene even when nothing was selected, so a tap on empty ground reaches it each time.
void MapBase::ClearBuildSelectState() {
    if (selected_ && selected_->selectedGrid) selected_->selectedGrid->removeChildren();
    selected_ = nullptr;
    if (scene) scene->noBuildClicked();
}

// Takes one view out of everything that names it: the scene's slots, its layer, both lists, the
// selection, the pressed view and a running hop. A view that is not in buildingArr_, such as one
// being dragged, is left alone.
void MapBase::buildingRemove(Building& building, bool isRemovePlace) {
    const auto it = std::find_if(buildingArr_.begin(), buildingArr_.end(),
                                 [&](const auto& b) { return b.get() == &building; });
    if (it == buildingArr_.end()) return;
    // The lists and the layer may hold the last references, so without this copy building could be
    // destroyed halfway through the method.
    const auto keep = *it;
    if (scene) scene->clearSlotsOf(&building);
    // Read before the view leaves its parent. Only a view that stood on the building layer gives
    // its cells back.
    const bool wasOnLayer = building.parent() == buildLayout_.get();
    if (building.parent()) building.parent()->removeChild(&building);
    if (wasOnLayer && isRemovePlace) removePlace(building.pointArr);
    buildingArr_.erase(it);
    std::erase_if(mapItemArr_, [&](const auto& b) { return b.get() == &building; });
    building.depthListed = false;
    const bool wasSelected = selected_ == &building;
    if (wasSelected) {
        if (building.selectedGrid) building.selectedGrid->removeChildren();
        selected_ = nullptr;
    }
    if (downGmi_ == &building) downGmi_ = nullptr;
    // A hop of a view that leaves would never end: the next selection may hop again.
    if (hopBuilding_ == &building) killHop();
    // Comes after the view has left the lists and the layer, so nothing can reach a disposed view
    // through them.
    building.dispose();
    if (operatingState == OperatingStateConst::Normal && scene) ClearBuildSelectState();
}

void MapBase::clearBuildings() {
    // Walks a copy, because buildingRemove erases from buildingArr_ and would invalidate the
    // iteration.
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
    auto all = std::move(buildingArr_);
    // A vector that was moved from has no guaranteed content, so it is emptied explicitly.
    buildingArr_.clear();
    mapItemArr_.clear();
    // Read only when cells are freed: a pass of its own fetched every view once more.
    std::vector<bool> onLayer;
    // Has to be noted before the layer is emptied, since afterwards no view has it as its parent.
    if (freeCells) {
        onLayer.reserve(all.size());
        for (const auto& b : all)
            onLayer.push_back(b->parent() == buildLayout_.get());
    }
    buildLayout_->removeChildren();
    for (auto* layer : {&dragLayer, &iconLayout, &resIconLayout})
        if (*layer) (*layer)->removeChildren();
    // No view's going reads the scene's slots: they are cleared of every view at once.
    if (scene) scene->clearSlotsOf(all);
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto& b = *all[i];
        b.depthListed = false;
        if (b.parent()) b.parent()->removeChild(&b);
        if (freeCells && onLayer[i]) removePlace(b.pointArr);
        // The last owner: the view goes right after its dispose, while its memory is at hand (in
        // a pass of their own after every dispose, a large island's views were fetched again).
        b.letGo_ = all[i].use_count() == 1;
        b.dispose();
        all[i].reset();
    }
    // The list's block serves the next fill: freed, a block this large set the heap sorting the
    // small blocks the views had given back, in the middle of the clearing.
    all.clear();
    if (buildingArr_.empty()) buildingArr_.swap(all);
    selected_ = nullptr;
    downGmi_ = nullptr;
    endHop();
    if (!all.empty() && operatingState == OperatingStateConst::Normal && scene) ClearBuildSelectState();
    // With isClearGrid false the background stays, and islandInPlace_ with it, so the next fill
    // can go on with the same island picture.
    if (isClearGrid) bgroundLayout_->removeChildren();
    operatingState = OperatingStateConst::Normal;
    // A carried view has left buildingArr_, so the loop above did not reach it and it is disposed
    // of here.
    if (dragged_) dragged_->dispose();
    dragged_.reset();
    dragonVo_.reset();
    onceBuilding_.reset();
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

void MapBase::onSetHabitPetViewNumChanged() {
    for (const auto& b : buildingArr_)
        if (auto* pets = dynamic_cast<me::model::vo::map::DragonBuilding*>(b.get()))
            pets->onDisplayPetViewChanged();
}

// The list goes to the dialog even when it is empty, so what the player sees then is up to the
// dialog.
void MapBase::collectAllHabitGold() {
    Buildings list;
    for (const auto& b : buildingArr_)
        if (b && b->itemBuild() && b->itemBuild()->categoryId == me::constant::CategoryIdConst::Habitat)
            list.push_back(b);
    me::view::panel::alert::useAlert::UIAutoCollectHabitGoldAlert::show(list);
}

// State 6 is the one in which selectedBd collects a farm on a tap, so this gathers the farms that
// a tap would collect.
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

// ---- placing and moving buildings

namespace me::view::scene::map {

namespace {
// Starting cells for three tutorial steps. At one of them putBuildToDrag begins the drag here
// instead of at the middle of the screen.
constexpr MapBase::Cell kFireGmidPoi{27, 75}, kFarmGridPoi{35, 83}, kBeerGridPoi{35, 75};
constexpr std::uint32_t kOtherGridColour = 0x1969EB;
const char* const kNoRoom = "空间不足，请扩张小岛";

// Tells a view that is not yet on the island from one being moved. It decides the starting cell,
// whether a price is asked, and whether a cancel throws the view away or puts it back.
bool isNewPlacing(std::int32_t state) {
    return state == OperatingStateConst::AddBuild || state == OperatingStateConst::PutStoreBuild;
}
}  // namespace

// Also tells the scene of the new mode. A plain assignment to operatingState, as in several places
// here, changes the map's side alone.
void MapBase::setState(std::int32_t state) {
    operatingState = state;
    if (scene) scene->setnowState(state);
}

MapBase::Record* MapBase::draggedRecord() const {
    return dragged_ ? dragged_->itemBuild().get() : nullptr;
}

void MapBase::buyBuilding(const std::shared_ptr<Record>& record) {
    startDrag(OperatingStateConst::AddBuild, record);
}

void MapBase::depotBuilding(const std::shared_ptr<Record>& record) {
    startDrag(OperatingStateConst::PutStoreBuild, record);
}

// Makes a view for a record that is not on the map yet and starts carrying it. A record without a
// view class is logged and leaves the mode as it was.
void MapBase::startDrag(std::int32_t state, const std::shared_ptr<Record>& record) {
    std::string slot;
    if (!record || !hasViewClass(*record, &slot)) {
        App::log().error(this, "no view for the building to place:", record ? record->id : std::string());
        return;
    }
    // Has to come before putBuildToDrag, which picks the starting cell by operatingState.
    setState(state);
    auto view = createView(record);
    // The slot names the new view before it is placed, so a cancel has to clear it again;
    // initBuild and the refused payment both do.
    if (scene && !slot.empty())
        if (auto** s = scene->slotByName(slot)) *s = view.get();
    putBuildToDrag(view);
    view->loderSwf();
    // Set once more, so the mode is the one asked for whatever the calls above did to it.
    operatingState = state;
}

// Lifts a standing building onto the drag layer. The mode has to be BuildMove by then: this method
// does not set it, and without it the drag would start at the middle of the screen instead of at
// the old cell.
void MapBase::mobileBuilding(Building& building) {
    const auto it = std::find_if(buildingArr_.begin(), buildingArr_.end(),
                                 [&](const auto& b) { return b.get() == &building; });
    if (it == buildingArr_.end()) return;
    const auto view = *it;
    if (view->selectedGrid) view->selectedGrid->removeChildren();
    // A hop still running would carry the lifted view back to its old height, off the drag layer.
    if (hopBuilding_ == view.get()) killHop();
    if (view->parent() == buildLayout_.get()) buildLayout_->removeChild(view.get());
    // The building's own cells are freed before putBuildToDrag tests the ground; otherwise the
    // building would stand in its own way and could not go back to where it was or shift by one
    // cell.
    removePlace(view->pointArr);
    // The drag layer carries the position from now on, so the view itself sits at its origin.
    view->setX(0);
    view->setY(0);
    putBuildToDrag(view);
    // Only now does the view leave the lists; until then otherGrids passes over it because it is
    // dragged_. The local view keeps it alive throughout.
    std::erase(mapItemArr_, view);
    view->depthListed = false;
    std::erase(buildingArr_, view);
    if (downGmi_ == view.get()) downGmi_ = nullptr;
    if (selected_ == view.get()) selected_ = nullptr;
    view->hideLoadBox();
}

// The cell under the middle of the screen, which depends on how the map is panned at the moment.
// Without a stage the point (0, 0) is used.
MapBase::Cell MapBase::centreCell() const {
    platform::display::Point centre{0, 0};
    if (const auto* st = App::stage())
        centre = {std::trunc(st->stageWidth() / 2.0), std::trunc(st->stageHeight() / 2.0)};
    const auto local = globalToLocal(centre);
    const auto c = gridWorld_->getGridPointByStage(local.x, local.y);
    // Converting a double that does not fit into 32 bits is undefined, so the value is limited
    // before the cast. A cell far outside the grid stays recognisably outside.
    return {static_cast<std::int32_t>(std::clamp(c.x, -1e6, 1e6)),
            static_cast<std::int32_t>(std::clamp(c.y, -1e6, 1e6))};
}

// Starts a drag for new and lifted views alike: it positions the layer, shows the grids, tests the
// ground and opens the dialog. dragged_ and the mode have to be set before updateBuildMoveState
// and the dialog come into play.
void MapBase::putBuildToDrag(const std::shared_ptr<Building>& view) {
    if (!view || !dragLayer) return;
    dragLayer->removeChildren();
    dragged_ = view;
    dragLayer->addChild(view);
    Cell start;
    if (isNewPlacing(operatingState)) {
        const std::pair<std::int32_t, Cell> tutorial[] = {{UINovice::buyFarm3, kFireGmidPoi},
                                                          {UINovice::buyFood3, kFarmGridPoi},
                                                          {UINovice::buyBreed3, kBeerGridPoi}};
        start = centreCell();
        // At a matching step the tutorial moves on as soon as the drag begins. The loop has to
        // stop there, since num may have changed and could then match a later row.
        for (const auto& [step, cell] : tutorial)
            if (UINovice::num == step) {
                UINovice::continuePlay();
                start = cell;
                break;
            }
    } else if (operatingState == OperatingStateConst::BuildMove) {
        start = view->realWH;
    } else {
        App::log().error(this, "operatingState valid:" + std::to_string(operatingState));
        start = centreCell();
    }
    // The cell's point is in this map's coordinates, but the drag layer may have another parent,
    // so the point goes through the stage. With the plain point the view would appear away from
    // its cell once the two differ in position or scale.
    auto p = gridWorld_->getStagePointByGrid(start.x, start.y);
    if (auto* holder = dragLayer->parent()) p = holder->globalToLocal(localToGlobal(p));
    dragLayer->setX(p.x);
    dragLayer->setY(p.y);
    view->putSelfToDragLayer();
    view->setMobileState(true);
    otherGrids(true);
    // Fills nowPoint and pointBoo_ for the starting cell, so that a confirmation without any move
    // already has a verdict.
    updateBuildMoveState();
    auto& alert = *me::view::panel::map::UIPutBuildAlert::getInstance();
    const std::weak_ptr<int> alive = life_;
    alert.setCallback([this, alive](const std::string& name, Building* b) {
        if (!alive.expired()) onBuildAlert(name, b);
    });
    alert.showAlert(view.get());
    refreshIcons(*view);
}

// Shows or hides the grids of the standing buildings while one is carried. The carried view is
// left out because its own grid shows whether it can be placed, and obstacles are left out too.
void MapBase::otherGrids(bool show) {
    for (const auto& b : buildingArr_) {
        if (b == dragged_ || !b->itemBuild() || b->itemBuild()->groupType == GroupTypeConst::Obstacle)
            continue;
        // When hiding, a view without a grid has nothing to reset and is passed over before
        // grids() is asked for one.
        if (!show && !b->hasGrids()) continue;
        auto& grid = b->grids();
        // Left untouched when hiding, so the neutral transform takes the tint off again.
        platform::display::ColorTransform tint;
        if (show) tint.setColor(kOtherGridColour);
        grid.setColorTransform(tint);
        b->setMobileState(show);
    }
}

void MapBase::refreshIcons(Building& view) {
    if (auto* farm = dynamic_cast<me::model::vo::map::FarmBuilding*>(&view)) farm->resetPlantIcon();
    if (auto* book = dynamic_cast<me::model::vo::map::PetBookBuild*>(&view)) book->resetPetCashIcon();
}

// Has to run after each move of the drag layer: putBuilding trusts the cell and the verdict left
// here and does not test the ground again.
void MapBase::updateBuildMoveState() {
    if (!dragged_ || !dragLayer) return;
    platform::display::Point p{dragLayer->x() - 1, dragLayer->y() - 1};
    // The layer's position is in its parent's coordinates and is brought back into this map's, the
    // reverse of what putBuildToDrag did.
    if (auto* holder = dragLayer->parent()) p = globalToLocal(holder->localToGlobal(p));
    const auto c = gridWorld_->getGridPointByStage(p.x, p.y);
    nowPoint = {static_cast<std::int32_t>(std::clamp(c.x, -1e6, 1e6)),
                static_cast<std::int32_t>(std::clamp(c.y, -1e6, 1e6))};
    tempPointArr_ = getAreaGrid(nowPoint, dragged_->pointArea);
    pointBoo_ = ifPlace(tempPointArr_);
    dragged_->setSelfCanPlaceState(pointBoo_);
}

// Sets the carried view down at a cell without asking whether there is room; that is up to the
// caller. It leaves dragged_ set, so each caller has to reset it afterwards.
bool MapBase::dropAt(Cell anchor) {
    if (!dragged_) return false;
    const auto view = dragged_;
    if (view->parent()) view->parent()->removeChild(view.get());
    if (dragLayer) dragLayer->removeChildren();
    const auto p = gridWorld_->getStagePointByGrid(anchor.x, anchor.y);
    view->setX(p.x);
    view->setY(p.y);
    view->realWH = anchor;
    // The covered cells are worked out for the new anchor before they are marked, since pointArr
    // still holds those from before the drag.
    getAreaGrid(anchor, view->pointArea, view->pointArr);
    setMapDictionFalse(view->pointArr);
    buildingArr_.push_back(view);
    mapItemArr_.push_back(view);
    buildLayout_->addChild(view);
    view->removeSelfFromDragLayer();
    view->setMobileState(false);
    // The dropped view is in buildingArr_ again but still is dragged_, so this call passes over
    // it; its own grid was switched off just above.
    otherGrids(false);
    sortList();
    view->initLoadBox();
    refreshIcons(*view);
    return true;
}

// Confirms the move of a standing building. False means it stays on the drag layer and the dialog
// stays open.
bool MapBase::putBuilding() {
    if (!pointBoo_) {
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kNoRoom);
        return false;
    }
    if (!dragged_) return false;
    const auto view = dragged_;
    // The record keeps its old cell until the server accepts the move, so a refusal finds it.
    dropAt(nowPoint);
    if (operatingState == OperatingStateConst::BuildMove) operatingState = OperatingStateConst::Normal;
    // Only after dropAt, which takes the view from dragged_.
    dragged_.reset();
    if (view->itemBuild()) view->itemBuild()->mapId = mapID;
    if (scene) scene->moveBuild(view);
    return true;
}

// Confirms a bought or stored building. True means that this drag is over, not that a building was
// placed: a payment that is refused returns true as well, so that the dialog closes.
bool MapBase::putBuildingNew() {
    if (!dragged_) return false;
    // Tested again for the present cell rather than trusting the verdict of the last move.
    tempPointArr_ = getAreaGrid(nowPoint, dragged_->pointArea);
    if (!ifPlace(tempPointArr_)) {
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kNoRoom);
        return false;
    }
    const auto view = dragged_;
    const auto record = view->itemBuild();
    const std::int32_t state = operatingState;
    if (view->parent()) view->parent()->removeChild(view.get());
    if (dragLayer) dragLayer->removeChildren();
    // Bought or stored, the building needs a gold or diamond price the player can pay; otherwise
    // the drag ends as a cancel does, with only the price test's own prompt, and the dialog closes.
    const bool priced = record && (record->getGold() > 0 || record->getGem() > 0);
    // checkUser is reached only for a record with a price, so a record without one ends the drag
    // without a prompt.
    if (!priced || !me::model::proxy::PayProxy::getInstance().checkUser(record->getGold(), record->getGem(),
                                                                        record->getHonor())) {
        if (scene) scene->clearSlotsOf(view.get());
        dropNewView(view);
        return true;
    }
    // Unlike a move, a new building has no old cell to return to, so the record gets its cell at
    // once, before the scene reads it.
    record->bx = nowPoint.x;
    record->by = nowPoint.y;
    dropAt(nowPoint);
    view->mapID = mapID;
    if (scene) {
        scene->buyBuild(view, state);
        scene->homePointByBuild(*record);
    }
    // A pet book that needs no build time is complete once placed: its guide starts now.
    if (state == OperatingStateConst::AddBuild &&
        record->id == me::view::panel::novice::UITriggerGuide::kGuides[0].buildId &&
        me::model::vo::ConfigText::toInt(record->build_time) <= 0)
        me::view::panel::novice::UITriggerGuide::buildingCompleted(record->id);
    if (UINovice::num == UINovice::buyFood4) UINovice::farmBuildIndex = record->index;
    if (UINovice::num == UINovice::buyBreed4) UINovice::breedBuildIndex = record->index;
    if (state == OperatingStateConst::AddBuild) view->demolish();
    dragged_.reset();
    // A bought decoration is followed at once by a drag of the next copy. The early return keeps
    // the mode that startDrag set; going back to Normal here would leave that copy on the drag
    // layer without a mode.
    if (state == OperatingStateConst::AddBuild && record->groupType == GroupTypeConst::Deco) {
        buyBuilding(me::model::proxy::BuildProxy::getInstance().getItemBuildById(record->id));
        return true;
    }
    setState(OperatingStateConst::Normal);
    return true;
}

// The view must be passed by a pointer other than dragged_ itself: the parameter is a reference,
// and the reset on the next line would empty it before dispose is called.
void MapBase::dropNewView(const std::shared_ptr<Building>& view) {
    dragged_.reset();
    otherGrids(false);
    setState(OperatingStateConst::Normal);
    view->dispose();
}

void MapBase::initBuild() {
    // The dragged view ends its drag even when a redraw emptied the drag layer under it, so that
    // cancel never leaves the map stuck in a placing mode.
    if (!dragged_) return;
    const auto view = dragged_;
    if (view->parent()) view->parent()->removeChild(view.get());
    if (dragLayer) dragLayer->removeChildren();
    const bool fresh = isNewPlacing(operatingState);
    // Every slot that named the dropped view, not only the first kind that matches.
    if (fresh && scene) scene->clearSlotsOf(view.get());
    me::view::panel::map::UIPutBuildAlert::getInstance()->hide();
    me::view::panel::map::UILiansuoBuildAlert::getInstance()->hide();
    if (fresh) {
        dropNewView(view);
        return;
    }
    // dropAt works on dragged_, so it is set again after the dialogs were hidden.
    dragged_ = view;
    // realWH is not touched while a view is carried, so it still names the cell the building was
    // lifted from, and the cancel puts it back there.
    dropAt(view->realWH);
    dragged_.reset();
    setState(OperatingStateConst::Normal);
}

// Serves both the placing dialog and the linking dialog, told apart by the event's name. An
// unknown name does nothing.
void MapBase::onBuildAlert(const std::string& name, Building* building) {
    using me::view::panel::map::EventLiansuoBuildAlert;
    using me::view::panel::map::EventPutBuildAlert;
    if (name == EventPutBuildAlert::showBuildDrag) {
        if (scene) scene->startBuildDragCallback();
    } else if (name == EventPutBuildAlert::closeBuildDrag) {
        if (scene) scene->endBuildDragCallback();
    } else if (name == EventPutBuildAlert::cancel_click) {
        initBuild();
    } else if (name == EventPutBuildAlert::ok_click) {
        bool ok = false;
        if (isNewPlacing(operatingState))
            ok = putBuildingNew();
        else if (operatingState == OperatingStateConst::BuildMove)
            ok = putBuilding();
        else
            return;
        // After a bought decoration dragged_ already holds the next copy and the dialog has been
        // opened for it, so hiding it now would leave that copy without its buttons.
        const bool nextCopy = dragged_ && operatingState == OperatingStateConst::AddBuild &&
                              draggedRecord() && draggedRecord()->groupType == GroupTypeConst::Deco;
        if (ok && !nextCopy) me::view::panel::map::UIPutBuildAlert::getInstance()->hide();
    } else if (name == EventLiansuoBuildAlert::liansuo_ok_click) {
        liansuoConfirm(building);
    } else if (name == EventLiansuoBuildAlert::liansuo_cancel_click) {
        me::view::panel::map::UILiansuoBuildAlert::getInstance()->hide();
    } else if (name == EventLiansuoBuildAlert::close_liansuo) {
        operatingState = OperatingStateConst::Normal;
        if (scene) scene->endLiansuoCallback();
    }
}

}  // namespace me::view::scene::map

// ---- putting pets into buildings

namespace me::view::scene::map {

namespace {
const char* const kWrongHabitat = "领地不正确，如果您还没有正确的元素领地，请建造一个。";
const char* const kHabitatFull = "领地已满，请移除领地里的兽或建造一个新的领地。";

bool takesPets(const MapBase::Building& view) {
    return view.itemBuild() && view.itemBuild()->checkIsPutDragonBuild();
}
bool isPark(const MapBase::Building& view) {
    return view.itemBuild() && view.itemBuild()->subcategoryId == "307";
}
bool hasElement(const me::model::vo::PetVo& pet, const std::string& element) {
    const auto& e = pet.elementArr();
    return std::find(e.begin(), e.end(), element) != e.end();
}
// Whether the building would take the pet at all: a habitat of one of its elements, or the park
// for a pet below class 2.
bool suits(const MapBase::Building& view, const me::model::vo::PetVo& pet) {
    // Call it only for a view that passed takesPets, since the record is read below without a null
    // test. A pet of class 1 may go to the park, one of class 2 may not.
    if (isPark(view)) return pet.nowCls() <= 1;
    return hasElement(pet, view.itemBuild()->elemType);
}
}  // namespace

// Sums up all buildings that could take the pet in one verdict: 0 for a free place, 1 when the
// best is in a state above 1, 2 when all are full, 3 when there is none. putPetRefusal turns the
// verdict into a text.
std::int32_t MapBase::ifBuidingState(const me::model::vo::PetVo& pet) const {
    // The park counts without its class test: one with room is free even for a pet it refuses.
    bool full = false, busy = false, free = false;
    const auto count = [&](const Building& v) {
        // A true buildingSpace() is taken as no room left, here and in startPutPet.
        if (v.buildingSpace())
            full = true;
        else if (v.state > 1)
            busy = true;
        else
            free = true;
    };
    for (const auto& v : mapItemArr_) {
        if (!takesPets(*v)) continue;
        if (isPark(*v)) {
            count(*v);
            continue;
        }
        for (const auto& element : pet.elementArr())
            if (element == v->itemBuild()->elemType) count(*v);
    }
    // The best finding wins: two full habitats and one in state 2 give 1, and one more with room
    // gives 0.
    if (free) return 0;
    if (busy) return 1;
    if (full) return 2;
    // No habitat of its elements and no park, also none at all.
    return 3;
}

// The text for a verdict of ifBuidingState; 0 gives an empty one. Verdict 3 fills the pet's name
// into message "8" and passes on no template when that message is missing.
std::string MapBase::putPetRefusal(std::int32_t verdict, const me::model::vo::PetVo& pet) {
    switch (verdict) {
        case 1:
            return "地图中的栖息地还没有建造完成!";
        case 2:
            return "空间拥挤，请建造新的栖息地!";
        case 3: {
            const auto msg = me::model::proxy::MessageProxy::getInstance().getMessageById("8");
            return fw::utils::Sutil::repleaseTxt(
                msg ? std::optional<std::string>(msg->content) : std::nullopt, {Value(pet.name)});
        }
        default:
            return "";
    }
}

bool MapBase::prepareAddDragon(const std::shared_ptr<me::model::vo::PetVo>& pet) {
    return startPutPet(OperatingStateConst::AddPet, pet);
}

bool MapBase::preparePutAdultDragonFromStore(const std::shared_ptr<me::model::vo::PetVo>& pet) {
    return startPutPet(OperatingStateConst::PutStoreAdultPet, pet);
}

// Starts choosing a building for a pet and marks each candidate. putState holds the answer a later
// tap gets: 0 takes the pet, 1 is the wrong kind, 2 is full and 3 is in a state above 1. addDragon
// relies on these marks, so they have to be set before a tap is handled.
bool MapBase::startPutPet(std::int32_t state, const std::shared_ptr<me::model::vo::PetVo>& pet) {
    if (!pet) return false;
    // Refuses only when no building on the map takes pets at all. If there are some but none
    // suits, the choosing starts all the same and the taps are answered one by one.
    if (std::none_of(mapItemArr_.begin(), mapItemArr_.end(), [](const auto& v) { return takesPets(*v); })) {
        me::view::panel::alert::useAlert::UIInfoTipAlert::show(putPetRefusal(3, *pet));
        return false;
    }
    dragonVo_ = pet;
    operatingState = state;
    // A pet that lives in a building is taken out of it first, and onceBuilding_ remembers where
    // it came from. This happens before the marking below, so the building is judged without the
    // pet. A pet from storage has no such building.
    if (state == OperatingStateConst::AddPet) {
        for (const auto& v : mapItemArr_)
            if (v->itemBuild() && v->itemBuild()->index == pet->habitatId) {
                v->removeDragon(pet);
                onceBuilding_ = v;
                break;
            }
    } else {
        onceBuilding_.reset();
    }
    const bool guided = UINovice::num != 0;
    for (const auto& v : mapItemArr_) {
        if (!takesPets(*v)) continue;
        if (!suits(*v, *pet)) {
            v->putState = 1;
            continue;
        }
        if (v->buildingSpace()) {
            v->setAddPetStateIcon(1);
            v->putState = 2;
        } else if (v->state > 1) {
            v->putState = 3;
        } else {
            v->setAddPetStateIcon(2);
            v->putState = 0;
            // Runs for each building with room, so of several the last in depth order is the one
            // centred last.
            if (!guided && scene) scene->centerMapVesByBuildLayerPoint({v->x(), v->y()});
        }
    }
    auto& alert = *me::view::panel::map::UIPutDragonAlert::getInstance();
    const std::weak_ptr<int> alive = life_;
    alert.setCallback([this, alive](const std::string& name, Building* b) {
        if (!alive.expired()) onPutDragonAlert(name, b);
    });
    alert.showAlert(onceBuilding_.lock().get());
    return true;
}

void MapBase::offerPet(Building& building) {
    addDragon(&building);
}

// Ends the mode and takes the icons off, but leaves dragonVo_ to the caller and the putState marks
// as they are; startPutPet sets them anew.
void MapBase::endPutPet() {
    operatingState = OperatingStateConst::Normal;
    for (const auto& v : mapItemArr_)
        if (takesPets(*v)) v->setAddPetStateIcon(0);
}

// Puts the waiting pet into the tapped building. A wrong or full building gets a message and the
// choosing goes on, while a building in a state above 1 is ignored without one.
void MapBase::addDragon(Building* view) {
    const auto pet = dragonVo_;
    if (!view || !pet || view->state > 1 || !takesPets(*view)) return;
    if (view->putState == 1) {
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kWrongHabitat);
        return;
    }
    if (view->putState == 2) {
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kHabitatFull);
        return;
    }
    const auto keep = view->sharedFromThis();
    const auto target = std::static_pointer_cast<Building>(keep);
    me::view::panel::map::UIPutDragonAlert::getInstance()->hide();
    // Compared before addDragon is called, so the answer concerns the building the pet had until
    // now.
    const bool home = view->itemBuild()->index == pet->habitatId;
    // Only a pet that joins the island raises the homeland score, not a move or a put-back.
    bool newcomer = false;
    // A habitatId of "1" marks a pet that is in no habitat yet. The mode then tells one from the
    // hatchery, which brings its xp and leaves the hatchery's list, from one out of storage, which
    // needs a new index first.
    if (pet->habitatId == "1") {
        newcomer = true;
        if (operatingState == OperatingStateConst::AddPet) {
            if (scene && !home) scene->moveEggToHabit(target, pet);
            view->addDragon(pet);
            view->chargeResources(me::model::vo::ConfigText::toInt(pet->xp), "x");
            if (scene && scene->hatchBuilding) scene->hatchBuilding->removeEgg(pet);
        } else {
            // Pets are put on the own island, whose state the map layer may not have been given.
            const auto state = map_ ? map_ : me::model::proxy::UserProxy::getInstance().map;
            if (state) pet->index = state->getEggNewIndex();
            if (scene) scene->putAdultDragonToHabit(target, pet);
            view->addDragon(pet);
        }
    } else {
        // Put back into the building it came from, the pet is added again without a report to the
        // scene. The weak pointer may also have expired; then the pet is still added, only without
        // a move being reported.
        const auto from = onceBuilding_.lock();
        if (!home && scene && from) scene->moveDragonToHabit(from, target, pet);
        view->addDragon(pet);
    }
    // The branches above read operatingState, so the mode may end only here.
    endPutPet();
    dragonVo_.reset();
    if (newcomer && scene) scene->homePointByPet(*pet);
    if (UINovice::num == UINovice::setPet3 || UINovice::num == UINovice::setNewPet3)
        UINovice::continuePlay();
    else
        refreshSelectedBuild();
}

// Cancels the choosing and returns the pet to the building whose index it still carries. A pet
// that was in none, from the hatchery or storage, finds no match and only the mode ends.
void MapBase::initDragon() {
    me::view::panel::map::UIPutDragonAlert::getInstance()->hide();
    endPutPet();
    const auto pet = dragonVo_;
    dragonVo_.reset();
    if (!pet) return;
    for (const auto& v : mapItemArr_)
        if (v->itemBuild() && v->itemBuild()->index == pet->habitatId) {
            // The same building serves as source and target, which reports the return as a move
            // that changes nothing.
            if (scene) scene->moveDragonToHabit(v, v, pet);
            v->addDragon(pet);
            return;
        }
}

void MapBase::onPutDragonAlert(const std::string& name, Building*) {
    using me::view::panel::map::EventPutDragonAlert;
    if (name == EventPutDragonAlert::startPutDragon) {
        if (scene) scene->startPutDragon();
    } else if (name == EventPutDragonAlert::cancel_click) {
        // A cancel ends both kinds of placing. initBuild returns at once when no building is
        // carried, so it does no harm to a pure pet placing.
        initBuild();
        initDragon();
    } else if (name == EventPutDragonAlert::closePutDragon) {
        if (scene) scene->endPutDragon();
        refreshSelectedBuild();
    }
}

void MapBase::refreshSelectedBuild() {
    if (selected_)
        setBuildSelect(selected_);
    else
        ClearBuildSelectState();
}

}  // namespace me::view::scene::map

// ---- territory parcels and islands

namespace me::view::scene::map {

namespace {
// Parcel ids repeat from island to island, so the key needs both numbers. The underscore keeps
// them apart: without it 1 on island 12 and 11 on island 2 would both read "112".
std::string parcelKey(const std::string& id, std::int32_t islandId) {
    return id + "_" + std::to_string(islandId);
}
bool sameParcel(const me::model::vo::map::Model_Mapshado& a, const me::model::vo::map::Model_Mapshado& b) {
    return a.islandId == b.islandId && a.id == b.id;
}
// Lists the cells of a parcel from its first corner on: xbegin 10 and width 3 give the columns 10,
// 11 and 12. A width or height of zero or less gives no cells.
std::vector<MapBase::Cell> parcelCells(const me::model::vo::map::Model_Mapshado& p) {
    using me::model::vo::ConfigText;
    std::vector<MapBase::Cell> out;
    const auto x0 = ConfigText::toInt(p.xbegin), y0 = ConfigText::toInt(p.ybegin);
    // A parcel larger than the grid is cut to it: the cells beyond never exist.
    const auto w = std::clamp<std::int64_t>(ConfigText::toInt(p.width), 0, 1000);
    const auto h = std::clamp<std::int64_t>(ConfigText::toInt(p.height), 0, 1000);
    // The counters are 64 bits wide, so adding one to a large starting value cannot overflow
    // before the cast.
    for (std::int64_t dx = 0; dx < w; ++dx)
        for (std::int64_t dy = 0; dy < h; ++dy)
            out.push_back({static_cast<std::int32_t>(x0 + dx), static_cast<std::int32_t>(y0 + dy)});
    return out;
}
}  // namespace

// Returns a reference that callers also append to. ownParcels_ stands in when there is no map, so
// a won parcel has a list to go to in that case as well.
MapBase::Parcels& MapBase::shadowsArrBuy() {
    if (parcelMap_) return parcelMap_->expansionsArr();
    if (map_) return map_->expansionsArr();
    return ownParcels_;
}

void MapBase::initShadowsArr() {
    // A parcel already in the list is not added twice (a visit appends the table again).
    for (const auto& p : me::model::proxy::BuildProxy::getInstance().mapShandowArr())
        if (p && p->mapid == 1 && std::find(shadowsArr_.begin(), shadowsArr_.end(), p) == shadowsArr_.end())
            shadowsArr_.push_back(p);
    // Set again after changes to shadowsArr_, so that the cells and the clouds agree on which
    // parcels are locked.
    cells_->lockedParcels = shadowsArr_;
}

ShadowView* MapBase::shadowView(std::int32_t id, std::int32_t islandId) const {
    const auto it = shadowViews_.find(parcelKey(std::to_string(id), islandId));
    return it == shadowViews_.end() ? nullptr : it->second.get();
}

void MapBase::clearShadowViews() {
    shadowViews_.clear();
}

// Builds the clouds and labels anew, and the map owns them through shadowViews_. A pointer from
// shadowView is therefore good only until the next call.
void MapBase::initShadowView(const Parcels& parcels) {
    clearShadowViews();
    auto list = parcels;
    // The parcel last won keeps its view for the opening show, even once it left the locked list.
    if (shadowVo_ && std::none_of(list.begin(), list.end(),
                                  [&](const auto& p) { return p && sameParcel(*p, *shadowVo_); }))
        list.push_back(shadowVo_);
    for (const auto& parcel : list) {
        if (!parcel) continue;
        const std::string key = parcelKey(std::to_string(parcel->id), parcel->islandId);
        // Of two entries for the same parcel only the first gets a view.
        if (shadowViews_.count(key)) continue;
        auto view = std::make_unique<ShadowView>(parcel, this);
        if (!view->valid()) continue;
        const auto p = gridWorld_->getStagePointByGrid(me::model::vo::ConfigText::toInt(parcel->xbegin),
                                                       me::model::vo::ConfigText::toInt(parcel->ybegin));
        // The cloud stands at the point of the parcel's first cell, and the label half the cloud's
        // height below that point.
        view->yunImg()->setX(p.x);
        view->yunImg()->setY(p.y);
        view->PetMc()->setX(p.x);
        view->PetMc()->setY(p.y + view->yunImg()->height() / 2);
        shadowLayer_->addChild(view->yunImg());
        shadowLabelLayer_->addChild(view->PetMc());
        shadowViews_.emplace(key, std::move(view));
    }
}

void MapBase::initShadow() {
    initShadowView(shadowsArr_);
    auto& owned = shadowsArrBuy();
    const auto count = static_cast<std::int32_t>(owned.size());
    // Rounds up: with n parcels per island, 1 to n owned parcels give island 1 and n + 1 give
    // island 2. None owned gives 0.
    curOpenIslandId = (count + me::model::vo::map::DragMap::ShadowNumPerIsland - 1) /
                      me::model::vo::map::DragMap::ShadowNumPerIsland;
    // Compared by id and island rather than by pointer, since the owned parcels may be other
    // objects than those of the table.
    std::erase_if(shadowsArr_, [&](const auto& p) {
        return !p || std::any_of(owned.begin(), owned.end(),
                                 [&](const auto& o) { return o && sameParcel(*o, *p); });
    });
    cells_->lockedParcels = shadowsArr_;
    shadowNeighbors_.clear();
    std::vector<std::string> ownedHere;
    for (const auto& o : owned)
        if (o && o->islandId == curOpenIslandId) ownedHere.push_back(std::to_string(o->id));
    // Collects the parcels next to owned ones on the current island, without those owned and
    // without repeats. If parcel 4 is owned with around "5,6" and parcel 5 with "4,6", only 6 is
    // left, and it is listed once.
    for (const auto& o : owned) {
        if (!o || o->islandId != curOpenIslandId) continue;
        std::stringstream list(o->around);
        for (std::string n; std::getline(list, n, ',');) {
            if (n.empty() ||
                std::find(shadowNeighbors_.begin(), shadowNeighbors_.end(), n) != shadowNeighbors_.end())
                continue;
            if (std::find(ownedHere.begin(), ownedHere.end(), n) != ownedHere.end()) continue;
            shadowNeighbors_.push_back(n);
        }
    }
}

// Shows the labels of the parcels that can be bought next. Before the island is in place it does
// nothing; islandArrived calls it again then. A neighbour without a view is not put on
// forSaleArr_.
void MapBase::addSaleLabel() {
    if (!islandInPlace_) return;
    forSaleArr_.clear();
    initShadow();
    for (const auto& n : shadowNeighbors_)
        if (const auto it = shadowViews_.find(parcelKey(n, curOpenIslandId)); it != shadowViews_.end()) {
            it->second->setVisible(true);
            forSaleArr_.push_back(n);
        }
}

// Builds the keys with the present curOpenIslandId, so it has to run before addSaleLabel, in which
// initShadow may move on to the next island.
void MapBase::removeSaleLabel() {
    for (const auto& n : forSaleArr_)
        if (const auto it = shadowViews_.find(parcelKey(n, curOpenIslandId)); it != shadowViews_.end())
            it->second->setVisible(false);
}

// Takes in a parcel the player has won: its cells are opened, it joins the owned list, and the
// labels are worked out again from that list.
void MapBase::exeBuyShadow(const std::shared_ptr<me::model::vo::map::Model_Mapshado>& parcel) {
    if (!parcel) return;
    // Remembered before the views are rebuilt, because initShadowView keeps a view for shadowVo_
    // and moveShadow needs that view for the opening show.
    if (shadowView(parcel->id, parcel->islandId)) shadowVo_ = parcel;
    if (me::model::proxy::UserProxy::getUserState() == me::model::proxy::UserProxy::IN_HOME)
        cells_->setMapBuy(parcelCells(*parcel), MapGridCells::GRID_BUY_OK);
    shadowsArrBuy().push_back(parcel);
    removeSaleLabel();
    addSaleLabel();
    setState(OperatingStateConst::Normal);
    checkIslandOpening();
}

// Asks for the next island once each parcel of the current one is owned. With island 2 complete
// and islandNumber at 2 it asks for 3; with islandNumber already at 3 it does not ask again. It
// acts only at home and while a scene is set.
void MapBase::checkIslandOpening() {
    if (!scene || me::model::proxy::UserProxy::getUserState() != me::model::proxy::UserProxy::IN_HOME) return;
    const auto& owned = shadowsArrBuy();
    const auto here = std::count_if(owned.begin(), owned.end(),
                                    [&](const auto& o) { return o && o->islandId == curOpenIslandId; });
    const std::int32_t open = map_ ? map_->islandNumber : 1;
    if (here == me::model::vo::map::DragMap::ShadowNumPerIsland &&
        curOpenIslandId < me::model::vo::map::DragMap::MaxIslandNum && open <= curOpenIslandId)
        scene->openNextIsLand(curOpenIslandId + 1);
}

// Takes in the first parcel of a newly opened island. curOpenIslandId is not set here: the added
// parcel raises the owned count, and initShadow derives the island from it.
void MapBase::buyIsland(const std::shared_ptr<me::model::vo::map::Model_Mapshado>& parcel,
                        std::int32_t islandCount) {
    if (!parcel) return;
    std::erase_if(shadowsArr_, [&](const auto& p) { return !p || sameParcel(*p, *parcel); });
    if (backgroundMc_) backgroundMc_->setIslandNum(islandCount);
    auto& owned = shadowsArrBuy();
    if (std::find(owned.begin(), owned.end(), parcel) == owned.end()) owned.push_back(parcel);
    // The new island's first parcel takes buildings at once, as a won parcel does.
    if (me::model::proxy::UserProxy::getUserState() == me::model::proxy::UserProxy::IN_HOME)
        cells_->setMapBuy(parcelCells(*parcel), MapGridCells::GRID_BUY_OK);
    removeSaleLabel();
    addSaleLabel();
    operatingState = OperatingStateConst::Normal;
}

// Plays the opening of the parcel last won: the label fades over 1.5 s while the effect loads and
// plays. It does nothing unless exeBuyShadow left a parcel whose view still exists.
void MapBase::moveShadow() {
    if (!shadowVo_) return;
    auto* view = shadowView(shadowVo_->id, shadowVo_->islandId);
    if (!view) return;
    view->setVisible(true);
    platform::tween::DisplayTween::to(App::tween().tweens(), view->PetMc(), 1.5, {{"alpha", 0.0}});
    // The parcel is the player's now: its cloud goes at once, whether or not the effect ever loads.
    if (view->yunImg()) view->yunImg()->setVisible(false);
    // An effect still playing from an earlier parcel is ended first; replacing the pointer alone
    // would leave it on the layer with its listeners.
    if (openEffect_) openingPlayed();
    openEffect_ = osvan::core::components::Component::create<osvan::core::components::SkelvanePlugin>();
    openEffect_->setArmatureName(std::string("yyjs"));
    openEffect_->setActionName(std::string("|yyjs"));
    openEffect_->setVisible(false);
    openEffect_->addEventListener(osvan::core::events::EventSkelvane::TextureComplete, this,
                                  &MapBase::onOpeningTexture);
    openEffect_->addEventListener("complete", this, &MapBase::onOpeningComplete);
    // Comes last, so the listeners are in place even if the texture is ready at once. The effect
    // is not on the layer until openingLoaded puts it there.
    openEffect_->setSkin(URI::skelvaneUrl() + "yyjs.png");
}

void MapBase::onOpeningTexture(platform::events::Event&) {
    openingLoaded();
}

void MapBase::onOpeningComplete(platform::events::Event&) {
    openingPlayed();
}

// Places the effect only after its texture came, as its height goes into the position. It returns
// if the effect has been ended in the meantime.
void MapBase::openingLoaded() {
    if (!openEffect_ || !shadowVo_) return;
    const auto p = gridWorld_->getStagePointByGrid(me::model::vo::ConfigText::toInt(shadowVo_->xbegin),
                                                   me::model::vo::ConfigText::toInt(shadowVo_->ybegin));
    openEffect_->setX(p.x);
    openEffect_->setY(p.y + openEffect_->height() / 2);
    shadowLayer_->addChild(openEffect_);
    openEffect_->setVisible(true);
    openEffect_->setIsAttemptGotoAndPlay("|yyjs");
}

// Played once: the effect leaves the cloud layer and lets go of its animation.
void MapBase::openingPlayed() {
    if (!openEffect_) return;
    // The local pointer keeps the effect alive to the end of the method, which may run inside the
    // effect's own event. With openEffect_ already empty, a second call returns at once.
    const auto effect = std::move(openEffect_);
    openEffect_.reset();
    effect->removeListenersOf(this);
    if (effect->parent()) effect->parent()->removeChild(effect.get());
    effect->dispose();
}

}  // namespace me::view::scene::map
