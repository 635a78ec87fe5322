#include "me/view/scene/SceneBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "App.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/scene/EventScene.h"
#include "me/view/scene/map/MapBase.h"
#include "platform/display/Stage.h"

namespace me::view::scene {

using platform::data::Value;
using platform::display::Point;
using platform::display::Sprite;

double SceneBase::ScaleInitStageMapVes = 8;

namespace {
// The device's full-screen size and the panel scale S = min(W / 800, H / 480).
struct Screen {
    double w = 800, h = 480;
    double s() const { return std::min(w / 800, h / 480); }
};
Screen screen() {
    Screen out;
    if (auto* stage = App::stage()) {
        if (stage->fullScreenWidth() > 0) out.w = stage->fullScreenWidth();
        if (stage->fullScreenHeight() > 0) out.h = stage->fullScreenHeight();
    }
    return out;
}
// A zoom factor of the map row, or the default when the row has none or no number.
double factor(const Value& row, const char* key, double fallback) {
    if (!row.isObject() || !row.has(key)) return fallback;
    const Value& v = row[key];
    double k = fallback;
    if (v.isNumber())
        k = v.asNumber();
    else if (v.isString()) {
        try {
            k = std::stod(v.asString());
        } catch (const std::exception&) {
            k = fallback;
        }
    }
    return std::isfinite(k) && k > 0 ? k : fallback;
}
}  // namespace

const std::shared_ptr<SceneBase>& SceneBase::getInstance() {
    static const std::shared_ptr<SceneBase> instance = std::make_shared<SceneBase>();
    return instance;
}

SceneBase::SceneBase() = default;

SceneBase::~SceneBase() {
    if (curMap) curMap->scene = nullptr;
}

void SceneBase::initComponent(const std::optional<std::string>& name) {
    MyDialog::initComponent(name);
    for (auto* layer : {&bgVessel, &mapVessel, &iconLayout, &resIconLayout, &dragSprite, &screenEffectLayer})
        if (*layer && (*layer)->parent()) (*layer)->parent()->removeChild(layer->get());
    auto holder = std::make_shared<Sprite>();
    bgVessel = std::make_shared<Sprite>();
    mapVessel = std::make_shared<Sprite>();
    dragSprite = std::make_shared<Sprite>();
    dragSprite->setMouseEnabled(false);
    iconLayout = std::make_shared<Sprite>();
    iconLayout->setMouseEnabled(false);
    iconLayout->setMouseChildren(false);
    resIconLayout = std::make_shared<Sprite>();
    resIconLayout->setMouseEnabled(false);
    screenEffectLayer = std::make_shared<Sprite>();
    screenEffectLayer->setMouseEnabled(false);
    screenEffectLayer->setMouseChildren(false);
    holder->addChild(bgVessel);
    holder->addChild(mapVessel);
    addChild(holder);
    addChild(screenEffectLayer);
}

void SceneBase::fillPanel(const Value& mapObjs, std::shared_ptr<me::model::vo::map::DragMap> map) {
    if (!mapVessel) initComponent();
    if (curMap) {
        curMap->removeMap(true);
        curMap->scene = nullptr;
        if (curMap->parent()) curMap->parent()->removeChild(curMap.get());
    }
    clearSlotsOf(nullptr);
    clearLiansuo();
    const Value row = mapObjs.isArray() && mapObjs.size() > 0 ? mapObjs[0] : Value::object();
    curMap = map::MapBase::fromMapRow(row);
    curMap->scene = this;
    curMap->iconLayout = iconLayout;
    curMap->resIconLayout = resIconLayout;
    curMap->dragLayer = dragSprite;
    curMap->mapScale = [this] { return getMapScale(); };
    curMap->dataInit(row, std::move(map));
    // Missing or unreadable rows keep the defaults, never a NaN scale.
    ScaleInitStageMapVes = factor(row, "scaleInitMapVes", 8);
    ScaleMaxStageMapVes = factor(row, "scaleMaxMapVes", 16);
    ScaleMinStageMapVes = 2;
    mapVessel->addChild(curMap);
    mapVessel->addChild(iconLayout);
    mapVessel->addChild(resIconLayout);
    mapVessel->addChild(dragSprite);
    // The sea picture and the screen effects are the background classes' (stand-in: a plain fill).
    bgVessel->graphics().clear();
    const Screen sc = screen();
    bgVessel->graphics().beginFill(kSeaColour);
    bgVessel->graphics().drawRect(0, 0, sc.w / sc.s(), sc.h / sc.s());
    bgVessel->graphics().endFill();
    openSystemMessage();
    if (curMap->islandInPlace()) afterAddIslands();
}

double SceneBase::getMapVesScaleByStage(double k) const {
    const auto island = curMap ? curMap->islandRect() : platform::display::Rectangle{};
    const Screen sc = screen();
    // A picture of no size gives no finite scale: keep the container unscaled.
    if (island.width <= 0 || island.height <= 0) return 1;
    return k * std::min(sc.w / island.width, sc.h / island.height) / sc.s();
}

void SceneBase::afterAddIslands() {
    if (!curMap || !mapVessel) return;
    mapVesInitScale = getMapVesScaleByStage(ScaleInitStageMapVes);
    Point start = getInitMapVesPoi();
    if (curMap->islandIsStandIn()) {
        // The colour stand-in has none of the real picture's framing: a wider zoom, centred on
        // the island until the buildings come (then on the own island's hatchery).
        mapVesInitScale = getMapVesScaleByStage(kStandInZoom);
        const auto r = curMap->islandRect();
        const Screen sc = screen();
        start = {sc.w / (2 * sc.s()) - (r.x + r.width / 2) * mapVesInitScale,
                 sc.h / (2 * sc.s()) - (r.y + r.height / 2) * mapVesInitScale};
    }
    mapVessel->setScaleX(mapVesInitScale);
    mapVessel->setScaleY(mapVesInitScale);
    mapVessel->setX(start.x);
    mapVessel->setY(start.y);
    updateWhenMapChanged();
}

void SceneBase::fillBuilds(const std::shared_ptr<me::model::vo::map::DragMap>& map, bool isReloadBg,
                           bool isDealGrid, bool initUserOrVisitor) {
    if (!curMap || !map) return;
    if (isReloadBg) curMap->reloadBg(map);
    curMap->fillBuildings(*map, isDealGrid, initUserOrVisitor);
    // Back home from a visit: the feed that the clearing closed comes on again.
    if (isReloadBg && initUserOrVisitor) openSystemMessage();
    if (curMap->islandIsStandIn() && !buildingArr().empty()) {
        const auto& first = hatchBuilding ? *hatchBuilding : *buildingArr().front();
        centerMapVesByBuildLayerPoint({first.x(), first.y()});
    }
}

void SceneBase::clearMap(bool isClearGrid) {
    App::log().info(this, "clearMap");
    clearLiansuo();
    if (curMap) curMap->removeMap(isClearGrid);
    clearSlotsOf(nullptr);
    if (mapVessel) {
        mapVessel->setScaleX(mapVesInitScale > 0 ? mapVesInitScale : 1);
        mapVessel->setScaleY(mapVesInitScale > 0 ? mapVesInitScale : 1);
        initMapVesPos();
    }
    closeSystemMessage();
}

void SceneBase::initMapVisit() {
    if (curMap) curMap->initShadowsArr();
}

const SceneBase::Buildings& SceneBase::buildingArr() const {
    static const Buildings none;
    return curMap ? curMap->buildingArr() : none;
}

SceneBase::Building* SceneBase::getGameMapItemByItemIndex(const std::string& index) const {
    for (const auto& b : buildingArr())
        if (b->itemBuild() && b->itemBuild()->index == index) return b.get();
    return nullptr;
}

std::shared_ptr<SceneBase::Building> SceneBase::sharedOf(const Building* building) const {
    if (!building) return nullptr;
    return std::static_pointer_cast<Building>(const_cast<Building*>(building)->shared_from_this());
}

std::int32_t SceneBase::getPetMaxLvl() const {
    std::int32_t best = 0;
    const auto& map = me::model::proxy::UserProxy::getInstance().map;
    if (!map) return 0;
    for (const auto& pet : map->petArr())
        if (pet) best = std::max(best, pet->level);
    return best;
}

double SceneBase::getMapScale() const {
    return mapVessel ? mapVessel->scaleX() : 1;
}

void SceneBase::initMapVesPos() {
    if (!mapVessel) return;
    mapVessel->setX(getInitMapVesPoi().x);
    mapVessel->setY(getInitMapVesPoi().y);
}

void SceneBase::centerMapVesByBuildLayerPoint(Point p) {
    if (!mapVessel) return;
    const Screen sc = screen();
    const double s = getMapScale();
    mapVessel->setX(sc.w / (2 * sc.s()) - p.x * s);
    mapVessel->setY(sc.h / (2 * sc.s()) - p.y * s);
}

void SceneBase::updateWhenMapChanged() {
    const double s = getMapScale();
    const bool known = mapVesInitScale > 0 && s > 0;
    for (const auto& b : buildingArr()) {
        if (b->isCanCollect() && known) b->updateResIcon(mapVesInitScale / s);
        b->updateSneakResIcon(known ? std::optional<double>(mapVesInitScale / s) : std::nullopt);
    }
}

void SceneBase::setnowState(std::int32_t v) {
    if (curMap) curMap->operatingState = v;
}

void SceneBase::ultimatePause() {
    if (!petsRunning_) return;
    petsRunning_ = false;
    if (curMap) curMap->pauseDragon();
}

void SceneBase::ultimatePlayDragon() {
    if (petsRunning_) return;
    petsRunning_ = true;
    if (curMap) curMap->playDragon();
}

// The message strip and its feed come with the system messages; nothing is shown yet.
void SceneBase::closeSystemMessage() {
    systemMessageOn_ = false;
    App::log().debug(this, "closeSystemMessage");
}

void SceneBase::openSystemMessage() {
    systemMessageOn_ = true;
    App::log().debug(this, "openSystemMessage");
}

SceneBase::Building** SceneBase::slotByName(const std::string& name) {
    static const std::pair<const char*, Building * SceneBase::*> slots[] = {
        {"hatchBuilding", &SceneBase::hatchBuilding},
        {"mateBuilding", &SceneBase::mateBuilding},
        {"marketBuilding", &SceneBase::marketBuilding},
        {"pubBuilding", &SceneBase::pubBuilding},
        {"totemBuilding", &SceneBase::totemBuilding},
        {"petBookBuilding", &SceneBase::petBookBuilding},
        {"petParkBuilding", &SceneBase::petParkBuilding},
        {"strengthenBuilding", &SceneBase::strengthenBuilding},
        {"awakeTowerBuilding", &SceneBase::awakeTowerBuilding},
        {"blastfurnaceBuilding", &SceneBase::blastfurnaceBuilding},
        {"lotuspondBuilding", &SceneBase::lotuspondBuilding},
        {"mateTreeBuilding", &SceneBase::mateTreeBuilding},
        {"platationBuilding", &SceneBase::platationBuilding},
        {"bloodSacrificeBuilding", &SceneBase::bloodSacrificeBuilding},
    };
    for (const auto& [n, member] : slots)
        if (name == n) return &(this->*member);
    return nullptr;
}

void SceneBase::clearSlotsOf(const Building* view) {
    for (Building** slot :
         {&hatchBuilding, &mateBuilding, &marketBuilding, &pubBuilding, &totemBuilding, &petBookBuilding,
          &petParkBuilding, &strengthenBuilding, &awakeTowerBuilding, &blastfurnaceBuilding,
          &lotuspondBuilding, &mateTreeBuilding, &platationBuilding, &bloodSacrificeBuilding, &liansuoSelect})
        if (!view || *slot == view) *slot = nullptr;
    if (view) std::erase_if(liansuo_, [view](const LiansuoCandidate& c) { return c.building == view; });
}

void SceneBase::buildingLiansuo(const std::vector<Building*>& candidates) {
    clearLiansuo();
    for (Building* b : candidates) {
        if (!b) continue;
        liansuo_.push_back({b, b->state});
        b->state = 14;
    }
}

void SceneBase::endLiansuoCallback() {
    clearLiansuo();
    report(EventScene::build_liansuo_end);
}

// Each candidate gets back the state it had before chain mode, not a blanket idle.
void SceneBase::clearLiansuo() {
    for (const auto& c : liansuo_) {
        if (c.building->state == 14) c.building->state = c.previousState;
        c.building->setSelectState(false);
    }
    liansuo_.clear();
    liansuoSelect = nullptr;
}

void SceneBase::report(const std::string& name, SceneBody body) {
    if (sceneCallback) sceneCallback(name, body);
}

void SceneBase::buildingClicked(Building& building) {
    SceneBody body;
    body.buildings.push_back(sharedOf(&building));
    report(EventScene::build_click, std::move(body));
}

void SceneBase::noBuildClicked() {
    report(EventScene::no_build_click);
}

void SceneBase::changeUserInfo(const std::string& type, double amount) {
    me::model::proxy::UserProxy::getInstance().changeUserInfo(type, amount);
}

void SceneBase::collectFinish(Building& building) {
    SceneBody body;
    body.buildings.push_back(sharedOf(&building));
    report(EventScene::collect_finish, std::move(body));
}

void SceneBase::stealFood(Building& building) {
    SceneBody body;
    body.buildings.push_back(sharedOf(&building));
    report(EventScene::sneakInto_StealFood, std::move(body));
}

void SceneBase::sellBuild(Building& building) {
    SceneBody body;
    body.buildings.push_back(sharedOf(&building));
    report(EventScene::sell_itembuild, std::move(body));
}

void SceneBase::putInStore(Building& building) {
    App::log().debug(this, "putInStore", building.itemName);
}

}  // namespace me::view::scene
