#include "me/module/fight/morv/NumEffShow.h"

#include <algorithm>
#include <string>

#include "App.h"
#include "me/module/fight/UnitType.h"
#include "me/module/fight/mivra/NumBmManager.h"
#include "osvan/core/managers/GlidexProxy.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Ease.h"

namespace me::module::fight::morv {

namespace {
platform::tween::TweenVars vars(platform::tween::EaseFunction ease, double delay = 0,
                                std::function<void()> onComplete = {}) {
    platform::tween::TweenVars v;
    v.ease = ease;
    v.delay = delay;
    v.onComplete = std::move(onComplete);
    return v;
}
// A number peaks just over its fighter's bar (70 over the feet), clear of the numbers of the row
// above (95 higher); each one still in the air on the same fighter a step higher, and none into
// the turn strip.
constexpr double kRise = 105;
constexpr double kStackStep = 40;  // over the tallest sheet's 36
constexpr double kStripBottom = 56;
}  // namespace

using mivra::NumBmManager;
using platform::tween::DisplayTween;
using platform::tween::Ease;

std::shared_ptr<NumEffShow> NumEffShow::create() {
    return std::make_shared<NumEffShow>();
}

NumEffShow::~NumEffShow() {
    if (bitmap_ && bitmap_->bitmapData()) bitmap_->bitmapData()->dispose();
}

void NumEffShow::play(std::int32_t num, std::int32_t unitType, bool isAdd, bool isBom,
                      std::function<void()> callback) {
    callback_ = std::move(callback);
    setY(-80);
    auto& numbers = NumBmManager::getInstance();
    const auto bmd = isAdd ? numbers.getNumBmd("+" + std::to_string(num), NumBmManager::Treatment)
                           : numbers.getNumBmd("-" + std::to_string(num),
                                               isBom ? NumBmManager::Bom : NumBmManager::Hurt, isBom);
    if (!bmd) {
        end();
        return;
    }
    bitmap_ = std::make_shared<platform::display::Bitmap>(bmd);
    bitmap_->setX(-bmd->width() / 2.0);
    addChild(bitmap_);
    const double peak = -peakRise(bmd->height());
    auto& tweens = App::tween().tweens();
    auto self = std::static_pointer_cast<NumEffShow>(sharedFromThis());
    std::weak_ptr<NumEffShow> weak = self;
    auto finish = [weak] {
        if (auto s = weak.lock()) s->end();
    };
    if (isAdd) {
        setAlpha(1);
        DisplayTween::to(tweens, self, 1.5, {{"x", 0}, {"y", peak}, {"alpha", 0}},
                         vars(&Ease::cubicInOut, 0, finish));
        return;
    }
    const double side = unitType == UnitType::Hero ? -1 : 1;
    setAlpha(0);
    DisplayTween::to(tweens, self, 0.4, {{"x", 30 * side}, {"y", peak}, {"alpha", 1}},
                     vars(&Ease::cubicInOut));
    DisplayTween::to(tweens, self, 0.4, {{"x", 60 * side}, {"y", 0}, {"alpha", 0}},
                     vars(&Ease::cubicIn, 0.4, finish));
}

double NumEffShow::peakRise(double height) const {
    int stacked = 0;
    auto* holder = parent();
    if (holder)
        for (const auto& c : holder->children())
            if (auto* n = dynamic_cast<NumEffShow*>(c.get()); n && n != this && !n->ended_) ++stacked;
    const double rise = kRise + stacked * kStackStep;
    if (!holder || !stage()) return rise;
    // On the screen: the feet's height in the scene, the sum of the holder chain's places.
    double feet = 0;
    for (const platform::display::DisplayObject* p = holder; p && p->parent(); p = p->parent())
        feet += p->y();
    if (feet - rise >= kStripBottom) return rise;
    // Too near the strip: the stacked ones go under the feet instead, a step each.
    return stacked == 0 ? std::max(0.0, feet - kStripBottom) : -(height + (stacked - 1) * kStackStep);
}

void NumEffShow::end() {
    if (ended_) return;
    ended_ = true;
    auto keep = sharedFromThis();  // the parent may hold the last reference
    auto run = std::move(callback_);
    callback_ = {};
    if (run) run();
    dispose();
}

void NumEffShow::dispose() {
    App::tween().tweens().killTweensOf(this);
    if (auto* p = parent()) p->removeChild(this);
    if (bitmap_) {
        if (auto* bp = bitmap_->parent()) bp->removeChild(bitmap_.get());
        if (bitmap_->bitmapData()) bitmap_->bitmapData()->dispose();
        bitmap_.reset();
    }
}

}  // namespace me::module::fight::morv
