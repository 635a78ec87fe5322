/*
 * Plays the frames of one state of a pet resource in a child bitmap. start takes the frames from
 * the shared cache, or loads the bytes first and goes on in resourceArrived. takeFrames captures
 * the state if the cache has not done so, copies the frame list and takes a hold on the entry.
 * play then sets a timer loop whose tick calls step to show the next picture. holding_ records the
 * hold, so that setState, dispose or the destructor gives it back once.
 */
#include "me/module/map/pet/DragonMove.h"

#include <cmath>

#include "App.h"
#include "fw/utils/PositionUtil.h"
#include "me/module/map/pet/DragonMoveCache.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/managers/ResContent.h"
#include "platform/events/Event.h"

namespace me::module::map::pet {

using platform::events::Event;

DragonMove::DragonMove(std::string url, std::string symbol, std::string state, Handler loadEnd,
                       Handler playEnd)
    : playEndCallBack(std::move(playEnd)),
      loadEndCallBack(std::move(loadEnd)),
      url_(std::move(url)),
      symbol_(std::move(symbol)),
      state_(std::move(state)),
      bitmap_(std::make_shared<platform::display::Bitmap>()) {
    setMouseEnabled(false);
    setMouseChildren(false);
    addChild(bitmap_);
}

DragonMove::~DragonMove() {
    App::clearJobsOf(this);
    // A view dropped without dispose still lets go of its frames.
    if (holding_) DragonMoveCache::shared().release(url_, state_);
}

std::shared_ptr<platform::display::BitmapData> DragonMove::shownPicture() const {
    return bitmap_ ? bitmap_->bitmapData() : nullptr;
}

void DragonMove::start() {
    if (disposed_) return;
    auto& cache = DragonMoveCache::shared();
    cache.entry(url_, state_);
    if (cache.knows(url_)) {
        takeFrames();
        // Moved out and cleared before the call, so the handler runs at most once even if it calls
        // back into this view.
        if (auto done = std::move(loadEndCallBack)) {
            loadEndCallBack = nullptr;
            done();
        }
    } else {
        // The answer may come after the view is gone. dispose and destruction both let the token
        // expire, and the lambda checks it before touching self.
        const std::weak_ptr<int> alive = life_;
        auto* self = this;
        App::petLoader().loadBYTE(
            url_, osvan::core::handlers::Handler::make([alive, self](const auto& args) {
                if (alive.expired()) return;
                const auto content =
                    osvan::core::handlers::Handler::arg<osvan::core::managers::ResContent>(args, 0);
                const auto& v = content.value();
                if (!v.isBytes()) {
                    self->resourceArrived(nullptr);
                    return;
                }
                const std::vector<std::uint8_t> bytes(v.asBytes().begin(), v.asBytes().end());
                self->resourceArrived(&bytes);
            }));
    }
    // The load handler may have disposed of the view. Otherwise stepping starts even while the
    // load is under way; step shows nothing until frames arrive.
    if (disposed_) return;
    if (playState_ == 0) startStepping();
}

void DragonMove::resourceArrived(const std::vector<std::uint8_t>* bytes) {
    // Frames may already be held if setState found the resource in the cache during the load;
    // taking them again would add a second hold.
    if (disposed_ || holding_) return;
    auto& cache = DragonMoveCache::shared();
    // Another view may have parsed it meanwhile.
    if (!cache.knows(url_) && (!bytes || !cache.putResource(url_, *bytes))) return;
    takeFrames();
    if (!holding_) return;
    if (auto done = std::move(loadEndCallBack)) {
        loadEndCallBack = nullptr;
        done();
    }
}

void DragonMove::takeFrames() {
    auto& cache = DragonMoveCache::shared();
    DragonFrames& e = cache.entry(url_, state_);
    if (!e.captured) {
        DragonFrames fresh;
        if (!cache.capture(url_, symbol_, state_, fresh)) return;
        fresh.captured = true;
        // The capture may have grown the cache's tables: look the entry up again.
        cache.entry(url_, state_) = std::move(fresh);
    }
    const DragonFrames& got = cache.entry(url_, state_);
    // Copies the list but shares the pictures, which are held by shared pointers.
    frames_ = got.bmp;
    bound_ = got.bound;
    frameRate_ = got.frameRate;
    isNew_ = got.isNew;
    cache.hold(url_, state_);
    holding_ = true;
    if (CNum >= curTotalNum()) CNum = 0;
    step();
    // The frame is centred again now that the picture is known. Comparing with parent() first
    // means a frame the view has since left is not used.
    if (fitFrame_ && fitFrame_ == parent()) fw::utils::PositionUtil::putDragonMoveCenter(*this, fitFrame_);
}

void DragonMove::fitToFrame(platform::display::DisplayObjectContainer* frame) {
    fitFrame_ = frame;
    fw::utils::PositionUtil::putDragonMoveCenter(*this, frame);
}

void DragonMove::step() {
    // end_ is set with the last picture but acted on one step later, so that picture stands for
    // its full interval. With three frames, steps one to three show 0, 1 and 2; the fourth runs
    // playEndCallBack and then shows 0.
    if (end_) {
        end_ = false;
        if (playEndCallBack) {
            // A copy is called because the handler may dispose of the view, which clears
            // playEndCallBack while it is running.
            auto keep = playEndCallBack;
            keep();
            if (disposed_) return;
        }
    }
    if (frames_.empty()) return;
    if (CNum < 0 || CNum >= curTotalNum()) CNum = 0;
    const auto& f = frames_[static_cast<std::size_t>(CNum)];
    bitmap_->setBitmapData(f.bmp);
    // With isNew_ the frame keeps its own offset. Otherwise it moves left by half the first
    // frame's width and up by its full height: offset 3, -2 with bounds 101 by 80 gives -47, -82.
    if (isNew_) {
        bitmap_->setX(f.offset.x);
        bitmap_->setY(f.offset.y);
    } else {
        bitmap_->setX(f.offset.x - std::floor(bound_.width / 2));
        bitmap_->setY(f.offset.y - bound_.height);
    }
    if (++CNum >= curTotalNum()) {
        CNum = 0;
        end_ = true;
    }
}

void DragonMove::tick() {
    // The timer replays missed periods in one frame: a picture loop shows one step and goes on
    // from now.
    const auto frame = App::timer().frameCount();
    if (frame == lastStepFrame_) {
        play();
        return;
    }
    lastStepFrame_ = frame;
    step();
}

void DragonMove::startStepping() {
    if (stage()) {
        play();
        return;
    }
    // The flag keeps a repeated call from adding the listener twice.
    if (!waitingAdded_) {
        waitingAdded_ = true;
        addEventListener(Event::ADDED_TO_STAGE, this, &DragonMove::onAdded);
    }
}

void DragonMove::onAdded(Event&) {
    if (waitingAdded_) {
        waitingAdded_ = false;
        removeEventListener(Event::ADDED_TO_STAGE, this, &DragonMove::onAdded);
    }
    // A view paused or stopped before it reached the stage stays that way.
    if (playState_ == 0 && !disposed_) play();
}

void DragonMove::clearStepping() {
    App::timer().clearTimer(this, &DragonMove::tick);
}

void DragonMove::play() {
    if (disposed_) return;
    playState_ = 0;
    // A rate of 0 has no interval: the timer runs a delay below 1 ms once and sets no loop.
    const double interval = frameRate_ > 0 ? std::trunc(1000.0 / frameRate_) : 0;
    // 12 frames a second give trunc(83.33) = 83 ms; a rate above 1000 falls below 1 and is treated
    // like a rate of 0.
    if (interval < 1) {
        // No loop: one step, then it stands still.
        clearStepping();
        step();
        return;
    }
    // Counts the current frame as already stepped, so the loop shows its next picture in a later
    // frame.
    lastStepFrame_ = App::timer().frameCount();
    App::timer().doLoop(interval, this, &DragonMove::tick);
}

void DragonMove::pause() {
    clearStepping();
    playState_ = 1;
}

void DragonMove::stop() {
    CNum = 0;
    // Cleared before step, so that stopping on the last picture does not run playEndCallBack. step
    // then shows frame 0, and with several frames a later play goes on from frame 1.
    end_ = false;
    step();
    clearStepping();
    playState_ = 2;
}

void DragonMove::setState(const std::string& state) {
    if (disposed_) return;
    // Has to come before the switch: it ends the loop, and the release below still needs the old
    // state_. If the resource is not loaded yet, the old frames stay in use until resourceArrived
    // takes those of the new state.
    stop();
    auto& cache = DragonMoveCache::shared();
    // The old frames stay in the cache for the next view of that state.
    if (holding_) cache.release(url_, state_, false);
    holding_ = false;
    state_ = state;
    cache.entry(url_, state_);
    if (cache.knows(url_)) takeFrames();
    play();
}

void DragonMove::dispose() {
    clearStepping();
    if (waitingAdded_) {
        waitingAdded_ = false;
        removeEventListener(Event::ADDED_TO_STAGE, this, &DragonMove::onAdded);
    }
    CNum = 0;
    playEndCallBack = nullptr;
    loadEndCallBack = nullptr;
    // Cuts off a load still under way. Clearing holding_ after the release below keeps the
    // destructor from releasing a second time.
    life_.reset();
    if (holding_) DragonMoveCache::shared().release(url_, state_);
    holding_ = false;
    disposed_ = true;
    frames_.clear();
    if (bitmap_) bitmap_->setBitmapData(nullptr);
}

}  // namespace me::module::map::pet
