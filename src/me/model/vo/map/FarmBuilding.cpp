/*
 * Runs a farm's crop from planting to harvest on top of the common building view. The state drives
 * it: 0 is idle, 3 under construction, 4 growing and 6 ripe. farmCrop() plants and writes the crop
 * to the record, growTick() counts down to ripe(), and chargeFood() pays out and returns the farm
 * to idle; runBuild() picks up a crop already in the record. The crop pictures and the quick-plant
 * sign follow the state, so the state has to be set before they are refreshed.
 */
#include "me/model/vo/map/FarmBuilding.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/InteractProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/map/FarmPlant.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/module/map/effect/IconBob.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/scene/EventScene.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/map/MapBase.h"
#include "me/view/ui/MapState/LoadBoxUI.h"
#include "me/view/ui/MapState/gainChargeIconUI.h"
#include "me/view/ui/MapState/sneakIconUI.h"
#include "me/view/ui/views/BuildGridUI.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/managers/ResContent.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/TweenManager.h"

namespace me::model::vo::map {

using me::model::proxy::UserProxy;
using platform::display::Point;

namespace {
// Where the crop pictures start and how far apart they stand, by farm level.
const Point kStartPos[] = {{198, 138}, {200, 144}, {198, 154}};
// Both tables need an entry for each of the three levels, as layPlantPictures() indexes them with
// 0 to 2.
const Point kPlantTileWh[] = {{68, 28}, {68, 28}, {68, 28}};
auto& tweens() {
    return App::tween().tweens();
}
}  // namespace

// The view's jobs go in ~GameMapItem: none runs while the view is taken apart.
FarmBuilding::~FarmBuilding() = default;

void FarmBuilding::runBuild() {
    // Made once and kept over repeated calls, so the click listener is added once; dispose() drops
    // it and a later run makes a new one.
    if (!_plantIconLayer) {
        _plantIconLayer = std::make_shared<platform::display::Sprite>();
        _plantIconLayer->setMouseChildren(false);
        _plantIconLayer->addEventListener(platform::events::MouseEvent::CLICK, this,
                                          &FarmBuilding::onIconClick);
    }
    // The order from the bottom is building picture, crop pictures, sign. The crop layer goes in
    // first so that the sign's place can be taken from it.
    const int at = abovePicture();
    if (_plantLayer && _plantLayer->parent() != this)
        addChildAt(_plantLayer, std::clamp(at, 0, numChildren()));
    if (_plantIconLayer->parent() != this) {
        // Mostly the first child: the picture joins it when it arrives.
        if (numChildren() == 0) reserveChildren(2);
        const int above =
            _plantLayer && _plantLayer->parent() == this ? getChildIndex(_plantLayer.get()) + 1 : at;
        addChildAt(_plantIconLayer, std::clamp(above, 0, numChildren()));
    }
    const auto& b = *itemBuild_;
    // A planting time that is not finite means no crop; chargeFood() and clearFarmPlanting() write
    // NaN for this.
    if (std::isfinite(b.plantts)) {
        _plantId = b.plantId;
        _plant = me::model::proxy::BuildProxy::getInstance().getFarmPlantById(_plantId);
        if (_plant) {
            // Time left is the crop's time less what has passed since planting: 300 with 100
            // passed leaves 200. A crop that ripened while the player was away gives zero or less
            // and is ripe at once.
            const double left = _plant->time - (serverNow() - b.plantts);
            // Clamped before the cast, as converting a double outside the range of the integer is
            // undefined.
            remainPlantTime = static_cast<std::int32_t>(std::clamp(std::trunc(left), -1e9, 1e9));
            _plantExp = ConfigText::toInt(_plant->exp);
            state = 4;
            showLoadBox();
            if (remainPlantTime <= 0) {
                ripe();
            } else {
                // The tick measures against this end time instead of counting its own calls, so
                // late ticks do not stretch the growth.
                plantEndsAt_ = serverNow() + remainPlantTime;
                App::timer().doLoop(kTickMs, this, &FarmBuilding::growTick);
            }
        }
    }
    GameMapItem::runBuild();
}

namespace {
// The quick-plant sign, a seed bag with a sprout: flattened once, every farm's sign copies it (a
// login fill makes hundreds of farms).
const platform::display::Graphics& plantSign() {
    static const platform::display::Graphics sign = [] {
        platform::display::Graphics g;
        g.beginFill(0xfff4d0);
        g.drawCircle(0, -22, 20);
        g.endFill();
        g.beginFill(0xb07840);
        g.drawRect(-9, -24, 18, 16);
        g.endFill();
        g.beginFill(0x3caa3c);
        g.drawEllipse(-10, -38, 10, 6);
        g.drawEllipse(0, -38, 10, 6);
        g.endFill();
        return g;
    }();
    return sign;
}
}  // namespace

void FarmBuilding::afterLoadBuilding() {
    // The crop pictures are placed relative to the building picture, so a crop taken from the
    // record waits for it here.
    if (_plant) loadPlantPicture();
    if (!_plantIcon) {
        _plantIcon = std::make_shared<platform::display::Sprite>();
        _plantIcon->setMouseEnabled(false);
        // Copied before the sign is on the map: nothing has drawn or measured it yet.
        _plantIcon->graphics() = plantSign();
        // Needs the icon layer, so runBuild() has to come first.
        _plantIconLayer->addChild(_plantIcon);
    }
    resetPlantIcon();
}

void FarmBuilding::growTick() {
    // Rounded up, so 0.4 left still shows 1 and the crop is not ripe early. The tiny subtraction
    // keeps rounding noise just above 2 from showing as 3.
    remainPlantTime =
        static_cast<std::int32_t>(std::clamp(std::ceil(plantEndsAt_ - serverNow() - 1e-6), 0.0, 1e9));
    if (remainPlantTime <= 0) {
        // ripe() sets the state to 6 first; the sign and the picture address are both chosen from
        // it.
        ripe();
        resetPlantIcon();
        loadPlantPicture();
        return;
    }
    if (loderMC && loderMC->timeTXT)
        loderMC->timeTXT->setText(fw::utils::Sutil::turnTimeToChinaStr(remainPlantTime));
}

void FarmBuilding::ripe() {
    remainPlantTime = 0;
    // Clearing the tick here covers every way to ripeness; where no tick was started there is
    // nothing to clear.
    App::timer().clearTimer(this, &FarmBuilding::growTick);
    chargeIcon(IconFood);
    state = 6;
}

void FarmBuilding::farmCrop(const std::shared_ptr<FarmPlant>& plant) {
    if (!plant) return;
    _plant = plant;
    // The record carries the crop (a level-up rebuilds the view from it).
    itemBuild_->plantId = plant->id;
    // The planting time is the start, not the end; runBuild() works out the rest from it and the
    // crop's own time.
    itemBuild_->plantts = serverNow();
    // Kept apart from the crop, because the harvest drops the crop before the experience is shown.
    _plantExp = ConfigText::toInt(plant->exp);
    remainPlantTime = plant->time;
    state = 4;
    // The price is charged as a negative amount of "g".
    chargeResources(-ConfigText::toInt(plant->gold), "g");
    // An instant crop is ripe at once: it has no construction experience to hand over.
    if (remainPlantTime <= 0) {
        ripe();
        resetPlantIcon();
        loadPlantPicture();
        return;
    }
    loadPlantPicture();
    showLoadBox();
    resetPlantIcon();
    plantEndsAt_ = serverNow() + remainPlantTime;
    App::timer().doLoop(kTickMs, this, &FarmBuilding::growTick);
}

// Only building and growing have time left; an idle or ripe farm answers 0.
std::int32_t FarmBuilding::getRemainingTime() const {
    if (state == 3) return remainBuildTime;
    if (state == 4) return remainPlantTime;
    return 0;
}

void FarmBuilding::accelerate() {
    if (state == 3) {
        GameMapItem::accelerate();
    } else if (state == 4) {
        // The crop is not finished here: the end moves to one unit from now and the running tick
        // ripens it in the usual way.
        remainPlantTime = 1;
        plantEndsAt_ = serverNow() + 1;
        if (me::view::panel::novice::UINovice::num == me::view::panel::novice::UINovice::speedFood2)
            growTick();
    }
}

void FarmBuilding::chargeFood(std::int32_t amount) {
    // Dropping the token makes a picture still loading arrive to nobody; otherwise it would be
    // laid on the empty field.
    pictureToken_.reset();
    _nowPlantPicUrl.clear();
    if (_plantLayer) _plantLayer->removeChildren();
    // A reply's zero is zero; only a reply without the amount pays the crop's yield.
    if (amount < 0) amount = _plant ? ConfigText::toInt(_plant->food) : 0;
    state = 0;
    _plant.reset();
    // Clears the crop in the record too, or the next rebuild would bring it back.
    itemBuild_->plantts = std::nan("");
    App::timer().clearTimer(this, &FarmBuilding::growTick);
    // The experience is the player's with the harvest; it only flies a second after the food.
    if (_plantExp != 0)
        if (auto* s = scene()) s->changeUserInfo("x", _plantExp);
    // The callback starts a job of 500 ms that acts on its second call, which puts the experience
    // 1000 ms after it.
    chargeLoderResources(amount, "f", [this] {
        expTicks_ = 0;
        App::timer().doLoop(500, this, &FarmBuilding::expTick);
    });
}

void FarmBuilding::expTick() {
    if (++expTicks_ < 2) return;
    App::timer().clearTimer(this, &FarmBuilding::expTick);
    // Display only: the user's total was already raised in chargeFood().
    if (_plantExp != 0) showCharge(_plantExp, "x");
    if (loderMC) loderMC->setVisible(false);
    // The state is 0 since the harvest, but the sign is brought back only now, after the food and
    // experience have been shown.
    resetPlantIcon();
}

// Empties the field without paying food or experience, and hides the overlays at once instead of
// after an animation.
void FarmBuilding::clearFarmPlanting() {
    pictureToken_.reset();
    _nowPlantPicUrl.clear();
    if (_plantLayer) _plantLayer->removeChildren();
    App::timer().clearTimer(this, &FarmBuilding::growTick);
    state = 0;
    _plant.reset();
    itemBuild_->plantts = std::nan("");
    if (chargeMc) chargeMc->setVisible(false);
    if (loderMC) loderMC->setVisible(false);
    if (sneakMc) sneakMc->setVisible(false);
}

void FarmBuilding::loadPlantPicture() {
    if (!_plant) return;
    // The ripe crop has its own picture, so this is called again when the state turns to 6.
    const std::string url = state == 6 ? _plant->upperPicUrl() : _plant->picUrl();
    // The previous load is only forgotten: another farm may be waiting for the same picture.
    _nowPlantPicUrl = url;
    auto token = std::make_shared<int>(0);
    // Replacing the member releases the former token, so the answer to an earlier load finds its
    // weak pointer expired. The token also ends with the view.
    pictureToken_ = token;
    const std::weak_ptr<int> alive = token;
    auto* self = this;
    App::buildLoader().loadBMD(
        url, osvan::core::handlers::Handler::make([alive, self, url](const auto& args) {
            // The token is tested before self is touched, as self is a plain pointer and may be
            // gone by then.
            if (alive.expired() || self->_nowPlantPicUrl != url) return;
            const auto content =
                osvan::core::handlers::Handler::arg<osvan::core::managers::ResContent>(args, 0);
            if (content.bitmap()) self->layPlantPictures(content.bitmap());
        }));
}

// Made with the first crop's pictures, right under the icon layer: an idle farm shows none.
platform::display::Sprite& FarmBuilding::plantLayer() {
    if (!_plantLayer) {
        _plantLayer = std::make_shared<platform::display::Sprite>();
        _plantLayer->setMouseEnabled(false);
        _plantLayer->setMouseChildren(false);
        // Taking the icon layer's own index pushes that layer up by one. If the icon layer is not
        // on the view yet, the new layer stays loose until runBuild() adds it.
        if (_plantIconLayer && _plantIconLayer->parent() == this)
            addChildAt(_plantLayer, getChildIndex(_plantIconLayer.get()));
    }
    return *_plantLayer;
}

void FarmBuilding::layPlantPictures(const std::shared_ptr<platform::display::BitmapData>& data) {
    if (!_plantIconLayer || !data || data->width() <= 0) return;
    auto& layer = plantLayer();
    // The ripe pictures replace the growing ones instead of lying over them.
    layer.removeChildren();
    // Values outside 1 to 3 use the nearest level's entry, so the tables are not read past their
    // ends.
    const int level = std::clamp(itemBuild_->multiCollectable(), 1, 3) - 1;
    Point s = kStartPos[level];
    if (buildingMC()) {
        s.x += buildingMC()->x();
        s.y += buildingMC()->y();
    }
    const int w = static_cast<int>(kPlantTileWh[level].x), h = static_cast<int>(kPlantTileWh[level].y);
    // Every picture is drawn 64 wide with its proportions kept: 128 by 96 gets a scale of 0.5 and
    // a height of 48. A width of 0 was turned away above, as it would divide by zero here.
    const double scale = 64.0 / data->width();
    const double sw = 64, sh = data->height() * scale;
    for (int i = 0; i < 2; ++i) {
        // The shift adds up in s: the second row starts 34 right and 14 down, but a third would
        // move by 68 and 28 more.
        s.x += (w >> 1) * i;
        s.y += (h >> 1) * i;
        for (int j = 0; j < 3; ++j) {
            auto copy = std::make_shared<platform::display::Bitmap>(data);
            copy->setScaleX(scale);
            copy->setScaleY(scale);
            // Centred on its point with its lower edge on it. At level 1, with no picture offset
            // and a height of 48, the first copy is at (166, 90), the next in its row at (132,
            // 104).
            copy->setX(s.x - (w >> 1) * j - (static_cast<int>(sw) >> 1));
            copy->setY(s.y + (h >> 1) * j - sh);
            layer.addChild(copy);
        }
    }
}

bool FarmBuilding::plantIconShown() const {
    return _plantIconLayer && _plantIconLayer->visible();
}

void FarmBuilding::resetPlantIcon() {
    if (!_plantIconLayer) return;
    _plantIconLayer->setY(-tileWh.y);
    // The sign shows only at the player's own home, on an idle farm, with no visible grid and
    // outside the tutorial.
    const bool show = UserProxy::getUserState() == UserProxy::IN_HOME && state == 0 &&
                      !(hasGrids() && grids().visible()) && me::view::panel::novice::UINovice::num == 0;
    // The old movement ends before y is set back, or it would go on moving the sign from its new
    // place.
    if (_plantIcon) tweens().killTweensOf(_plantIcon.get());
    if (_plantIcon) _plantIcon->setY(0);
    _plantIconLayer->setVisible(show);
    _plantIconLayer->setMouseEnabled(show);
    if (show) {
        updatePlantResIcon();
        bobIcon();
    }
}

void FarmBuilding::bobIcon() {
    if (!_plantIcon) return;
    // Once back down, it goes up again only while its layer shows.
    me::module::map::effect::IconBob::start(_plantIcon, {-25, 0.5}, {0, 1.0}, false,
                                            {lifeToken(), this,
                                             [](const void* owner, int leg) {
                                                 // The function captures nothing and reaches the farm
                                                 // through owner. Hiding the layer therefore ends the
                                                 // bobbing after the way down, and resetPlantIcon()
                                                 // starts it again.
                                                 const auto* self = static_cast<const FarmBuilding*>(owner);
                                                 return self->_plantIcon &&
                                                        (leg == 0 || self->plantIconShown());
                                             },
                                             &_plantIcon});
}

void FarmBuilding::updatePlantResIcon(std::optional<double> scale) {
    if (!_plantIcon) return;
    // Falls back to the natural size when overlayScale() gives no value.
    const double s = overlayScale(scale).value_or(1);
    _plantIcon->setScaleX(s);
    _plantIcon->setScaleY(s);
}

void FarmBuilding::onIconClick(platform::events::MouseEvent& e) {
    // Stopped before the checks, so a click that is refused below does not go on to the objects
    // under the sign either.
    e.stopPropagation();
    if (UserProxy::getUserState() != UserProxy::IN_HOME || state != 0 || !mapBase ||
        mapBase->operatingState == me::view::scene::map::OperatingStateConst::Liansuo)
        return;
    if (auto* s = scene()) {
        me::view::scene::SceneBody body;
        // Planting is not done here; the event carries the farm to whoever handles the request.
        body.buildings.push_back(s->sharedOf(this));
        s->report(me::view::scene::EventScene::farm_quickPlant, std::move(body));
    }
}

bool FarmBuilding::checkBuildCouldSneakFood() const {
    if (!_plant || UserProxy::getUserState() != UserProxy::Sneak_STRANGER) return false;
    const auto& interact = me::model::proxy::InteractProxy::getInstance();
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    // Without the global parameters the limits are 5 thefts for the visit and 15 robbers for the
    // farm.
    const std::int32_t maxSteals = params ? params->SneakIntoOnce_StealFood_MaxCount : 5;
    const std::int32_t maxRobbers = params ? params->SneakInto_Farm_MaxCount : 15;
    if (interact._sneakInfoModel.stealCount >= maxSteals) return false;
    const auto& info = interact.targetHomeSneakinfo;
    if (!info.isObject() || !info.has("myfarms") || !info["myfarms"].isObject()) return false;
    const auto& farms = info["myfarms"];
    // No entry for this farm means nobody has robbed it yet, which is different from a missing
    // myfarms object, where the answer is no.
    if (!farms.has(itemBuild_->index)) return true;
    const auto& robbers = farms[itemBuild_->index];
    if (!robbers.isObject()) return true;
    const auto& user = UserProxy::getInstance().user();
    const std::string me = user ? user->openid.toString() : std::string();
    // One theft per player and farm: a player already listed is refused even when the farm has
    // room for more.
    if (!me.empty() && robbers.has(me)) return false;
    // With a limit of 15, fourteen robbers still leave a place and fifteen do not.
    return static_cast<std::int32_t>(robbers.size()) < maxRobbers;
}

void FarmBuilding::dispose() {
    _nowPlantPicUrl.clear();
    // A picture still loading is ignored from here on, so it cannot make a crop layer again on the
    // disposed view.
    pictureToken_.reset();
    // Done while the sign still exists, since the tween is found by the sign's address.
    if (_plantIcon) tweens().killTweensOf(_plantIcon.get());
    if (_plantLayer) _plantLayer->removeChildren();
    // A touch can reach the layer only while someone else keeps it.
    if (_plantIconLayer && !keptOnlyHere(*_plantIconLayer, _plantIconLayer.use_count()))
        _plantIconLayer->removeListenersOf(this);
    _plantLayer.reset();
    _plantIconLayer.reset();
    _plantIcon.reset();
    GameMapItem::dispose();
}

}  // namespace me::model::vo::map
