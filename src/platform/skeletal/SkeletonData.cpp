/*
 * Finds bones, slots, animations, regions and armatures by exact name through one shared linear
 * search.
 */
#include "platform/skeletal/SkeletonData.h"

namespace platform::skeletal {

namespace {

template <class T>
int indexByName(const std::vector<T>& items, std::string_view n) {
    // The first match wins, so a later entry of the same name is never found; the reader's
    // duplicate check for animations relies on this.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].name == n) return static_cast<int>(i);
    return -1;
}

}  // namespace

int SkeletonData::Armature::findBone(std::string_view n) const {
    return indexByName(bones, n);
}
int SkeletonData::Armature::findSlot(std::string_view n) const {
    return indexByName(slots, n);
}
int SkeletonData::Armature::findAnimation(std::string_view n) const {
    return indexByName(animations, n);
}
int SkeletonData::findRegion(std::string_view n) const {
    return indexByName(regions, n);
}

const SkeletonData::Armature* SkeletonData::findArmature(std::string_view n) const {
    const int i = indexByName(armatures, n);
    // Points into the vector, so it holds only while armatures is neither resized nor destroyed.
    return i < 0 ? nullptr : &armatures[static_cast<std::size_t>(i)];
}

}  // namespace platform::skeletal
