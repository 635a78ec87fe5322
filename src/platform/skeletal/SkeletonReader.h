#pragma once
// Reads the armature document (JSON) of a skeletal-animation file into SkeletonData,
// validating every name, index, count and number.
//
// {"format": "skanim", "version": 1,
//  "regions": [{"name", "x", "y", "width", "height", "pivotX", "pivotY"}],
//  "armatures": [{"name", "defaultAnimation"?,
//    "bones": [{"name", "parent"?, "x"?, "y"?, "rotation"?, "scaleX"?, "scaleY"?}],   parents first
//    "slots": [{"name", "bone", "displays": [region names], "display"?, "color"?: [r, g, b, a]}],
//    "animations": [{"name", "duration", "playTimes"?,
//      "bones": [{"bone", "keys": [{"time", "x"?, ..., "ease"?}]}],
//      "slots": [{"slot", "keys": [{"time", "color"?, "display"?, "z"?, "ease"?}]}],
//      "events": [{"time", "name", "kind"?: "frame" | "bone" | "movement", "bone"?}]}]}]}
// Times are seconds; rotation is degrees; "ease" names an ease of platform::tween::Ease.

#include <memory>

#include "platform/data/Value.h"
#include "platform/skeletal/SkeletonData.h"

namespace platform::skeletal {

class SkeletonReader {
  public:
    static constexpr std::size_t kMaxRegions = 4096;
    static constexpr std::size_t kMaxArmatures = 256;
    static constexpr std::size_t kMaxBones = 512;
    static constexpr std::size_t kMaxSlots = 512;
    static constexpr std::size_t kMaxAnimations = 256;
    static constexpr std::size_t kMaxKeys = 1'000'000;  // all keys and events of a file together
    static constexpr std::size_t kMaxName = 256;
    static constexpr double kMaxDuration = 3600;
    static constexpr double kMaxCoordinate = 1e6;

    // Throws SkeletalError naming the place of the first fault.
    static std::shared_ptr<SkeletonData> read(const data::Value& doc, int atlasWidth, int atlasHeight);
};

}  // namespace platform::skeletal
