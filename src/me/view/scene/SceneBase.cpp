/*
 * Runs the island screen: it stacks the layers, hosts one map at a time in mapVessel, and turns
 * zooming, panning and dragging into positions and scales. fillPanel swaps the map in,
 * afterAddIslands derives the zoom limits from the island's rectangle, and fillBuilds adds the
 * buildings. Positions are in panel units, that is screen pixels divided by S, and zoom and pan
 * steps end in checkMapVesBound. What happens on the map leaves through report as an EventScene
 * name with a SceneBody. The building slots and chain candidates are raw pointers into the map's
 * buildings, so they have to be cleared when views go.
 */
#include "me/view/scene/SceneBase.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "App.h"
#include "me/constant/CategoryIdConst.h"
#include "me/constant/SubCategoryIdConst.h"
#include "me/model/proxy/HomeProxy.h"
#include "me/model/proxy/SysMessageProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/FarmBuilding.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/model/vo/map/MarketBuilding.h"
#include "me/view/panel/message/UIPanelSystemMsg.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/panel/scene/UIScreenEffectView.h"
#include "me/view/scene/EventScene.h"
#include "me/view/scene/SceneBackground.h"
#include "me/view/scene/map/MapBase.h"
#include "osvan/core/components/Box.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "touch/OSMultiTouch.h"
#include "touch/manipulators/MultiDragScaleRotate.h"

namespace me::view::scene {

using platform::data::Value;
using platform::display::Point;
using platform::display::Sprite;
using platform::events::MouseEvent;
using platform::events::TouchEvent;

// fillPanel overwrites this from the map row, with the same 8 as its fallback.
double SceneBase::ScaleInitStageMapVes = 8;

namespace {
// The device's full-screen size and the panel scale S = min(W / 800, H / 480).
struct Screen {
    double w = 800, h = 480;
    // A 1600 x 1200 screen gives min(2, 2.5) = 2 and so measures 800 x 600 in panel units.
    double s() const { return std::min(w / 800, h / 480); }
};
// The design size stands in where the stage is missing or reports no size, so s() stays above 0
// and can be divided by.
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
            // stod reads a leading number, so "8.5x" gives 8.5; text without one, or out of range,
            // throws and ends in the fallback.
            k = std::stod(v.asString());
        } catch (const std::exception&) {
            k = fallback;
        }
    }
    // Needed after stod too, which accepts "nan" and "inf"; zero and negative factors also give
    // way to the fallback.
    return std::isfinite(k) && k > 0 ? k : fallback;
}
}  // namespace

const std::shared_ptr<SceneBase>& SceneBase::getInstance() {
    // This makes the object without its layers. registListeners and fillPanel call initComponent
    // themselves while mapVessel is missing.
    static const std::shared_ptr<SceneBase> instance = std::make_shared<SceneBase>();
    return instance;
}

SceneBase::SceneBase() = default;

SceneBase::~SceneBase() {
    // The stage and the map may outlive the scene, so the stage listeners and the map's raw back
    // pointer go first.
    followStage(false, false);
    if (curMap) curMap->scene = nullptr;
}

// Can run again on a scene already built: what an earlier run left is detached and the layers are
// made anew.
void SceneBase::initComponent(const std::optional<std::string>& name) {
    MyDialog::initComponent(name);
    // A panel takes presses itself by default; the map, its buildings and the gesture need them.
    setMouseChildren(true);
    // Has to come before the layers are replaced, since it takes the listeners off the old
    // dragSprite and the gesture off the old mapVessel.
    distroyListeners();
    if (bgVessel && bgVessel->parent()) bgVessel->parent()->removeChild(bgVessel.get());
    for (auto* layer : {&mapVessel, &iconLayout, &resIconLayout, &dragSprite, &screenEffectLayer})
        if (*layer && (*layer)->parent()) (*layer)->parent()->removeChild(layer->get());
    auto holder = std::make_shared<Sprite>();
    bgVessel = osvan::core::components::Component::create<osvan::core::components::Box>();
    background_ = std::make_unique<SceneBackground>(bgVessel);
    // The sea picture turns the system-message feed on.
    background_->setSeaShown([this] { openSystemMessage(); });
    mapVessel = std::make_shared<Sprite>();
    mapVessel->setName("mapVessel");
    dragSprite = std::make_shared<Sprite>();
    // Only the layer itself is shut to the mouse. Its children stay open, so the building being
    // dragged can be pressed; iconLayout and screenEffectLayer shut out their children as well.
    dragSprite->setMouseEnabled(false);
    iconLayout = std::make_shared<Sprite>();
    iconLayout->setMouseEnabled(false);
    iconLayout->setMouseChildren(false);
    resIconLayout = std::make_shared<Sprite>();
    resIconLayout->setMouseEnabled(false);
    screenEffectLayer = std::make_shared<Sprite>();
    screenEffectLayer->setMouseEnabled(false);
    screenEffectLayer->setMouseChildren(false);
    // The order of adding is the order of drawing: sea, map, then the effects above both. The icon
    // and drag layers follow in fillPanel, once there is a map for them to lie on.
    holder->addChild(bgVessel);
    holder->addChild(mapVessel);
    addChild(holder);
    addChild(screenEffectLayer);
}

void SceneBase::registListeners() {
    if (!mapVessel) initComponent();
    // With touch, one gesture object is made and kept, and enableGesture switches it on later;
    // without touch, a press on the scene pans by mouse.
    if (touchSupported()) {
        if (!gesture) {
            gesture =
                std::make_shared<touch::manipulators::MultiDragScaleRotate>(true, false, true, false, false);
            // The wheel zooms by the scene's own steps (setChangeScale), never by the gesture's.
            gesture->isWheelScaleable = false;
            gesture->checkBoundFunction = [this](platform::display::DisplayObject&,
                                                 const std::vector<double>& changes) {
                boundChanged(changes);
            };
        }
    } else {
        addEventListener(MouseEvent::MOUSE_DOWN, this, &SceneBase::onPanDown);
    }
    // A press on the dragged building drags it, not the map.
    dragSprite->addEventListener(MouseEvent::MOUSE_DOWN, this, &SceneBase::onDragDown);
    dragSprite->addEventListener(TouchEvent::TOUCH_BEGIN, this, &SceneBase::onDragTouch);
}

void SceneBase::distroyListeners() {
    followStage(false, false);
    removeEventListener(MouseEvent::MOUSE_DOWN, this, &SceneBase::onPanDown);
    if (dragSprite) dragSprite->removeListenersOf(this);
    // Only the gesture's hold on the vessel is dropped; the gesture object is kept for the next
    // registration.
    if (gestureOn_ && mapVessel)
        touch::OSMultiTouch::getInstance().disableObjectGesture(mapVessel.get(), gesture);
    gestureOn_ = false;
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
    // Without a first row an empty object stands in, and factor then yields its defaults.
    const Value row = mapObjs.isArray() && mapObjs.size() > 0 ? mapObjs[0] : Value::object();
    curMap = map::MapBase::fromMapRow(row);
    // The back pointer, the layers and the scale function are in place before dataInit, which may
    // already use them. The layers belong to the scene and are handed to each new map in turn.
    curMap->scene = this;
    curMap->setName("curMap");
    curMap->iconLayout = iconLayout;
    curMap->resIconLayout = resIconLayout;
    curMap->dragLayer = dragSprite;
    curMap->mapScale = [this] { return getMapScale(); };
    // Missing or unreadable rows keep the defaults, never a NaN scale. Set before the island
    // picture, which may already be in place within dataInit.
    ScaleInitStageMapVes = factor(row, "scaleInitMapVes", 8);
    ScaleMaxStageMapVes = factor(row, "scaleMaxMapVes", 16);
    // The smallest factor is fixed and does not come from the row.
    ScaleMinStageMapVes = 2;
    // The layers are added again after each new map so that they lie above it, with the dragged
    // building on top.
    mapVessel->addChild(curMap);
    mapVessel->addChild(iconLayout);
    mapVessel->addChild(resIconLayout);
    mapVessel->addChild(dragSprite);
    curMap->dataInit(row, std::move(map));
    const auto& effects = me::view::panel::scene::UIScreenEffectView::getInstance();
    effects->initCard();
    screenEffectLayer->addChild(effects);
    const auto& strip = me::view::panel::message::UIPanelSystemMsg::getInstance();
    strip->initShow();
    screenEffectLayer->addChild(strip);
    // Comes last, because the picture's arrival turns on the message feed, whose strip is prepared
    // just above.
    background_->loadSeaPicture();
}

// Returns k times the scale at which the whole island fits the screen, divided by S because the
// panel is itself scaled by that. A 4000 x 2400 island on a 1600 x 1200 screen fits at min(0.4,
// 0.5) = 0.4; with S = 2, k = 8 gives 1.6.
double SceneBase::getMapVesScaleByStage(double k) const {
    const auto island = curMap ? curMap->islandRect() : platform::display::Rectangle{};
    const Screen sc = screen();
    // Before the island has a size the scale is a neutral 1, which also avoids a division by zero.
    if (!(island.width > 0 && island.height > 0)) return 1;
    const double s = k * std::min(sc.w / island.width, sc.h / island.height) / sc.s();
    return std::isfinite(s) && s > 0 ? s : 1;
}

// Needs the island's rectangle. The scale is set before the position, as centring multiplies by
// the current scale, and the gesture comes last because it copies the limits worked out here.
void SceneBase::afterAddIslands() {
    if (!curMap || !mapVessel) return;
    mapVesInitScale = getMapVesScaleByStage(ScaleInitStageMapVes);
    maxScale_ = getMapVesScaleByStage(ScaleMaxStageMapVes);
    // A row whose largest factor lies below the smallest one zooms nowhere rather than backwards.
    minScale_ = std::min(getMapVesScaleByStage(ScaleMinStageMapVes), maxScale_);
    curMap->mapVesInitScale = mapVesInitScale;
    mapVessel->setScaleX(mapVesInitScale);
    mapVessel->setScaleY(mapVesInitScale);
    initMapVesPos();
    // The buildings may have come before the picture.
    centreOnBuildings();
    updateWhenMapChanged();
    enableGesture();
}

// The fixed start point frames the original island picture only: each island opens on its
// hatchery (the own island's) or its first building instead.
void SceneBase::centreOnBuildings() {
    // Without buildings the view stays where initMapVesPos put it.
    if (buildingArr().empty()) return;
    const auto& first = hatchBuilding ? *hatchBuilding : *buildingArr().front();
    centerMapVesByBuildLayerPoint({first.x(), first.y()});
}

// Needs a map from fillPanel and does nothing before that. The picture is changed before the
// buildings are filled in.
void SceneBase::fillBuilds(const std::shared_ptr<me::model::vo::map::DragMap>& map, bool isReloadBg,
                           bool isDealGrid, bool initUserOrVisitor) {
    if (!curMap || !map) return;
    if (isReloadBg) curMap->reloadBg(map);
    curMap->fillBuildings(*map, isDealGrid, initUserOrVisitor);
    // Back home from a visit: the feed that the clearing closed comes on again.
    if (isReloadBg && initUserOrVisitor) openSystemMessage();
    // Also called by afterAddIslands, so the view ends centred whichever comes first, the picture
    // or the buildings.
    centreOnBuildings();
    // The own islands are in: the tutorial prepared at login starts.
    if (initUserOrVisitor && !me::view::panel::novice::UINovice::isOpenNovice &&
        me::view::panel::novice::UINovice::getInstance()->prepared())
        me::view::panel::novice::UINovice::getInstance()->init2();
}

void SceneBase::clearMap(bool isClearGrid) {
    App::log().info(this, "clearMap");
    // Goes before removeMap because it writes the earlier states back into the candidates, which
    // are held by raw pointer.
    clearLiansuo();
    if (curMap) curMap->removeMap(isClearGrid);
    clearSlotsOf(nullptr);
    if (mapVessel) {
        // The start scale is known only after afterAddIslands; a clearing before that uses 1.
        mapVessel->setScaleX(mapVesInitScale > 0 ? mapVesInitScale : 1);
        mapVessel->setScaleY(mapVesInitScale > 0 ? mapVesInitScale : 1);
        initMapVesPos();
    }
    closeSystemMessage();
    closeScreenEFfect();
}

void SceneBase::initMapVisit() {
    if (curMap) curMap->initShadowsArr();
}

const SceneBase::Buildings& SceneBase::buildingArr() const {
    // An empty list stands in for a missing map, so callers can loop without a test. Otherwise the
    // reference is to the map's own list and must not be kept beyond that map.
    static const Buildings none;
    return curMap ? curMap->buildingArr() : none;
}

SceneBase::Building* SceneBase::getGameMapItemByItemIndex(const std::string& index) const {
    // A linear search by the record's index that skips views without a record. The pointer
    // returned does not own the building.
    for (const auto& b : buildingArr())
        if (b->itemBuild() && b->itemBuild()->index == index) return b.get();
    return nullptr;
}

std::shared_ptr<SceneBase::Building> SceneBase::sharedOf(const Building* building) const {
    if (!building) return nullptr;
    // Shares ownership with the pointer that already holds the building; on an object no
    // shared_ptr owns, shared_from_this throws.
    return std::static_pointer_cast<Building>(const_cast<Building*>(building)->shared_from_this());
}

std::int32_t SceneBase::getPetMaxLvl() const {
    constexpr std::int32_t kBaseCap = 11;
    const Building* altar = totemBuilding;
    // The altar counts only with a valid record and in state 0. Its level can raise the cap but
    // not lower it: 20 gives 20, while 9 still gives 11.
    if (!altar || !altar->itemBuild() || !altar->itemBuild()->isVaild() || altar->state != 0) return kBaseCap;
    return std::max(kBaseCap, altar->itemBuild()->petMaxLvl());
}

std::vector<SceneBase::Building*> SceneBase::getfarmBuildArr() const {
    std::vector<Building*> out;
    for (const auto& b : buildingArr())
        if (auto* farm = dynamic_cast<me::model::vo::map::FarmBuilding*>(b.get())) out.push_back(farm);
    return out;
}

void SceneBase::dragonCurCoin(const me::model::vo::PetVo& pet) {
    // A pet whose habitat is not among the buildings is passed over.
    if (auto* habitat = getGameMapItemByItemIndex(pet.habitatId)) habitat->dragonCurCoin();
}

void SceneBase::setHatFullOrNot(bool flag) {
    if (const auto& map = me::model::proxy::UserProxy::getInstance().map) map->isEggFull = flag;
}

namespace {
me::model::vo::map::MarketBuilding* marketOf(SceneBase::Building* slot) {
    // The cast gives null for an empty slot as well as for a building of another type, so callers
    // need one test; the state and remaining time then read as 0.
    return dynamic_cast<me::model::vo::map::MarketBuilding*>(slot);
}
}  // namespace

std::int32_t SceneBase::getMarketState() const {
    const auto* market = marketOf(marketBuilding);
    return market ? market->getMarketState() : 0;
}

std::int32_t SceneBase::getMarketRemTime() const {
    const auto* market = marketOf(marketBuilding);
    return market ? market->getMarketRemTime() : 0;
}

void SceneBase::setMarkettype(const std::string& type) {
    if (auto* market = marketOf(marketBuilding)) market->startCollect(type);
}

std::string SceneBase::getMarkettype() const {
    return marketBuilding && marketBuilding->itemBuild() ? marketBuilding->itemBuild()->markettype
                                                         : std::string();
}

void SceneBase::marketCollect(std::int32_t amount) {
    if (auto* market = marketOf(marketBuilding)) market->collect(amount);
}

double SceneBase::getMapScale() const {
    // One axis is enough, since the scene sets both alike.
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
    // Screen centre minus the scaled point. On a 1600 x 1200 screen the centre is (400, 300); the
    // point (500, 200) at scale 1.6 puts the vessel at (-400, -20).
    mapVessel->setX(sc.w / (2 * sc.s()) - p.x * s);
    mapVessel->setY(sc.h / (2 * sc.s()) - p.y * s);
}

void SceneBase::setChangeScale(int num) {
    // 2 zooms in and 1 zooms out; other values are ignored.
    if (!curMap || !mapVessel || (num != 1 && num != 2)) return;
    const Screen sc = screen();
    const double cx = sc.w / (2 * sc.s()), cy = sc.h / (2 * sc.s());
    const double s = getMapScale();
    // The map point under the screen centre, taken at the old scale. Placing it there again at the
    // new scale makes the zoom work about the centre instead of the vessel's origin.
    const Point centre{(cx - mapVessel->x()) / s, (cy - mapVessel->y()) / s};
    double next = s;
    if (num == 2) {
        // Capped: steps in end on the largest scale, never past it.
        if (s < maxScale_) next = std::min(s + IntervalScaleMapVes, maxScale_);
    } else {
        next = std::max(s - IntervalScaleMapVes, minScale_);
    }
    mapVessel->setScaleX(next);
    mapVessel->setScaleY(next);
    std::ostringstream line;
    line << "缩放比：" << mapVessel->scaleX() << " " << mapVessel->scaleY();
    App::log().info(this, line.str());
    mapVessel->setX(cx - centre.x * next);
    mapVessel->setY(cy - centre.y * next);
    // The bound check needs the new scale and position; the icons follow once the scale is final.
    checkMapVesBound();
    rescaleIconsIfChanged();
}

void SceneBase::checkMapVesBound() {
    if (!curMap || !mapVessel) return;
    const Screen sc = screen();
    const double cx = sc.w / (2 * sc.s()), cy = sc.h / (2 * sc.s());
    const double s = getMapScale();
    const auto r = curMap->islandRect();
    double x = mapVessel->x(), y = mapVessel->y();
    // Keeps the screen centre within the island's rectangle: (cx - x) / s must lie between r.x and
    // r.x + r.width, solved here for x. With cx = 400, r.x = 0, a width of 1000 and s = 1.6, x may
    // run from -1200 to 400.
    const double leastX = cx - (r.x + r.width) * s, mostX = cx - r.x * s;
    const double leastY = cy - (r.y + r.height) * s, mostY = cy - r.y * s;
    if (x < leastX) x = leastX;
    if (y < leastY) y = leastY;
    if (x > mostX) x = mostX;
    if (y > mostY) y = mostY;
    // The island is drawn as a diamond on a transparent picture: a centre in the picture's empty
    // corners would show only sea. It is drawn back along the line to the picture's middle, to
    // the last point where the island lies (nothing changes when the middle is empty as well).
    const Point centre{(cx - x) / s, (cy - y) / s}, middle{r.x + r.width / 2, r.y + r.height / 2};
    if (s > 0 && !curMap->islandDrawnAt(centre) && curMap->islandDrawnAt(middle)) {
        // A search by halving: sea marks a fraction where nothing is drawn, land one where the
        // island is. Twenty rounds narrow the gap to less than a millionth of the way.
        double sea = 0, land = 1;  // fractions of the way from the centre to the middle
        for (int i = 0; i < 20; ++i) {
            const double t = (sea + land) / 2;
            const Point p{centre.x + (middle.x - centre.x) * t, centre.y + (middle.y - centre.y) * t};
            (curMap->islandDrawnAt(p) ? land : sea) = t;
        }
        // Uses the land end of the gap, so the new centre is a point that was found to be drawn.
        x = cx - (centre.x + (middle.x - centre.x) * land) * s;
        y = cy - (centre.y + (middle.y - centre.y) * land) * s;
    }
    // Written only on a change, so a view within its bounds is left untouched.
    if (x != mapVessel->x()) mapVessel->setX(x);
    if (y != mapVessel->y()) mapVessel->setY(y);
}

void SceneBase::enableGesture() {
    if (!gesture || !mapVessel || !touchSupported()) return;
    // No gesture while the tutorial's num is above 0.
    if (me::view::panel::novice::UINovice::num > 0) return;
    // Copied on each call, since another map can bring other limits.
    gesture->minScale = minScale_;
    gesture->maxScale = maxScale_;
    touch::OSMultiTouch::getInstance().enableGesture(*mapVessel, gesture, nullptr, false);
    gestureOn_ = true;
}

void SceneBase::boundChanged(const std::vector<double>& changes) {
    checkMapVesBound();
    // The third entry is taken as the change of scale. A plain move needs the bound check but no
    // new icon sizes.
    if (changes.size() > 2 && changes[2] != 0) rescaleIconsIfChanged();
}

void SceneBase::rescaleIconsIfChanged() {
    // A zoom stopped by its limit leaves the scale equal, and the walk over the buildings is
    // saved.
    if (getMapScale() != iconScale_) updateWhenMapChanged();
}

// Icons get the start scale divided by the current one, so that they keep their size on screen:
// with a start of 1.6 and a zoom to 3.2 the factor is 0.5, and 3.2 x 0.5 is 1.6 again. While
// either scale is unknown, the collect icons are left alone and the sneak icons get no factor.
void SceneBase::updateWhenMapChanged() {
    const double s = getMapScale();
    iconScale_ = s;
    const bool known = mapVesInitScale > 0 && s > 0;
    for (const auto& b : buildingArr()) {
        if (b->isCanCollect() && known) b->updateResIcon(mapVesInitScale / s);
        b->updateSneakResIcon(known ? std::optional<double>(mapVesInitScale / s) : std::nullopt);
    }
}

// Snaps the dragged building to the grid. The point goes from vessel to map coordinates, is turned
// into a cell, and that cell's own point comes back into vessel coordinates.
void SceneBase::updateDragSpritePosition(Point p) {
    if (!curMap || !mapVessel || !dragSprite) return;
    const auto& grid = *curMap->gridWorld();
    const Point local = curMap->globalToLocal(mapVessel->localToGlobal(p));
    const auto cell = grid.getGridPointByStage(local.x, local.y);
    const Point ref =
        mapVessel->globalToLocal(curMap->localToGlobal(grid.getStagePointByGrid(cell.x, cell.y)));
    const Screen sc = screen();
    // The screen's corners in vessel coordinates, so that they can be compared with ref at the
    // present zoom and position.
    const Point a = mapVessel->globalToLocal({0, 0}), b = mapVessel->globalToLocal({sc.w, sc.h});
    // A cell whose point lies off the screen leaves the building where it was.
    if (ref.x < std::min(a.x, b.x) || ref.x > std::max(a.x, b.x) || ref.y < std::min(a.y, b.y) ||
        ref.y > std::max(a.y, b.y))
        return;
    dragSprite->setX(ref.x);
    dragSprite->setY(ref.y);
    // Called after the move, so that the map judges the new place and not the old one.
    curMap->updateBuildMoveState();
}

void SceneBase::updateEffectPosition() {
    if (background_) background_->updateEffectPosition();
}

void SceneBase::showScreenEffect() {
    if (background_) background_->showScreenEffect();
}

void SceneBase::closeScreenEFfect() {
    if (background_) background_->closeScreenEFfect();
}

void SceneBase::openEffect() {
    if (background_) background_->openEffect();
}

void SceneBase::followStage(bool on, bool pan) {
    // The earlier pair of listeners is always dropped first, so a pan and a drag cannot follow the
    // pointer together. The stage is remembered weakly from the time of listening, because stage()
    // may no longer return it once the scene has been taken off.
    if (auto st = followStage_.lock()) st->removeListenersOf(this);
    followStage_.reset();
    auto* st = stage();
    if (!on || !st) return;
    followStage_ = st->weak_from_this();
    if (pan) {
        st->addEventListener(MouseEvent::MOUSE_MOVE, this, &SceneBase::onPanMove);
        st->addEventListener(MouseEvent::MOUSE_UP, this, &SceneBase::onPanUp);
    } else {
        st->addEventListener(MouseEvent::MOUSE_MOVE, this, &SceneBase::onDragMove);
        st->addEventListener(MouseEvent::MOUSE_UP, this, &SceneBase::onDragUp);
    }
}

// Mouse panning, where the platform takes no touches.
void SceneBase::onPanDown(MouseEvent& e) {
    if (!mapVessel || !mapVessel->parent()) return;
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    // A player with completed_tutorial above 0 cannot pan.
    if (user && user->completed_tutorial > 0) return;
    ultimatePause();
    const Point p = mapVessel->parent()->globalToLocal({e.stageX, e.stageY});
    // The distance from the vessel's origin to the press, without which the map would jump to the
    // pointer. A press at 500 with the vessel at -400 stores 900; moving to 520 then gives -380.
    panOffset_ = {p.x - mapVessel->x(), p.y - mapVessel->y()};
    followStage(true, true);
}

void SceneBase::onPanMove(MouseEvent& e) {
    if (!mapVessel || !mapVessel->parent()) return;
    const Point p = mapVessel->parent()->globalToLocal({e.stageX, e.stageY});
    mapVessel->setX(p.x - panOffset_.x);
    mapVessel->setY(p.y - panOffset_.y);
    // Every frame is drawn anew here, so no early redraw is needed.
    checkMapVesBound();
}

void SceneBase::onPanUp(MouseEvent& e) {
    followStage(false, true);
    // Undoes the pause made in onPanDown, unless holdPets still keeps the pets still.
    ultimatePlayDragon();
    e.stopPropagation();
}

void SceneBase::onDragDown(MouseEvent& e) {
    // Stopped before the tests below, so the press does not go on to onPanDown and pan the map as
    // well.
    e.stopPropagation();
    if (!dragSprite || !dragSprite->parent()) return;
    const Point p = dragSprite->parent()->globalToLocal({e.stageX, e.stageY});
    dragOffset_ = {p.x - dragSprite->x(), p.y - dragSprite->y()};
    followStage(true, false);
}

void SceneBase::onDragTouch(TouchEvent& e) {
    // dragSprite lies inside mapVessel, whose gesture would otherwise take this touch as a move of
    // the map.
    e.stopPropagation();
}

void SceneBase::onDragMove(MouseEvent& e) {
    if (!dragSprite || !dragSprite->parent()) return;
    // Works in the parent's coordinates, as onDragDown did when it stored the offset; the snapping
    // is left to updateDragSpritePosition.
    const Point p = dragSprite->parent()->globalToLocal({e.stageX, e.stageY});
    updateDragSpritePosition({p.x - dragOffset_.x, p.y - dragOffset_.y});
}

void SceneBase::onDragUp(MouseEvent&) {
    // Only ends the following. The building stays at its last cell and nothing is placed here.
    followStage(false, false);
}

void SceneBase::setnowState(std::int32_t v) {
    if (curMap) curMap->operatingState = v;
}

void SceneBase::ultimatePause() {
    // The flag makes repeated calls harmless and passes only real changes on to the map.
    if (!petsRunning_) return;
    petsRunning_ = false;
    if (curMap) curMap->pauseDragon();
}

void SceneBase::ultimatePlayDragon() {
    // Refused while a holder remains, so the end of a pan does not set pets moving that a holdPets
    // call has stopped.
    if (petsRunning_ || petHolders_ > 0) return;
    petsRunning_ = true;
    if (curMap) curMap->playDragon();
}

void SceneBase::holdPets() {
    // Holds are counted: after two holds, one release leaves the pets paused and the second starts
    // them.
    ++petHolders_;
    ultimatePause();
}

void SceneBase::releasePets() {
    // A release without a hold leaves the count at 0, so it cannot cancel a later hold.
    if (petHolders_ > 0) --petHolders_;
    ultimatePlayDragon();
}

// The system message strip's feed: on once the sea is shown, off while the map is cleared.
void SceneBase::closeSystemMessage() {
    systemMessageOn_ = false;
    App::log().debug(this, "closeSystemMessage");
    me::model::proxy::SysMessageProxy::getInstance().setIsOpenPushSystemMsg(false);
    me::view::panel::message::UIPanelSystemMsg::getInstance()->closePanel();
}

void SceneBase::openSystemMessage() {
    systemMessageOn_ = true;
    App::log().debug(this, "openSystemMessage");
    me::model::proxy::SysMessageProxy::getInstance().setIsOpenPushSystemMsg(true);
}

// Returns the slot's address, so the caller can set it as well as read it, and null for an unknown
// name. liansuoSelect cannot be reached this way.
SceneBase::Building** SceneBase::slotByName(const std::string& name) {
    // Known lengths: most names are told apart by their length alone, without reading them.
    static const std::pair<std::string_view, Building * SceneBase::*> slots[] = {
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
    const std::string_view wanted(name);
    for (const auto& [n, member] : slots)
        if (wanted == n) return &(this->*member);
    return nullptr;
}

// Both clearing methods go by this list. A slot left out would go on pointing at a building that
// has been removed.
SceneBase::Slots SceneBase::slots() {
    return {&hatchBuilding,      &mateBuilding,           &marketBuilding,    &pubBuilding,
            &totemBuilding,      &petBookBuilding,        &petParkBuilding,   &strengthenBuilding,
            &awakeTowerBuilding, &blastfurnaceBuilding,   &lotuspondBuilding, &mateTreeBuilding,
            &platationBuilding,  &bloodSacrificeBuilding, &liansuoSelect};
}

// A null view empties all the slots but leaves the chain candidates to clearLiansuo.
void SceneBase::clearSlotsOf(const Building* view) {
    for (Building** slot : slots())
        if (!view || *slot == view) *slot = nullptr;
    if (view) std::erase_if(liansuo_, [view](const LiansuoCandidate& c) { return c.building == view; });
}

void SceneBase::clearSlotsOf(const Buildings& views) {
    // Only the slots naming a building are looked at for each view: an island fills a few.
    Slots named{};
    std::size_t n = 0;
    for (Building** slot : slots())
        if (*slot) named[n++] = slot;
    if (n == 0 && liansuo_.empty()) return;
    for (const auto& view : views) {
        // No early exit after a match, since one building may sit in two slots, for example its
        // own and liansuoSelect.
        for (std::size_t i = 0; i < n; ++i)
            if (*named[i] == view.get()) *named[i] = nullptr;
        if (!liansuo_.empty())
            std::erase_if(liansuo_, [&view](const LiansuoCandidate& c) { return c.building == view.get(); });
    }
}

void SceneBase::buildingLiansuo(const std::vector<Building*>& candidates,
                                const std::vector<std::string>& group) {
    // Restores the states of an earlier chain mode first; a candidate still at 14 would otherwise
    // record 14 as its previous state.
    clearLiansuo();
    // Sent with the chain request, so that a chain already made is extended, not started anew.
    arrLiansuoMy = Value::array();
    // A group of one is not yet a chain and leaves the array empty.
    if (group.size() > 1)
        for (const auto& index : group)
            arrLiansuoMy.asArray().push_back(Value(index));
    for (Building* b : candidates) {
        if (!b) continue;
        // The state is saved before the next line overwrites it with 14, which marks a candidate.
        liansuo_.push_back({b, b->state});
        b->state = 14;
    }
}

void SceneBase::liansuoBuildInitData() {
    if (!curMap) return;
    for (const auto& b : curMap->buildingArr())
        if (b) b->initLiansuoEffect();
}

void SceneBase::checkDragonState(Building& building, const std::shared_ptr<me::model::vo::PetVo>& pet) {
    building.lvUpDragon(pet);
}

void SceneBase::onSetHabitPetViewNumChanged() {
    if (curMap) curMap->onSetHabitPetViewNumChanged();
}

void SceneBase::endLiansuoCallback() {
    // Done before the report, so the receiver already sees the restored states.
    clearLiansuo();
    report(EventScene::build_liansuo_end);
}

// Each candidate gets back the state it had before chain mode, not a blanket idle.
void SceneBase::clearLiansuo() {
    for (const auto& c : liansuo_) {
        // Only a building still at 14 is reset; one whose state changed during chain mode keeps
        // the newer state.
        if (c.building->state == 14) c.building->state = c.previousState;
        c.building->setSelectState(false);
    }
    liansuo_.clear();
    liansuoSelect = nullptr;
}

void SceneBase::report(const std::string& name, SceneBody body) {
    // Without a callback set, the report is dropped.
    if (sceneCallback) sceneCallback(name, body);
}

void SceneBase::buildingClicked(Building& building) {
    SceneBody body;
    // The shared pointer keeps the building alive for as long as the receiver holds the body.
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

namespace me::view::scene {

// Type 1 buys the building and type 2 takes it out of the depot; other types do nothing.
void SceneBase::putBuildToMap(const std::shared_ptr<me::model::vo::map::ItemBuild>& record,
                              std::int32_t type) {
    if (!curMap || !record) return;
    if (type == 1)
        curMap->buyBuilding(record);
    else if (type == 2)
        curMap->depotBuilding(record);
}

void SceneBase::startBuildDragCallback() {
    report(EventScene::build_drag_start);
}

void SceneBase::endBuildDragCallback() {
    report(EventScene::build_drag_end);
}

void SceneBase::moveBuild(const std::shared_ptr<Building>& view) {
    SceneBody body;
    body.buildings.push_back(view);
    report(EventScene::move_build, std::move(body));
}

void SceneBase::buyBuild(const std::shared_ptr<Building>& view, std::int32_t state) {
    SceneBody body;
    body.buildings.push_back(view);
    // The state travels as the only entry of an array, since body.values is a general list.
    body.values = Value::array({Value(state)});
    report(EventScene::buy_build, std::move(body));
}

std::int32_t SceneBase::ifBuidingState(const me::model::vo::PetVo& pet) const {
    // Without a map the answer is 1.
    return curMap ? curMap->ifBuidingState(pet) : 1;
}

bool SceneBase::addDagon(const std::shared_ptr<me::model::vo::PetVo>& pet) {
    // False without a map too, in which case the pet is not looked at.
    return curMap && curMap->prepareAddDragon(pet);
}

bool SceneBase::putAdultDragonFromStore(const std::shared_ptr<me::model::vo::PetVo>& pet) {
    return curMap && curMap->preparePutAdultDragonFromStore(pet);
}

namespace {
// Views keep the order of the call, which matters to moveDragonToHabit: the old habitat comes
// first, the new one second.
SceneBody petBody(std::initializer_list<std::shared_ptr<SceneBase::Building>> views,
                  const std::shared_ptr<me::model::vo::PetVo>& pet) {
    SceneBody body;
    body.buildings.assign(views.begin(), views.end());
    body.pets.push_back(pet);
    return body;
}
}  // namespace

void SceneBase::moveEggToHabit(const std::shared_ptr<Building>& view,
                               const std::shared_ptr<me::model::vo::PetVo>& pet) {
    report(EventScene::put_egg_to_habit, petBody({view}, pet));
}

void SceneBase::putAdultDragonToHabit(const std::shared_ptr<Building>& view,
                                      const std::shared_ptr<me::model::vo::PetVo>& pet) {
    report(EventScene::put_storeAdultDragon_to_habit, petBody({view}, pet));
}

void SceneBase::moveDragonToHabit(const std::shared_ptr<Building>& from, const std::shared_ptr<Building>& to,
                                  const std::shared_ptr<me::model::vo::PetVo>& pet) {
    report(EventScene::put_dragon_to_habit, petBody({from, to}, pet));
}

void SceneBase::startPutDragon() {
    report(EventScene::put_dragon_start);
}

void SceneBase::endPutDragon() {
    report(EventScene::put_dragon_end);
}

void SceneBase::initBuildingDragon() {
    if (!curMap) return;
    // The buildings are initialised before the pets.
    curMap->initBuild();
    curMap->initDragon();
}

void SceneBase::openBuyShandow(const std::shared_ptr<me::model::vo::map::Model_Mapshado>& parcel) {
    SceneBody body;
    // The parcel has a list of its own in the body, so body.buildings stays empty for this name.
    body.parcels.push_back(parcel);
    report(EventScene::click_open_shandow, std::move(body));
}

void SceneBase::openNextIsLand(std::int32_t island) {
    SceneBody body;
    body.values = Value::array({Value(island)});
    report(EventScene::autoOpenNextIsLand, std::move(body));
}

void SceneBase::openNewIsland(const std::shared_ptr<me::model::vo::map::Model_Mapshado>& parcel,
                              std::int32_t islandCount) {
    if (curMap) curMap->buyIsland(parcel, islandCount);
}

// A building bought or a pet new to the island moves the homeland score.
void SceneBase::homePointByBuild(const me::model::vo::map::ItemBuild& record) {
    // A purchase the server refuses takes the share back (the scene command's undo).
    me::model::proxy::HomeProxy::getInstance().ChangeHomePointByBuild(record);
}

void SceneBase::homePointByPet(const me::model::vo::PetVo& pet) {
    // Passed straight on; the scene keeps no score itself.
    me::model::proxy::HomeProxy::getInstance().ChangeHomePointByPetCategory(pet);
}

}  // namespace me::view::scene
