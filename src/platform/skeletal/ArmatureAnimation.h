#pragma once
// Playback state of one armature: which animation, where in it, how many loops, how fast.
// Events are sent from advanceTime(), never from the calls that start or stop playback.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/skeletal/ArmatureEvent.h"
#include "platform/skeletal/SkeletonData.h"

namespace platform::skeletal {

class Armature;

class ArmatureAnimation {
  public:
    // Loop boundaries handled one by one per advance; a longer jump skips whole loops silently.
    static constexpr int kMaxLoopsPerAdvance = 64;
    // Frame events delivered per advance; the rest of that advance's events are dropped, so a
    // file packing many events into a short loop cannot stall the frame.
    static constexpr int kMaxEventsPerAdvance = 1024;

    explicit ArmatureAnimation(Armature& owner) : owner_(owner) {}
    ArmatureAnimation(const ArmatureAnimation&) = delete;
    ArmatureAnimation& operator=(const ArmatureAnimation&) = delete;

    // Resumes the current animation where it stopped; one that completed starts again; without
    // one the armature's default animation starts. False when the armature has no animation.
    bool play();
    // Starts the named animation from its beginning; playTimes < 0 takes the file's count
    // (0 loops for ever). False, changing nothing, for a name the armature does not hold.
    bool gotoAndPlay(std::string_view name, int playTimes = -1);
    // Shows the named animation at the given time, stopped.
    bool gotoAndStop(std::string_view name, double seconds);
    void stop();

    bool isPlaying() const { return playing_; }
    bool isComplete() const { return complete_; }
    // Empty when none was chosen yet.
    std::string currentName() const { return current_ ? current_->name : std::string(); }
    double currentTime() const { return time_; }
    int loopsDone() const { return loops_; }
    // Speed factor; negative and non-finite values count as 0.
    void setTimeScale(double scale);
    double timeScale() const { return timeScale_; }

    void advanceTime(double seconds);

  private:
    bool emit(ArmatureEvent::Kind kind, const SkeletonData::Animation* anim, const std::string& label = {},
              int bone = -1);
    bool fireEvents(double from, double to, bool includeEnd, int& budget);
    void start(const SkeletonData::Animation* anim, int playTimes);

    Armature& owner_;
    const SkeletonData::Animation* current_ = nullptr;
    const SkeletonData::Animation* fadingOut_ = nullptr;
    double time_ = 0;
    double timeScale_ = 1;
    int playTimes_ = 0;
    int loops_ = 0;
    bool playing_ = false;
    bool complete_ = false;
    bool pendingStart_ = false;
    bool changed_ = false;
    // Bumped by every play/stop call, so a listener that restarts playback ends the step it was called from.
    std::uint64_t generation_ = 0;
};

}  // namespace platform::skeletal
