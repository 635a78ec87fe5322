#pragma once
// One posed skeleton built from SkeletonData: bone transforms, slot colours, displays and draw
// order, its animation, and listeners for its events.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/skeletal/ArmatureAnimation.h"
#include "platform/skeletal/ArmatureEvent.h"
#include "platform/skeletal/DrawItem.h"
#include "platform/skeletal/SkeletonData.h"

namespace platform::skeletal {

class Armature {
  public:
    using Listener = std::function<void(const ArmatureEvent&)>;
    using ListenerId = std::uint64_t;

    // `def` must belong to `data`.
    Armature(std::shared_ptr<const SkeletonData> data, const SkeletonData::Armature& def);
    Armature(const Armature&) = delete;
    Armature& operator=(const Armature&) = delete;

    const std::string& name() const { return def_.name; }
    const SkeletonData::Armature& definition() const { return def_; }
    ArmatureAnimation& animation() { return animation_; }
    const ArmatureAnimation& animation() const { return animation_; }
    void advanceTime(double seconds) { animation_.advanceTime(seconds); }

    std::size_t boneCount() const { return locals_.size(); }
    int findBone(std::string_view n) const { return def_.findBone(n); }
    const SkeletonData::Transform& boneLocal(int bone) const;
    // Bone space to armature space.
    const display::Matrix& boneWorld(int bone);

    std::size_t slotCount() const { return slots_.size(); }
    int findSlot(std::string_view n) const { return def_.findSlot(n); }
    int slotDisplay(int slot) const;  // -1: hidden
    const SkeletonData::Colour& slotColour(int slot) const;
    // Slot indexes back to front.
    const std::vector<int>& drawOrder() const { return drawOrder_; }

    // Appends the visible slots, back to front.
    void draw(std::vector<DrawItem>& out);

    ListenerId addListener(ArmatureEvent::Kind kind, Listener listener);
    void removeListener(ListenerId id);
    void removeListeners(ArmatureEvent::Kind kind);
    bool hasListener(ArmatureEvent::Kind kind) const;

    // Called after every change of pose (the display node marks itself for redrawing).
    void setPoseObserver(std::function<void()> observer) { poseObserver_ = std::move(observer); }

    // Poses of the animation machinery.
    void setupPose();
    // Returns true when the draw order changed.
    bool pose(const SkeletonData::Animation& anim, double time);
    void emit(const ArmatureEvent& event);

  private:
    struct SlotState {
        int display = -1;
        int z = 0;
        SkeletonData::Colour colour;
    };
    struct Entry {
        ListenerId id;
        ArmatureEvent::Kind kind;
        std::shared_ptr<Listener> fn;
    };

    bool updateDrawOrder();
    void updateWorld();

    std::shared_ptr<const SkeletonData> data_;
    const SkeletonData::Armature& def_;
    std::vector<SkeletonData::Transform> locals_;
    std::vector<display::Matrix> world_;
    bool worldDirty_ = true;
    std::vector<SlotState> slots_;
    std::vector<int> drawOrder_;
    bool reordered_ = false;  // the draw order differs from the setup order
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
    std::function<void()> poseObserver_;
    ArmatureAnimation animation_;
};

}  // namespace platform::skeletal
