/*
 * Switches two background effects on and off as a pair, in a view that takes no mouse input.
 */
#include "me/view/panel/scene/UIMapBGEffectView.h"

#include "osvan/core/components/SkelvanePlugin.h"

namespace me::view::panel::scene {

const std::shared_ptr<UIMapBGEffectView>& UIMapBGEffectView::getInstance() {
    static const auto view = osvan::core::components::Component::create<UIMapBGEffectView>();
    return view;
}

void UIMapBGEffectView::createChildren() {
    mapBgEffectUI::createChildren();
    setMouseEnabled(false);
    setMouseChildren(false);
}

void UIMapBGEffectView::showEffect() {
    // Hides and stops both first, so a call while they are showing starts from the same state as
    // one after closeEffect.
    closeEffect();
    for (const auto& e : {effect1, effect2}) {
        if (!e) continue;
        e->setVisible(true);
        e->setIsAttemptContinuePlay(true);
    }
}

void UIMapBGEffectView::closeEffect() {
    // Either effect may be null and is then skipped.
    for (const auto& e : {effect1, effect2}) {
        if (!e) continue;
        e->setVisible(false);
        e->setIsAttemptContinuePlay(false);
    }
}

}  // namespace me::view::panel::scene
