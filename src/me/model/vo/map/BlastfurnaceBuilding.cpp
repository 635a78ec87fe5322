/*
 * Drives the furnace's effect from the contest periods. runBuild() creates the effect and, at
 * home, starts the repeating check(); the effect joins buildLayer only when its texture has loaded
 * and the item is laid out. From then on check() hides and pauses it or shows and resumes it.
 */
#include "me/model/vo/map/BlastfurnaceBuilding.h"

#include "App.h"
#include "URI.h"
#include "me/model/proxy/DanwangProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ActivitiesCommonVo.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/events/EventSkelvane.h"

namespace me::model::vo::map {

using me::model::proxy::UserProxy;
using osvan::core::components::SkelvanePlugin;

// The view's jobs go in ~GameMapItem: none runs while the view is taken apart.
BlastfurnaceBuilding::~BlastfurnaceBuilding() = default;

bool BlastfurnaceBuilding::contestRunning(double now) {
    for (const auto& a : me::model::proxy::DanwangProxy::getInstance().activeArr())
        if (a && a->startTs < now && now < a->endTs) return true;
    return false;
}

// Away from home no check runs, so the effect made here is not switched by contest periods.
void BlastfurnaceBuilding::runBuild() {
    GameMapItem::runBuild();
    makeEffect();
    if (UserProxy::getUserState() == UserProxy::IN_HOME)
        App::timer().doLoop(kTickMs, this, &BlastfurnaceBuilding::check);
}

// The former effect loses its listeners first; otherwise its late texture event would act on the
// new effect.
void BlastfurnaceBuilding::makeEffect() {
    if (effect_) effect_->removeListenersOf(this);
    effect_ = osvan::core::components::Component::create<SkelvanePlugin>();
    effect_->setArmatureName(std::string("dwds"));
    effect_->setActionName(std::string("|dwds"));
    effect_->addEventListener(osvan::core::events::EventSkelvane::TextureComplete, this,
                              &BlastfurnaceBuilding::onEffectReady);
    effect_->setSkin(URI::skelvaneUrl() + "dwds.png");
}

void BlastfurnaceBuilding::onEffectReady(platform::events::Event&) {
    onStarTextureComplete();
}

// Called from the texture event, which may come after disposal or before layout; in both cases
// nothing is attached.
void BlastfurnaceBuilding::onStarTextureComplete() {
    if (!effect_ || disposedView() || !laidOut()) return;
    effect_->setX(-145);
    effect_->setY(-300);
    buildLayer->addChild(effect_);
    effect_->setIsAttemptGotoAndPlay("|dwds");
}

void BlastfurnaceBuilding::check() {
    if (contestRunning(serverNow())) {
        if (!effect_ || !effect_->parent()) {
            // An effect without a parent may still be loading. It is replaced only once its
            // texture is parsed, else each tick would restart the load.
            if (!effect_ || effect_->textureParsed()) makeEffect();
        } else if (!effect_->visible()) {
            effect_->setVisible(true);
            effect_->setIsAttemptContinuePlay(true);
        }
    } else if (effect_) {
        effect_->setVisible(false);
        effect_->setIsAttemptContinuePlay(false);
    }
}

// The effect is cleared before the base class disposes, so a later onStarTextureComplete() finds
// none and returns.
void BlastfurnaceBuilding::dispose() {
    if (effect_) {
        effect_->removeListenersOf(this);
        effect_->dispose();
    }
    effect_.reset();
    GameMapItem::dispose();
}

}  // namespace me::model::vo::map
