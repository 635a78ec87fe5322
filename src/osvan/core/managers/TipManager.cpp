/*
 * Turns the stage's SHOW_TIP and HIDE_TIP events into a tip beside the pointer. SHOW_TIP stores
 * its data in pending_ and arms a one-shot timer; when that fires, showPending acts on the type of
 * the stored data, then place puts the tip on the screen. While following, mouse moves place it
 * again, and a press or HIDE_TIP leads to closeAll. The listeners belong to the stage in stage_,
 * so they must come off before that pointer changes or this object dies.
 */
#include "osvan/core/managers/TipManager.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "Config.h"
#include "osvan/core/components/Styles.h"
#include "osvan/core/events/UIEvent.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"
#include "platform/events/MouseEvent.h"

namespace osvan::core::managers {

using components::Styles;
using platform::events::MouseEvent;

TipManager::TipManager() {
    // The tip lies close to the pointer, so it must not become a mouse target itself and cover
    // what is under it.
    setMouseEnabled(false);
    setMouseChildren(false);
    box_ = std::make_shared<platform::display::Sprite>();
    field_ = std::make_shared<platform::display::TextField>();
    // The inset of 5 on each side is the 10 that showDefaultTip adds to the field's size.
    field_->setX(5);
    field_->setY(5);
    field_->setAutoSize("left");
    field_->setMultiline(true);
    field_->setSelectable(false);
    field_->setDefaultTextFormat(platform::display::TextFormat("Arial", 12, Styles::tipTextColor));
    box_->addChild(field_);
    defaultTipHandler = [this](const std::string& t) { showDefaultTip(t); };
}

TipManager::~TipManager() {
    // The job calls through a plain pointer to this object, so it may not outlive it.
    App::timer().clearTimer(this, &TipManager::showPending);
    if (stage_) {
        stage_->removeEventListener(events::UIEvent::SHOW_TIP, this, &TipManager::onShowTip);
        stage_->removeEventListener(events::UIEvent::HIDE_TIP, this, &TipManager::onHideTip);
    }
    follow(false);
}

void TipManager::onStageChanged(platform::display::Stage* oldStage, platform::display::Stage* newStage) {
    Sprite::onStageChanged(oldStage, newStage);
    // Must run while stage_ is still the old stage, or the move and press listeners would stay
    // behind on it.
    follow(false);
    if (stage_) {
        stage_->removeEventListener(events::UIEvent::SHOW_TIP, this, &TipManager::onShowTip);
        stage_->removeEventListener(events::UIEvent::HIDE_TIP, this, &TipManager::onHideTip);
    }
    stage_ = newStage;
    if (stage_) {
        stage_->addEventListener(events::UIEvent::SHOW_TIP, this, &TipManager::onShowTip);
        stage_->addEventListener(events::UIEvent::HIDE_TIP, this, &TipManager::onHideTip);
    }
}

void TipManager::onShowTip(platform::events::Event& e) {
    auto* ui = dynamic_cast<events::UIEvent*>(&e);
    if (!ui) return;
    // Set before arming: with a delay below 1 the timer runs showPending inside doOnce. A second
    // event during the wait replaces the job and starts the wait again, so with a delay of 200 ms
    // events at 0 and 150 give one tip, at 350.
    pending_ = ui->data;
    App::timer().doOnce(Config::tipDelay, this, &TipManager::showPending);
}

void TipManager::onHideTip(platform::events::Event&) {
    closeAll();
}

void TipManager::showPending() {
    // Works on a copy, as a handler may cause another SHOW_TIP, which would overwrite pending_
    // while its content is in use.
    const std::any tip = pending_;
    if (const auto* s = std::any_cast<std::string>(&tip)) {
        if (!s->empty() && defaultTipHandler) defaultTipHandler(*s);
    } else if (const auto* h = std::any_cast<handlers::HandlerPtr>(&tip)) {
        if (*h) (*h)->execute();
    } else if (const auto* f = std::any_cast<std::function<void()>>(&tip)) {
        if (*f) (*f)();
    }
    if (Config::tipFollowMove) follow(true);
    // Comes after the content is in, because the clamping in place needs the tip's final size.
    place();
}

void TipManager::showDefaultTip(const std::string& text) {
    // The text goes in first because the frame is drawn from the field's measured size: a field of
    // 100 by 18 gets a box of 110 by 28.
    field_->setHtmlText(text);
    auto& g = box_->graphics();
    g.clear();
    g.lineStyle(1, Styles::tipBorderColor);
    g.beginFill(Styles::tipBgColor);
    g.drawRoundRect(0, 0, field_->width() + 10, field_->height() + 10, 4, 4);
    g.endFill();
    addChild(box_);
}

// Keeps the rule that following_ is true only while both listeners are on stage_. A repeated call
// adds nothing twice, and without a stage only switching off has an effect.
void TipManager::follow(bool on) {
    if (on == following_ || !stage_) {
        if (!on) following_ = false;
        return;
    }
    following_ = on;
    if (on) {
        stage_->addEventListener(MouseEvent::MOUSE_MOVE, this, &TipManager::onStageMove);
        stage_->addEventListener(MouseEvent::MOUSE_DOWN, this, &TipManager::onStageDown);
    } else {
        stage_->removeEventListener(MouseEvent::MOUSE_MOVE, this, &TipManager::onStageMove);
        stage_->removeEventListener(MouseEvent::MOUSE_DOWN, this, &TipManager::onStageDown);
    }
}

void TipManager::onStageMove(platform::events::Event&) {
    place();
}

void TipManager::onStageDown(platform::events::Event&) {
    closeAll();
}

void TipManager::place() {
    if (!stage_) return;
    double x = stage_->pointerX() + offsetX, y = stage_->pointerY() + offsetY;
    // The right and bottom limits come first and zero last, so a tip larger than the stage keeps
    // its top left corner visible. On a stage 800 wide with the pointer at 750, a tip 120 wide
    // goes from 760 back to 680; one 900 wide gets -100, then 0.
    x = std::min(x, stage_->stageWidth() - width());
    y = std::min(y, stage_->stageHeight() - height());
    setX(std::round(std::max(x, 0.0)));
    setY(std::round(std::max(y, 0.0)));
}

void TipManager::closeAll() {
    App::timer().clearTimer(this, &TipManager::showPending);
    follow(false);
    // box_ and field_ hold their objects themselves, so the box can be added again for the next
    // tip.
    removeChildren();
}

}  // namespace osvan::core::managers
