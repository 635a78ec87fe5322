#pragma once
// What an armature reports to its listeners.

#include <string>

namespace platform::skeletal {

class Armature;

struct ArmatureEvent {
    enum class Kind {
        ZOrderUpdated,
        Start,
        Complete,
        LoopComplete,
        FadeIn,
        FadeInComplete,
        FadeOut,
        FadeOutComplete,
        MovementChange,
        AnimationFrame,
        BoneFrame,
        MovementFrame,
    };
    static constexpr int kKinds = 12;

    Kind kind = Kind::Start;
    Armature* armature = nullptr;
    std::string animation;   // the animation playing
    std::string frameLabel;  // frame events: the event's name
    std::string bone;        // bone frame events: the bone's name

    // The event type name the display side dispatches ("start", "complete", "animationFrameEvent", ...).
    static const char* typeName(Kind kind);
    // The same name as a string kept for the run, for listener calls.
    static const std::string& type(Kind kind);
};

}  // namespace platform::skeletal
