/*
 * Gives each event kind the name its listeners are called with. The switch holds the names, and
 * the string table is filled from it on the first call, so both forms of a name agree.
 */
#include "platform/skeletal/ArmatureEvent.h"

#include <array>

namespace platform::skeletal {

const char* ArmatureEvent::typeName(Kind kind) {
    switch (kind) {
        case Kind::ZOrderUpdated:
            return "zOrderUpdated";
        case Kind::Start:
            return "start";
        case Kind::Complete:
            return "complete";
        case Kind::LoopComplete:
            return "loopComplete";
        case Kind::FadeIn:
            return "fadeIn";
        case Kind::FadeInComplete:
            return "fadeInComplete";
        case Kind::FadeOut:
            return "fadeOut";
        case Kind::FadeOutComplete:
            return "fadeOutComplete";
        case Kind::MovementChange:
            return "movementChange";
        case Kind::AnimationFrame:
            return "animationFrameEvent";
        case Kind::BoneFrame:
            return "boneFrameEvent";
        case Kind::MovementFrame:
            return "movementFrameEvent";
    }
    // Reached only by a value outside the enumeration. With no default label, a compiler can warn
    // about a new kind that has no case.
    return "";
}

const std::string& ArmatureEvent::type(Kind kind) {
    // Never destroyed: listeners held by singletons leave during the program's exit.
    static const auto* names = [] {
        auto* out = new std::array<std::string, kKinds>;
        // Each string sits at its enumerator's value, so the kinds must run from 0 without gaps
        // and kKinds must equal their count. A kind numbered 12 with kKinds still at 12 would
        // index past the array.
        for (int k = 0; k < kKinds; ++k)
            (*out)[static_cast<std::size_t>(k)] = typeName(static_cast<Kind>(k));
        return out;
    }();
    return (*names)[static_cast<std::size_t>(kind)];
}

}  // namespace platform::skeletal
