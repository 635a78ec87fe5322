#include "me/module/map/effect/IconBob.h"

#include <utility>

#include "App.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/DisplayTween.h"

namespace me::module::map::effect {

using platform::display::DisplayObject;
using platform::tween::DisplayTween;

namespace {

bool inPlace = true;

struct Bob {
    std::weak_ptr<DisplayObject> icon;
    IconBob::Leg legs[2];
    bool fromCycleStart = false;
    IconBob::KeepGoing keepGoing;
};
using BobPtr = std::shared_ptr<const Bob>;

void run(Bob bob);

void chainLeg(const BobPtr& bob, const std::shared_ptr<DisplayObject>& icon, int n, double base) {
    platform::tween::TweenVars vars;
    vars.onComplete = [bob, n, base] {
        if (!bob->keepGoing(n)) return;
        if (n == 1) {
            run(*bob);
        } else if (auto icon = bob->icon.lock()) {
            chainLeg(bob, icon, 1, base);
        }
    };
    const double y = bob->fromCycleStart ? base + bob->legs[n].value : bob->legs[n].value;
    DisplayTween::to(App::tween().tweens(), icon, bob->legs[n].seconds, {{"y", y}}, std::move(vars));
}

// The loop's callback keeps the bob itself: one block a running bob, not a shared one besides.
struct InPlaceLeg {
    Bob bob;
    bool operator()(int leg) const {
        if (!bob.keepGoing(leg)) return false;
        if (leg == 0 || inPlace) return true;
        run(bob);
        return false;
    }
};

// A cycle from here, the way the switch says. Either way turns to the other at a cycle's end, where
// both start the next cycle at the same time from the same place.
void run(Bob bob) {
    auto icon = bob.icon.lock();
    if (!icon) return;
    if (!inPlace) {
        const double base = bob.fromCycleStart ? icon->y() : 0;
        chainLeg(std::make_shared<const Bob>(std::move(bob)), icon, 0, base);
        return;
    }
    platform::tween::LoopVars vars;
    vars.legs[0] = bob.legs[0];
    vars.legs[1] = bob.legs[1];
    vars.fromCycleStart = bob.fromCycleStart;
    // What a leg's end reads, for the loops' read-ahead: the check's block, the owner's life (the
    // token, its counts made in one block with it) and the owner's field.
    const void* token = nullptr;
    if (auto alive = bob.keepGoing.alive.lock()) token = alive.get();
    const void* field = bob.keepGoing.reads;
    vars.keepGoing = InPlaceLeg{std::move(bob)};
    vars.legEndReads[0] = &vars.keepGoing.target<InPlaceLeg>()->bob.keepGoing;
    vars.legEndReads[1] = token;
    vars.legEndReads[2] = field;
    DisplayTween::loop(App::tween().tweens(), icon, "y", std::move(vars));
}

}  // namespace

void IconBob::start(const std::shared_ptr<DisplayObject>& icon, Leg first, Leg second, bool fromCycleStart,
                    KeepGoing keepGoing) {
    if (!icon) return;
    run(Bob{icon, {first, second}, fromCycleStart, std::move(keepGoing)});
}

void IconBob::setInPlace(bool on) {
    inPlace = on;
}

}  // namespace me::module::map::effect
