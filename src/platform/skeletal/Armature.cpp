/*
 * Evaluates an animation at a given time into bone transforms and slot states, and turns these
 * into a list of things to draw. pose() and setupPose() rewrite the local state in full, mark the
 * world matrices stale, refresh the draw order and then tell the observer. World matrices are
 * computed only when boneWorld() or draw() next asks for them. Apart from posing, the class keeps
 * the listener list through which ArmatureAnimation delivers its events.
 */
#include "platform/skeletal/Armature.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

namespace platform::skeletal {

namespace {

using Data = SkeletonData;

double lerp(double a, double b, double e) {
    return a + (b - a) * e;
}

// Needs keys sorted by time, and at least one of them for the index to be usable. With keys at 0,
// 0.5 and 1, a time of 0.5 gives index 1; among keys of equal time the last one wins.
template <class Key>
std::size_t keyBefore(const std::vector<Key>& keys, double t) {
    // Last key at or before t (0 when t precedes them all).
    auto it =
        std::upper_bound(keys.begin(), keys.end(), t, [](double v, const Key& k) { return v < k.time; });
    return it == keys.begin() ? 0 : static_cast<std::size_t>(it - keys.begin()) - 1;
}

// Eased share of the way from k0 to k1, where the earlier key's easing governs the stretch. A span
// of zero or less gives 1, the later key, and avoids dividing by zero.
template <class Key>
double progress(const Key& k0, const Key& k1, double t) {
    const double span = k1.time - k0.time;
    if (span <= 0) return 1;
    return k0.ease(std::clamp((t - k0.time) / span, 0.0, 1.0));
}

}  // namespace

// def_ and the region pointers handed out by draw() point into the skeleton data, which data_
// keeps alive. The arrays are sized here once, and setupPose() relies on their matching the
// definition.
Armature::Armature(std::shared_ptr<const SkeletonData> data, const SkeletonData::Armature& def)
    : data_(std::move(data)), def_(def), animation_(*this) {
    locals_.resize(def_.bones.size());
    world_.resize(def_.bones.size());
    slots_.resize(def_.slots.size());
    drawOrder_.resize(def_.slots.size());
    for (std::size_t i = 0; i < drawOrder_.size(); ++i)
        drawOrder_[i] = static_cast<int>(i);
    setupPose();
}

const SkeletonData::Transform& Armature::boneLocal(int bone) const {
    return locals_.at(static_cast<std::size_t>(bone));
}

// The reference points into world_, so its contents change when a later pose is evaluated. An
// index out of range throws.
const display::Matrix& Armature::boneWorld(int bone) {
    if (worldDirty_) updateWorld();
    return world_.at(static_cast<std::size_t>(bone));
}

int Armature::slotDisplay(int slot) const {
    return slots_.at(static_cast<std::size_t>(slot)).display;
}

const SkeletonData::Colour& Armature::slotColour(int slot) const {
    return slots_.at(static_cast<std::size_t>(slot)).colour;
}

// Clearing each z offset lets updateDrawOrder() bring back the definition's slot order.
void Armature::setupPose() {
    for (std::size_t i = 0; i < locals_.size(); ++i)
        locals_[i] = def_.bones[i].setup;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        slots_[i] = {def_.slots[i].display, 0, def_.slots[i].colour};
    worldDirty_ = true;
    updateDrawOrder();
    if (poseObserver_) poseObserver_();
}

// Each call starts from the setup values, so the result depends only on the animation and the
// time, not on the previous pose. Bones and slots without keys in this animation fall back to
// their setup state.
bool Armature::pose(const SkeletonData::Animation& anim, double t) {
    for (std::size_t i = 0; i < locals_.size(); ++i)
        locals_[i] = def_.bones[i].setup;
    for (const Data::BoneTimeline& tl : anim.bones) {
        if (tl.keys.empty()) continue;
        const std::size_t k = keyBefore(tl.keys, t);
        const Data::BoneKey& k0 = tl.keys[k];
        Data::Transform& out = locals_[static_cast<std::size_t>(tl.bone)];
        // Before the first key and from the last key on, the key's value is held; nothing is
        // extrapolated.
        if (k + 1 >= tl.keys.size() || t <= k0.time) {
            out = k0.value;
            continue;
        }
        const Data::BoneKey& k1 = tl.keys[k + 1];
        const double e = progress(k0, k1, t);
        out.x = lerp(k0.value.x, k1.value.x, e);
        out.y = lerp(k0.value.y, k1.value.y, e);
        // Plain interpolation without taking the shorter way round: halfway from 350 to 10 degrees
        // is 180, not 0.
        out.rotation = lerp(k0.value.rotation, k1.value.rotation, e);
        out.scaleX = lerp(k0.value.scaleX, k1.value.scaleX, e);
        out.scaleY = lerp(k0.value.scaleY, k1.value.scaleY, e);
    }
    for (std::size_t i = 0; i < slots_.size(); ++i)
        slots_[i] = {def_.slots[i].display, 0, def_.slots[i].colour};
    for (const Data::SlotTimeline& tl : anim.slots) {
        if (tl.keys.empty()) continue;
        const std::size_t k = keyBefore(tl.keys, t);
        const Data::SlotKey& k0 = tl.keys[k];
        SlotState& out = slots_[static_cast<std::size_t>(tl.slot)];
        // Display and z switch at the key and hold until the next one; only the colour is blended.
        out.display = k0.display;
        out.z = k0.z;
        out.colour = k0.colour;
        if (k + 1 < tl.keys.size() && t > k0.time) {
            const Data::SlotKey& k1 = tl.keys[k + 1];
            const double e = progress(k0, k1, t);
            out.colour = {lerp(k0.colour.r, k1.colour.r, e), lerp(k0.colour.g, k1.colour.g, e),
                          lerp(k0.colour.b, k1.colour.b, e), lerp(k0.colour.a, k1.colour.a, e)};
        }
    }
    worldDirty_ = true;
    // Done before the observer runs, so that it sees the new order along with the new pose.
    const bool reordered = updateDrawOrder();
    if (poseObserver_) poseObserver_();
    return reordered;
}

// Sorts the slots by index plus z. With three slots and z = 2 on slot 0, the sort values are 2, 1
// and 2; the stable sort leaves slot 0 ahead of slot 2 on the tie, giving 1, 0, 2.
bool Armature::updateDrawOrder() {
    // Most poses move no slot: skip the sort then (and the allocation it would need).
    const bool anyOffset =
        std::any_of(slots_.begin(), slots_.end(), [](const SlotState& s) { return s.z != 0; });
    if (!anyOffset && !reordered_) return false;
    std::vector<int> order(slots_.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int l, int r) {
        return l + slots_[static_cast<std::size_t>(l)].z < r + slots_[static_cast<std::size_t>(r)].z;
    });
    // Remembered so that the first pose without offsets still sorts once and undoes the earlier
    // order; after that the early return applies.
    reordered_ = anyOffset;
    if (order == drawOrder_) return false;
    drawOrder_ = std::move(order);
    return true;
}

// Brings all world matrices up to date in one pass, applying a bone's own transform first and its
// parent's after it.
void Armature::updateWorld() {
    for (std::size_t i = 0; i < locals_.size(); ++i) {
        const Data::Transform& t = locals_[i];
        display::Matrix local;
        local.createBox(t.scaleX, t.scaleY, t.rotation * std::numbers::pi / 180, t.x, t.y);
        const int parent = def_.bones[i].parent;
        // Parents precede children, so theirs is already up to date.
        world_[i] = parent < 0 ? local : local.concatenated(world_[static_cast<std::size_t>(parent)]);
    }
    worldDirty_ = false;
}

void Armature::draw(std::vector<DrawItem>& out) {
    if (worldDirty_) updateWorld();
    for (int s : drawOrder_) {
        const SlotState& state = slots_[static_cast<std::size_t>(s)];
        const Data::Slot& slot = def_.slots[static_cast<std::size_t>(s)];
        // An index of -1 or one beyond the slot's displays draws nothing.
        if (state.display < 0 || static_cast<std::size_t>(state.display) >= slot.displays.size()) continue;
        const Data::Region& region =
            data_->regions[static_cast<std::size_t>(slot.displays[static_cast<std::size_t>(state.display)])];
        // Moves the region's pivot to the origin first, so that the bone turns and scales the
        // image about that point.
        const display::Matrix pivot(1, 0, 0, 1, -region.pivotX, -region.pivotY);
        out.push_back(
            {&region, pivot.concatenated(world_[static_cast<std::size_t>(slot.bone)]), state.colour, s});
    }
}

// Ids count up from 1 and are not handed out again after a removal. The callable sits behind a
// shared_ptr so that emit() can hold on to it.
Armature::ListenerId Armature::addListener(ArmatureEvent::Kind kind, Listener listener) {
    const ListenerId id = nextId_++;
    listeners_.push_back({id, kind, std::make_shared<Listener>(std::move(listener))});
    return id;
}

void Armature::removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void Armature::removeListeners(ArmatureEvent::Kind kind) {
    std::erase_if(listeners_, [kind](const Entry& e) { return e.kind == kind; });
}

bool Armature::hasListener(ArmatureEvent::Kind kind) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [kind](const Entry& e) { return e.kind == kind; });
}

// Works on a snapshot, because a listener may add or remove entries and so invalidate iterators
// into listeners_. One added during the event is first called for the next event, and one that
// removes itself stays alive until its call returns.
void Armature::emit(const ArmatureEvent& event) {
    std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> targets;
    for (const Entry& e : listeners_)
        if (e.kind == event.kind) targets.emplace_back(e.id, e.fn);
    for (const auto& target : targets) {
        // One removed by an earlier listener of this event is not called.
        const ListenerId id = target.first;
        const bool still =
            std::any_of(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
        if (still) (*target.second)(event);
    }
}

}  // namespace platform::skeletal
