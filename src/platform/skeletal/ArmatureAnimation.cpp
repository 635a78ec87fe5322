/*
 * Moves a playback position through an animation, poses the owning armature there and sends the
 * events passed on the way. Starting or seeking poses at once but only flags the start events,
 * which the next advanceTime() with playback on sends first. Listeners may call back into this
 * class, so emit() compares generation_ before and after delivery, and a change makes the callers
 * drop the rest of their step.
 */
#include "platform/skeletal/ArmatureAnimation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/skeletal/Armature.h"

namespace platform::skeletal {

using Kind = ArmatureEvent::Kind;

// Needs a non-null animation. The one being replaced gets fade-out events only if it was still
// playing and is a different one.
void ArmatureAnimation::start(const SkeletonData::Animation* anim, int playTimes) {
    ++generation_;
    if (current_ && current_ != anim && playing_) fadingOut_ = current_;
    changed_ = current_ != anim;
    current_ = anim;
    time_ = 0;
    loops_ = 0;
    playTimes_ = playTimes < 0 ? anim->playTimes : playTimes;
    playing_ = true;
    complete_ = false;
    pendingStart_ = true;
    owner_.pose(*anim, 0);
}

bool ArmatureAnimation::play() {
    // Resuming leaves the position and loop count alone, and calling this while already playing
    // does not bump generation_, so it does not cut short a step in progress.
    if (current_ && !complete_) {
        if (!playing_) ++generation_;
        playing_ = true;
        return true;
    }
    const auto& def = owner_.definition();
    const SkeletonData::Animation* anim = current_;
    if (!anim && def.defaultAnimation >= 0)
        anim = &def.animations[static_cast<std::size_t>(def.defaultAnimation)];
    if (!anim) return false;
    start(anim, -1);
    return true;
}

bool ArmatureAnimation::gotoAndPlay(std::string_view name, int playTimes) {
    const auto& def = owner_.definition();
    const int i = def.findAnimation(name);
    if (i < 0) return false;
    start(&def.animations[static_cast<std::size_t>(i)], playTimes);
    return true;
}

// The time is clamped to the animation's length, and a non-finite one counts as 0. The start
// events stay pending until play() is called, as advanceTime() does nothing while stopped.
bool ArmatureAnimation::gotoAndStop(std::string_view name, double seconds) {
    const auto& def = owner_.definition();
    const int i = def.findAnimation(name);
    if (i < 0) return false;
    ++generation_;
    const SkeletonData::Animation* anim = &def.animations[static_cast<std::size_t>(i)];
    changed_ = current_ != anim;
    current_ = anim;
    time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0, anim->duration) : 0;
    loops_ = 0;
    playTimes_ = anim->playTimes;
    playing_ = false;
    complete_ = false;
    pendingStart_ = true;
    owner_.pose(*anim, time_);
    return true;
}

void ArmatureAnimation::stop() {
    if (playing_) ++generation_;
    playing_ = false;
}

void ArmatureAnimation::setTimeScale(double scale) {
    timeScale_ = std::isfinite(scale) && scale > 0 ? scale : 0;
}

// Returns false when a listener started, stopped or sought playback; the caller must then return
// without touching the state, which belongs to the new playback.
bool ArmatureAnimation::emit(Kind kind, const SkeletonData::Animation* anim, const std::string& label,
                             int bone) {
    const std::uint64_t gen = generation_;
    ArmatureEvent e;
    e.kind = kind;
    e.armature = &owner_;
    if (anim) e.animation = anim->name;
    e.frameLabel = label;
    if (bone >= 0) e.bone = owner_.definition().bones[static_cast<std::size_t>(bone)].name;
    owner_.emit(e);
    return gen == generation_;
}

// Covers from up to but not including to, unless includeEnd is set, and needs events sorted by
// time. An event at 0.5 is thus skipped by the step 0.4 to 0.5 and sent once by 0.5 to 0.6. A
// spent budget still returns true, so playback goes on without the remaining events.
bool ArmatureAnimation::fireEvents(double from, double to, bool includeEnd, int& budget) {
    const auto& events = current_->events;
    auto it = std::lower_bound(events.begin(), events.end(), from,
                               [](const SkeletonData::Event& ev, double t) { return ev.time < t; });
    for (; it != events.end() && budget > 0; ++it) {
        const SkeletonData::Event& ev = *it;
        if (ev.time > to || (ev.time == to && !includeEnd)) break;
        --budget;
        Kind kind = Kind::AnimationFrame;
        if (ev.kind == SkeletonData::EventKind::Bone) kind = Kind::BoneFrame;
        if (ev.kind == SkeletonData::EventKind::Movement) kind = Kind::MovementFrame;
        if (!emit(kind, current_, ev.name, ev.bone)) return false;
    }
    return true;
}

void ArmatureAnimation::advanceTime(double seconds) {
    if (!playing_ || !current_) return;
    const SkeletonData::Animation* anim = current_;
    if (pendingStart_) {
        // Cleared before sending, as a listener that starts another animation sets the flag again
        // for the next advance.
        pendingStart_ = false;
        if (const auto* old = std::exchange(fadingOut_, nullptr)) {
            if (!emit(Kind::FadeOut, old) || !emit(Kind::FadeOutComplete, old)) return;
        }
        if (std::exchange(changed_, false) && !emit(Kind::MovementChange, anim)) return;
        if (!emit(Kind::FadeIn, anim) || !emit(Kind::Start, anim) || !emit(Kind::FadeInComplete, anim))
            return;
    }
    // A zero step still sends pending start events and refreshes the pose.
    double step = std::isfinite(seconds) && seconds > 0 ? seconds * timeScale_ : 0;
    int budget = kMaxEventsPerAdvance;
    // Each turn handles one stretch up to the end of the loop. With duration 1, time 0.8 and step
    // 0.5, the first turn sends the events from 0.8 to 1 inclusive and carries 0.3 over; the
    // second covers 0 to 0.3 and stops there.
    for (int boundaries = 0;; ++boundaries) {
        const double target = time_ + step;
        if (target < anim->duration) {
            if (!fireEvents(time_, target, false, budget)) return;
            time_ = target;
            break;
        }
        if (!fireEvents(time_, anim->duration, true, budget)) return;
        step = target - anim->duration;
        ++loops_;
        if (playTimes_ > 0 && loops_ >= playTimes_) {
            // The final state is set before any event goes out, so a Complete listener sees the
            // animation as finished and may start another one.
            time_ = anim->duration;
            playing_ = false;
            complete_ = true;
            ++generation_;
            if (owner_.pose(*anim, time_)) emit(Kind::ZOrderUpdated, anim);
            emit(Kind::Complete, anim);
            return;
        }
        time_ = 0;
        if (!emit(Kind::LoopComplete, anim)) return;
        // Past the limit the whole loops in the remainder are dropped: with duration 1, a
        // remainder of 10.25 becomes 0.25, and the ten loops are not added to loops_.
        if (boundaries >= kMaxLoopsPerAdvance) step = std::fmod(step, anim->duration);
    }
    if (owner_.pose(*anim, time_)) emit(Kind::ZOrderUpdated, anim);
}

}  // namespace platform::skeletal
