/*
 * Wraps the scaled currency icon in a container of its own, so a burst can move and fade the
 * container without touching the icon's scale.
 */
#include "me/module/map/effect/RewardMC.h"

#include "App.h"
#include "me/module/map/effect/ResKind.h"
#include "me/view/ui/MapState/gainIconBoxUI.h"
#include "osvan/core/components/Clip.h"

namespace me::module::map::effect {

RewardMC::RewardMC(std::string t) : type(std::move(t)) {
    setMouseEnabled(false);
    setMouseChildren(false);
    iconMc = osvan::core::components::Component::create<me::view::ui::MapState::gainIconBoxUI>();
    iconMc->setScaleX(App::uiScale());
    iconMc->setScaleY(App::uiScale());
    const int frame = ResKind::frameOf(type);
    // frameOf gives -1 for "life" and for an unknown letter; both become frame 0 here.
    if (iconMc->iconMC) iconMc->iconMC->setFrame(frame < 0 ? 0 : frame);
    addChild(iconMc);
}

void RewardMC::disposed() {
    if (iconMc) removeChild(iconMc.get());
    iconMc.reset();
}

}  // namespace me::module::map::effect
