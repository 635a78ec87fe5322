/*
 * Walks a pet along a list of points and changes its animation at random. prepare builds a
 * DragonMove for a move, and swap shows it only when its load has ended, so the old view stays up
 * meanwhile. The timer's tick moves the pet, while the views' end callbacks count loops; after
 * randomNum loops, step chooses again. state is 0 for running, 1 for standing, 2 for the special
 * stand and -1 before the first swap. playState_ is 0 playing, 1 paused, 2 stopped.
 */
#include "me/module/map/pet/PetViewBase.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "me/model/vo/PetVo.h"
#include "me/module/map/pet/DragonMove.h"
#include "platform/events/Event.h"
#include "platform/runtime/Random.h"

namespace me::module::map::pet {

using platform::events::Event;

namespace {
const char* stateName(int move) {
    switch (move) {
        case 0:
            return DragonMove::STATE_RUN;
        case 1:
            return DragonMove::STATE_STAND;
        default:
            return DragonMove::STATE_special;
    }
}
int pick(int n) {
    // The clamp keeps the result within 0 to n - 1 even if a source returns 1: for n = 3, 0.5
    // gives 1 and 1.0 gives 2.
    const double r = std::clamp(PetViewBase::random()(), 0.0, 0.999999999);
    return static_cast<int>(r * n);
}
}  // namespace

std::function<double()>& PetViewBase::random() {
    static std::function<double()> source = [] { return platform::runtime::Random::global().next(); };
    return source;
}

PetViewBase::PetViewBase(std::shared_ptr<me::model::vo::PetVo> pet) : dragonVo(std::move(pet)) {
    setMouseEnabled(false);
    setMouseChildren(false);
}

PetViewBase::~PetViewBase() {
    App::clearJobsOf(this);
}

void PetViewBase::start() {
    if (disposed_) return;
    // About half the pets walk the path the other way. Reversing the list lets step count upwards
    // in both cases.
    if (pick(2) == 1) std::reverse(siteArr.begin(), siteArr.end());
    randomNum = 10 + pick(5);
    nowIndex = siteArr.empty() ? 0 : pick(static_cast<int>(siteArr.size()));
    if (!siteArr.empty()) {
        setX(siteArr[static_cast<std::size_t>(nowIndex)].x);
        setY(siteArr[static_cast<std::size_t>(nowIndex)].y);
    }
    // While state is still -1 no pick can equal it, so a first view is always prepared.
    chooseMove();
    if (disposed_) return;
    if (stage()) {
        startLoop();
    } else if (!waitingAdded_) {
        waitingAdded_ = true;
        addEventListener(Event::ADDED_TO_STAGE, this, &PetViewBase::onAdded);
    }
}

void PetViewBase::onAdded(Event&) {
    if (waitingAdded_) {
        waitingAdded_ = false;
        removeEventListener(Event::ADDED_TO_STAGE, this, &PetViewBase::onAdded);
    }
    // A pet paused or stopped before it reached the stage stays still; play starts its loop later.
    if (playState_ == 0 && !disposed_) startLoop();
}

void PetViewBase::startLoop() {
    if (disposed_) return;
    // Counts the current frame as used, so the first step waits for a later one.
    lastStepFrame_ = App::timer().frameCount();
    // A rate of 12 gives 83 ms. A rate above 1000 truncates to 0 and, like a rate of 0, starts no
    // loop.
    const double interval = frameRate > 0 ? std::trunc(1000.0 / frameRate) : 0;
    // No rate, no walking: a rate of 0 would make the timer run the step once at once.
    if (interval < 1) return;
    App::timer().doLoop(interval, this, &PetViewBase::tick);
}

void PetViewBase::tick() {
    // Missed steps after a stall are not walked: one step, and on from now.
    const auto frame = App::timer().frameCount();
    // A second call within one frame is the timer catching up; the loop is started afresh instead
    // of stepping.
    if (frame == lastStepFrame_) {
        startLoop();
        return;
    }
    lastStepFrame_ = frame;
    step();
}

void PetViewBase::step() {
    if (siteArr.empty()) return;
    if (state == 0) {
        // After the last point nowIndex equals the size until the next running step wraps it, so a
        // path of 100 points goes from 99 to 0.
        if (nowIndex >= static_cast<int>(siteArr.size())) nowIndex = 0;
        nowForward = nowIndex < turnIndex ? 1 : -1;
        // The horizontal scale is kept opposite in sign to nowForward, and its size is preserved:
        // going forward, 0.8 becomes -0.8.
        if (nowForward * scaleX() > 0) setScaleX(-scaleX());
        const auto& p = siteArr[static_cast<std::size_t>(nowIndex)];
        setX(p.x);
        setY(p.y);
        ++nowIndex;
    }
    if (loopCount_ >= randomNum) {
        loopCount_ = 0;
        randomNum = 10 + pick(5);
        // With a change still loading, only the count starts over. A pick equal to the current
        // state also changes nothing, and the pet carries on for another 10 to 14 loops.
        if (!changing_) chooseMove();
    }
}

void PetViewBase::loopEnded() {
    if (playState_ == 0) ++loopCount_;
}

void PetViewBase::chooseMove() {
    const int move = pick(3);
    if (move == state) return;
    prepare(move);
}

void PetViewBase::prepare(int move) {
    if (disposed_ || move < 0 || move > 2 || !dragonVo) return;
    changing_ = true;
    // A swap still pending is dropped (its view lets go of nothing it did not take).
    if (pending_ && pending_ != dragonMC) pending_->dispose();
    auto view =
        std::make_shared<DragonMove>(dragonVo->nowSwfUrl(), dragonVo->nowSwfClassStr(), stateName(move));
    DragonMove* raw = view.get();
    // The callback holds a raw pointer because a shared one, stored inside the view itself, would
    // keep the view alive for good.
    view->loadEndCallBack = [this, move, raw] { swap(move, raw); };
    view->playEndCallBack = [this] { loopEnded(); };
    // Must come before start: swap accepts only the pending view, so a load ending inside start
    // would otherwise be ignored.
    pending_ = view;
    view->start();
}

void PetViewBase::swap(int move, DragonMove* view) {
    // A view replaced while it was loading no longer matches pending_, so its late end changes
    // nothing.
    if (disposed_ || !pending_ || pending_.get() != view) return;
    state = move;
    changing_ = false;
    loopCount_ = 0;
    if (dragonMC) {
        dragonMC->dispose();
        if (dragonMC->parent()) dragonMC->parent()->removeChild(dragonMC.get());
    }
    // pending_ is left pointing at the shown view. That is why other methods compare the two
    // before they dispose or play the pending one.
    dragonMC = pending_;
    addChild(dragonMC);
    if (playState_ == 1) dragonMC->pause();
    if (playState_ == 0 && stage()) startLoop();
}

void PetViewBase::pause() {
    App::timer().clearTimer(this, &PetViewBase::tick);
    if (dragonMC) dragonMC->pause();
    if (pending_) pending_->pause();
    playState_ = 1;
}

void PetViewBase::stop() {
    App::timer().clearTimer(this, &PetViewBase::tick);
    if (dragonMC) dragonMC->pause();
    if (pending_) pending_->stop();
    playState_ = 2;
}

void PetViewBase::play() {
    if (disposed_) return;
    playState_ = 0;
    startLoop();
    if (dragonMC) dragonMC->play();
    if (pending_ && pending_ != dragonMC) pending_->play();
}

// Unlike chooseMove, this prepares a new view even for the state already shown, and it does not
// wait for a change in progress.
void PetViewBase::LvMove(int move) {
    if (changing_) {
        // The pending view is dropped; the load itself goes on for whoever else waits for it.
        if (pending_ && pending_ != dragonMC) pending_->dispose();
        // Pointing at the shown view keeps prepare from disposing it as a dropped swap.
        pending_ = dragonMC;
        changing_ = false;
    }
    prepare(move);
}

void PetViewBase::dispose() {
    disposed_ = true;
    siteArr.clear();
    App::timer().clearTimer(this, &PetViewBase::tick);
    if (waitingAdded_) {
        waitingAdded_ = false;
        removeEventListener(Event::ADDED_TO_STAGE, this, &PetViewBase::onAdded);
    }
    // After a swap both pointers name one view, which is then disposed once, below.
    if (pending_ && pending_ != dragonMC) pending_->dispose();
    pending_.reset();
    if (dragonMC) {
        dragonMC->dispose();
        if (dragonMC->parent()) dragonMC->parent()->removeChild(dragonMC.get());
    }
    dragonMC.reset();
}

}  // namespace me::module::map::pet
