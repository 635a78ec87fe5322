/*
 * Plays a short effect and then passes the stored reply on with the close event. initPanel keeps
 * the reply and sets a timeout; the effect starts at once if its texture is parsed, otherwise when
 * onTexture reports it. The clip's "complete" event and the timeout both lead to finish, which
 * finished_ limits to one run per initPanel.
 */
#include "me/view/panel/sneakFight/UIPanelStealBeFound.h"

#include "App.h"
#include "me/events/slipFight/EventSneakBeFound.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/events/EventSkelvane.h"

namespace me::view::panel::sneakFight {

using E = me::events::slipFight::EventSneakBeFound;
using platform::data::Value;

std::shared_ptr<UIPanelStealBeFound> UIPanelStealBeFound::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelStealBeFound>();
    return instance;
}

void UIPanelStealBeFound::initPanel(const Value& reply) {
    mainInfo_ = reply;
    // The instance is reused, so the flag from the previous showing has to be cleared, or finish
    // would return early.
    finished_ = false;
    if (effectClip) {
        effectClip->setVisible(true);
        if (effectClip->textureParsed()) playAction();
    }
    // The timeout closes the panel even if there is no clip, or its texture or "complete" event
    // never arrives.
    App::timer().doOnce(kTimeoutMs, this, &UIPanelStealBeFound::finish);
}

void UIPanelStealBeFound::playAction() {
    if (effectClip) effectClip->setIsAttemptGotoAndPlay(kAction);
}

void UIPanelStealBeFound::onTexture(platform::events::Event&) {
    // A texture that arrives after the timeout must not restart the effect.
    if (!finished_) playAction();
}

void UIPanelStealBeFound::onComplete(platform::events::Event&) {
    finish();
}

void UIPanelStealBeFound::finish() {
    App::timer().clearTimer(this, &UIPanelStealBeFound::finish);
    if (finished_) return;
    // Set before the clip is stopped and the callback runs, so that a nested call to finish
    // returns at once.
    finished_ = true;
    if (effectClip) {
        effectClip->setIsAttemptContinuePlay(false);
        effectClip->setVisible(false);
    }
    runCallbackWith(E::close_btn, Value::array({mainInfo_}));
}

void UIPanelStealBeFound::registListeners() {
    // The clip stays hidden until initPanel shows it.
    if (effectClip) effectClip->setVisible(false);
    if (!effectClip) return;
    effectClip->addEventListener(osvan::core::events::EventSkelvane::TextureComplete, this,
                                 &UIPanelStealBeFound::onTexture);
    effectClip->addEventListener("complete", this, &UIPanelStealBeFound::onComplete);
}

void UIPanelStealBeFound::distroyListeners() {
    // Cleared ahead of the clip check, since the timeout also runs without a clip.
    App::timer().clearTimer(this, &UIPanelStealBeFound::finish);
    if (!effectClip) return;
    effectClip->removeEventListener(osvan::core::events::EventSkelvane::TextureComplete, this,
                                    &UIPanelStealBeFound::onTexture);
    effectClip->removeEventListener("complete", this, &UIPanelStealBeFound::onComplete);
    effectClip->setIsAttemptContinuePlay(false);
}

}  // namespace me::view::panel::sneakFight
