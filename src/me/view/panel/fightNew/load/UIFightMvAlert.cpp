/*
 * Plays the closing and opening animation of a curtain dialog and calls a handler after each.
 * isOpening_ holds the last direction asked for, so a request for the state already held skips the
 * animation. Otherwise play() starts it together with a time-out, and whichever comes first,
 * onComplete() or the timer, goes through endStep().
 */
#include "me/view/panel/fightNew/load/UIFightMvAlert.h"

#include "App.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/managers/TimerManager.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/skeletal/ArmatureEvent.h"

namespace me::view::panel::fightNew::load {

using platform::skeletal::ArmatureEvent;

const std::shared_ptr<UIFightMvAlert>& UIFightMvAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIFightMvAlert>();
    return instance;
}

UIFightMvAlert::~UIFightMvAlert() {
    App::clearJobsOf(this);
}

std::shared_ptr<UIFightMvAlert> UIFightMvAlert::show(bool modal,
                                                     platform::display::DisplayObjectContainer* parent) {
    const auto& p = getInstance();
    // The qualified name is needed: the static show() of this class hides the base's.
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal, 0);
    p->setModalAlpha(0);
    return p;
}

void UIFightMvAlert::registListeners() {
    if (mv)
        mv->addEventListener(ArmatureEvent::type(ArmatureEvent::Kind::Complete), this,
                             &UIFightMvAlert::onComplete);
}

void UIFightMvAlert::distroyListeners() {
    if (mv)
        mv->removeEventListener(ArmatureEvent::type(ArmatureEvent::Kind::Complete), this,
                                &UIFightMvAlert::onComplete);
}

// One handler is held at a time: a new call replaces one still waiting, which then doesn't run.
void UIFightMvAlert::playCloseAnimal(std::function<void()> handler) {
    handler_ = std::move(handler);
    if (!isOpening_) return endStep();
    isOpening_ = false;
    play(kClose);
}

void UIFightMvAlert::playOpenAnimal(std::function<void()> handler) {
    handler_ = std::move(handler);
    if (isOpening_) return endStep();
    isOpening_ = true;
    play(kOpen);
}

void UIFightMvAlert::play(const char* action) {
    waiting_ = true;
    // Without animation data there is nothing to wait for.
    if (!mv || !mv->skin()) return endStep();
    // Started before the animation, so that a completion arriving during the next call still finds
    // the timer to clear.
    App::timer().doOnce(kAnimationTimeoutMs, this, &UIFightMvAlert::endStep);
    mv->setIsAttemptGotoAndPlay(action);
}

void UIFightMvAlert::onComplete(platform::events::Event&) {
    if (waiting_) endStep();
}

void UIFightMvAlert::endStep() {
    App::timer().clearTimer(this, &UIFightMvAlert::endStep);
    waiting_ = false;
    if (isOpening_ && isShown()) hide();
    // Moved out before the call, because the handler may itself start the next animation and store
    // a new handler_.
    auto run = std::move(handler_);
    handler_ = {};
    if (run) run();
}

}  // namespace me::view::panel::fightNew::load
