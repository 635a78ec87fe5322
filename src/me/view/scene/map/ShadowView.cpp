/*
 * Builds the cloud and guardian of a locked parcel from its expansion configuration. The end of
 * loading starts a one-second count whose last tick switches the animation, and a tap passes
 * several checks before the scene is asked for the panel. The timer, the load callback and the
 * click listener all refer to this object, and dispose cuts all three.
 */
#include "me/view/scene/map/ShadowView.h"

#include "App.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/Model_Mapshado.h"
#include "me/module/fight/config/ConfigManager.h"
#include "me/module/map/pet/DragonMove.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/map/MapBase.h"
#include "me/view/scene/map/OperatingStateConst.h"
#include "me/view/ui/views/MapShadowUI.h"
#include "platform/events/MouseEvent.h"
#include "touch/manipulators/MultiDragScaleRotate.h"

namespace me::view::scene::map {

using me::module::map::pet::DragonMove;
using platform::events::MouseEvent;

ShadowView::ShadowView(std::shared_ptr<me::model::vo::map::Model_Mapshado> parcel, MapBase* owner)
    : map(owner), shadowVo_(std::move(parcel)) {
    // Each early return leaves petMv_ null, which valid() reports and setVisible and dispose test.
    if (!shadowVo_) return;
    const auto config = me::module::fight::config::ConfigManager::general.getMapExpansionConfig(
        shadowVo_->islandId, shadowVo_->id);
    if (!config) return;
    const auto pet = me::model::proxy::BuildProxy::getInstance().getDragonById(std::to_string(config->petId));
    if (!pet) return;
    // The figure follows the level, which is counted in feeds: the level field alone shows the first.
    pet->setPetLvl(config->petLevel);
    yun_ = osvan::core::components::Component::create<me::view::ui::views::MapShadowUI>();
    // The callback holds a raw this, so it also watches life_: once dispose resets it, a late load
    // end does nothing.
    const std::weak_ptr<int> alive = life_;
    petMv_ = std::make_shared<DragonMove>(pet->nowSwfUrl(), pet->nowSwfClassStr(), DragonMove::STATE_STAND,
                                          [this, alive] {
                                              if (!alive.expired()) loadEnd();
                                          });
    petMv_->start();
    petMv_->setMouseEnabled(true);
    petMv_->addEventListener(MouseEvent::CLICK, this, &ShadowView::onTap);
    setVisible(false);
}

ShadowView::~ShadowView() {
    dispose();
}

void ShadowView::setVisible(bool on) {
    if (!petMv_) return;
    yun_->setVisible(on);
    petMv_->setVisible(on);
}

void ShadowView::loadEnd() {
    state_ = 0;
    addRandomNum_ = 0;
    App::timer().doLoop(1000, this, &ShadowView::tick);
}

void ShadowView::tick() {
    // Ticks one to four return here; the fifth stops the timer and changes the pose.
    if (++addRandomNum_ < kStandSeconds) return;
    App::timer().clearTimer(this, &ShadowView::tick);
    state_ = 1;
    if (petMv_) petMv_->setState(DragonMove::STATE_special);
}

void ShadowView::onTap(MouseEvent& e) {
    // Stopped before the checks, so even an ignored tap goes no further up.
    e.stopPropagation();
    auto* scene = map ? map->scene : nullptr;
    // A finger still down belongs to a pan or pinch, not to a tap.
    if (scene && scene->gesture && scene->gesture->isActive()) return;
    if (me::model::proxy::UserProxy::getUserState() != me::model::proxy::UserProxy::IN_HOME) {
        App::log().debug("ShadowView", "Not In Home");
        return;
    }
    if (map->operatingState == OperatingStateConst::Normal && scene) scene->openBuyShandow(shadowVo_);
}

// Runs again from the destructor after an explicit call, so each step has to bear repeating.
void ShadowView::dispose() {
    App::timer().clearTimer(this, &ShadowView::tick);
    life_.reset();
    if (petMv_) {
        // PetMc() hands out shared ownership, so the pet can outlive this view and must not keep
        // its listener.
        petMv_->removeListenersOf(this);
        if (petMv_->parent()) petMv_->parent()->removeChild(petMv_.get());
        petMv_->dispose();
    }
    if (yun_ && yun_->parent()) yun_->parent()->removeChild(yun_.get());
}

}  // namespace me::view::scene::map
