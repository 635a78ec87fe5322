/*
 * Shows two overlays on the pet-book building: a row of element lights in the kit holder and a
 * bobbing reward marker in a layer of its own. Loading builds both, then ChangeBuildDisplay picks
 * the lights and resetPetCashIcon decides whether the marker shows. The marker is rebuilt on each
 * initAward, while the layer and the lights are made once and reused until dispose.
 */
#include "me/model/vo/map/PetBookBuild.h"
#include "me/model/vo/ZumbraManualReward.h"

#include <algorithm>

#include "App.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ZumbraManualModel.h"
#include "me/module/map/effect/IconBob.h"
#include "me/view/scene/map/MapBase.h"
#include "me/view/ui/views/BuildGridUI.h"
#include "platform/tween/TweenManager.h"

namespace me::model::vo::map {

using me::model::proxy::UserProxy;

namespace {
auto& tweens() {
    return App::tween().tweens();
}
// The light colours of the elements, in the order of kLights.
constexpr std::uint32_t kLightColours[] = {0xe0e0e8, 0x50c850, 0x40a0f0, 0xf05030, 0xb08040,
                                           0xfff080, 0x8050c0, 0xffd0ff, 0xa0f0ff, 0xffe040};
}  // namespace

// The view's jobs go in ~GameMapItem: none runs while the view is taken apart.
PetBookBuild::~PetBookBuild() = default;

bool PetBookBuild::hasRewardToTake() {
    const auto& book = UserProxy::getInstance().manual;
    // The marker leaves out the species whose id starts with "4".
    return book && ZumbraManualReward::hasUnclaimedStages(*book, "4");
}

// May run again for the same building: the lights are created only once, but their position,
// parent and state are brought up to date each time. resetPetCashIcon must come after initAward,
// which leaves the marker layer visible whatever the rewards are.
void PetBookBuild::afterLoadBuilding() {
    GameMapItem::afterLoadBuilding();
    if (!petbookEffect) {
        petbookEffect = std::make_shared<platform::display::Sprite>();
        petbookEffect->setMouseEnabled(false);
        petbookEffect->setMouseChildren(false);
        // The colours are read by the same index as kLights, so both arrays must keep the same
        // length and order. The x positions run from 20 for the first light to 128 for the tenth.
        for (std::size_t i = 0; i < kLights.size(); ++i) {
            auto box = std::make_shared<platform::display::Sprite>();
            box->setName(kLights[i].second);
            auto& g = box->graphics();
            g.beginFill(kLightColours[i], 0.9);
            g.drawCircle(0, 0, 5);
            g.endFill();
            // A ring of lights round the top of the building.
            box->setX(20 + 12.0 * static_cast<double>(i));
            box->setY(12);
            petbookEffect->addChild(box);
        }
    }
    if (buildingMC()) {
        petbookEffect->setX(buildingMC()->x());
        petbookEffect->setY(buildingMC()->y());
    }
    // Compared by parent first, so a repeated load doesn't add the lights again, while a changed
    // kit holder gets them.
    if (auto& kit = kitHolder(); petbookEffect->parent() != &kit) kit.addChild(petbookEffect);
    ChangeBuildDisplay();
    initAward();
    resetPetCashIcon();
}

// Goes from the letter to the child's name set in afterLoadBuilding; before that has run, the
// result is null.
std::shared_ptr<platform::display::Sprite> PetBookBuild::light(const std::string& element) const {
    if (!petbookEffect) return nullptr;
    for (const auto& [e, name] : kLights)
        if (element == e)
            return std::dynamic_pointer_cast<platform::display::Sprite>(petbookEffect->getChildByName(name));
    return nullptr;
}

// Turns every light off first, so a bonus that has ended goes dark, then lights the elements whose
// check passes. An element without a light yields null and is skipped.
void PetBookBuild::ChangeBuildDisplay() {
    if (!petbookEffect) return;
    for (const auto& [e, name] : kLights)
        if (auto l = light(e)) l->setVisible(false);
    auto& pets = me::model::proxy::ZumbraProxy::getInstance();
    for (const char* e : me::model::proxy::ZumbraProxy::AttributeTypeList)
        if (pets.checkPetBookCouldInvokeAttributeBonuses(e, 1))
            if (auto l = light(e)) l->setVisible(true);
}

// Removes the old marker before drawing a new one, so repeated calls never stack two markers or
// leave a tween on a dropped sprite.
void PetBookBuild::initAward() {
    hidetujianMc();
    if (!petBookLayer) {
        petBookLayer = std::make_shared<platform::display::Sprite>();
        petBookLayer->setMouseChildren(false);
        petBookLayer->setMouseEnabled(false);
    }
    if (petBookLayer->parent() != this) addChild(petBookLayer);
    petBookLayer->setY(-tileWh.y);
    // The marker: an open book with a star, drawn here.
    tujianMc = std::make_shared<platform::display::Sprite>();
    auto& g = tujianMc->graphics();
    g.beginFill(0xfff4d0);
    g.drawRect(-16, -30, 32, 22);
    g.endFill();
    g.beginFill(0xe0a020);
    g.drawCircle(0, -19, 6);
    g.endFill();
    petBookLayer->addChild(tujianMc);
    petBookLayer->setVisible(true);
    updatePetBookResIcon();
    bob();
}

// Hands over life_ together with this and a check that the marker still exists; dispose resets
// both life_ and tujianMc.
void PetBookBuild::bob() {
    if (!tujianMc) return;
    me::module::map::effect::IconBob::start(
        tujianMc, {25, 1.0}, {0, 0.5}, false,
        {life_, this,
         [](const void* self, int) { return static_cast<const PetBookBuild*>(self)->tujianMc != nullptr; }});
}

// The tweens are killed while the sprite is still held, because they are looked up by its raw
// pointer. With no marker it returns early and leaves state untouched.
void PetBookBuild::hidetujianMc() {
    if (!tujianMc) return;
    state = 0;
    tweens().killTweensOf(tujianMc.get());
    if (petBookLayer) petBookLayer->removeChildren();
    tujianMc.reset();
}

// The layer's visibility alone isn't enough: hidetujianMc empties the layer but leaves its visible
// flag as it was.
bool PetBookBuild::markerShown() const {
    return petBookLayer && petBookLayer->visible() && tujianMc;
}

void PetBookBuild::resetPetCashIcon() {
    if (!petBookLayer) return;
    if (!hasRewardToTake()) {
        petBookLayer->setVisible(false);
        return;
    }
    // State 13 is set whenever a reward waits, even if the marker stays hidden because the player
    // isn't at home or the building's grid menu is open.
    state = 13;
    const bool show = UserProxy::getUserState() == UserProxy::IN_HOME && !(hasGrids() && grids().visible());
    petBookLayer->setVisible(show);
}

// Falls back to a scale of 1 when overlayScale gives no value.
void PetBookBuild::updatePetBookResIcon(std::optional<double> scale) {
    if (!tujianMc) return;
    const double s = overlayScale(scale).value_or(1);
    tujianMc->setScaleX(s);
    tujianMc->setScaleY(s);
}

// life_ goes first, before any teardown, and the marker's tweens are stopped while its pointer is
// still valid. The lights hang under the kit holder rather than this object, so they are detached
// by hand.
void PetBookBuild::dispose() {
    life_.reset();
    if (tujianMc) tweens().killTweensOf(tujianMc.get());
    GameMapItem::dispose();
    if (petbookEffect && petbookEffect->parent()) petbookEffect->parent()->removeChild(petbookEffect.get());
    petbookEffect.reset();
    petBookLayer.reset();
    tujianMc.reset();
}

}  // namespace me::model::vo::map
