#include "platform/skeletal/ArmatureEvent.h"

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
    return "";
}

}  // namespace platform::skeletal
