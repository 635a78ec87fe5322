#pragma once
// Parsed skeletal-animation data: the atlas regions and the armatures with their animations.
// Immutable once read; armatures built from it share it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/tween/Ease.h"

namespace platform::skeletal {

struct SkeletonData {
    struct Region {
        std::string name;
        int x = 0, y = 0, width = 0, height = 0;
        double pivotX = 0, pivotY = 0;  // the point of the picture that sits on the bone
    };
    struct Transform {
        double x = 0, y = 0;
        double rotation = 0;  // degrees, clockwise on screen
        double scaleX = 1, scaleY = 1;
    };
    struct Colour {
        double r = 1, g = 1, b = 1, a = 1;  // multipliers 0..1
        bool operator==(const Colour&) const = default;
    };
    struct Bone {
        std::string name;
        int parent = -1;  // always an earlier bone
        Transform setup;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        std::vector<int> displays;  // region indexes
        int display = 0;            // -1: nothing shown
        Colour colour;
    };
    // Missing channels of a key hold the setup values.
    struct BoneKey {
        double time = 0;
        Transform value;
        tween::EaseFunction ease = &tween::Ease::linear;  // towards the next key
    };
    struct SlotKey {
        double time = 0;
        Colour colour;
        int display = 0;  // switches at the key
        int z = 0;        // draw-order offset, switches at the key
        tween::EaseFunction ease = &tween::Ease::linear;
    };
    struct BoneTimeline {
        int bone = 0;
        std::vector<BoneKey> keys;
    };
    struct SlotTimeline {
        int slot = 0;
        std::vector<SlotKey> keys;
    };
    enum class EventKind { Frame, Bone, Movement };
    struct Event {
        double time = 0;
        std::string name;
        EventKind kind = EventKind::Frame;
        int bone = -1;
    };
    struct Animation {
        std::string name;
        double duration = 1;  // seconds
        int playTimes = 0;    // 0: loops for ever
        std::vector<BoneTimeline> bones;
        std::vector<SlotTimeline> slots;
        std::vector<Event> events;  // sorted by time
    };
    struct Armature {
        std::string name;
        std::vector<Bone> bones;
        std::vector<Slot> slots;  // in display order, back to front
        std::vector<Animation> animations;
        int defaultAnimation = -1;

        int findBone(std::string_view n) const;
        int findSlot(std::string_view n) const;
        int findAnimation(std::string_view n) const;
    };

    int atlasWidth = 0, atlasHeight = 0;
    std::vector<Region> regions;
    std::vector<Armature> armatures;

    const Armature* findArmature(std::string_view n) const;
    int findRegion(std::string_view n) const;
};

}  // namespace platform::skeletal
