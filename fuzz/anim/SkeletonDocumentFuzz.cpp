// The armature document inside a skeletal-animation file, past the container's checksum. What
// reads is also played for a few long frames: no document may stall a frame with its events.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/data/Json.h"
#include "platform/skeletal/Armature.h"
#include "platform/skeletal/ArmatureAnimation.h"
#include "platform/skeletal/SkeletalError.h"
#include "platform/skeletal/SkeletonReader.h"

using platform::skeletal::Armature;
using platform::skeletal::ArmatureAnimation;
using platform::skeletal::ArmatureEvent;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto doc =
            platform::data::Json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
        auto skel = platform::skeletal::SkeletonReader::read(doc, 64, 64);
        for (const auto& def : skel->armatures) {
            auto arm = std::make_shared<Armature>(skel, def);
            long delivered = 0;
            for (int k = 0; k < ArmatureEvent::kKinds; ++k)
                arm->addListener(static_cast<ArmatureEvent::Kind>(k),
                                 [&](const ArmatureEvent&) { ++delivered; });
            for (const auto& anim : def.animations) {
                if (!arm->animation().gotoAndPlay(anim.name)) continue;
                for (double step : {0.05, 0.5, 0.05}) {
                    delivered = 0;
                    arm->advanceTime(step);
                    // Frame events, plus a few per loop boundary crossed.
                    if (delivered > ArmatureAnimation::kMaxEventsPerAdvance +
                                        8 * ArmatureAnimation::kMaxLoopsPerAdvance + 16)
                        __builtin_trap();
                }
            }
        }
    } catch (const platform::data::JsonError&) {
    } catch (const platform::skeletal::SkeletalError&) {
    }
    return 0;
}
