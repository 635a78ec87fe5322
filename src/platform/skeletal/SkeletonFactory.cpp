/*
 * Holds one parsed file as its data, its decoded atlas and its raw bytes, and builds armatures
 * that share the data. A successful parse replaces all three; release drops the picture parts and,
 * on request, the data.
 */
#include "platform/skeletal/SkeletonFactory.h"

#include "platform/skeletal/SkeletalError.h"
#include "platform/skeletal/SkeletonFile.h"

namespace platform::skeletal {

void SkeletonFactory::parse(std::vector<std::uint8_t> bytes) {
    SkeletonFile::Contents contents = SkeletonFile::read(bytes);
    auto atlas = display::BitmapData::decode(bytes.data(), bytes.size(), "skeleton atlas");
    // Up to here the results are locals, so a throw leaves the members of an earlier file
    // untouched.
    if (!atlas) throw SkeletalError("the atlas picture does not decode");
    data_ = std::move(contents.data);
    atlas_ = std::move(atlas);
    picture_ = std::move(bytes);
    // Runs last, so a handler that calls the getters sees the new file.
    if (onTextureReady_) onTextureReady_();
}

std::shared_ptr<Armature> SkeletonFactory::buildArmature(std::string_view name) const {
    if (!data_) return nullptr;
    const SkeletonData::Armature* def = data_->findArmature(name);
    if (!def) return nullptr;
    // The definition lies inside data_, so the armature is given the shared pointer along with it.
    return std::make_shared<Armature>(data_, *def);
}

std::shared_ptr<ArmatureDisplay> SkeletonFactory::buildArmatureDisplay(std::string_view name) const {
    auto armature = buildArmature(name);
    if (!armature) return nullptr;
    return std::make_shared<ArmatureDisplay>(std::move(armature), atlas_, smoothing_);
}

std::vector<std::string> SkeletonFactory::armatureNames() const {
    std::vector<std::string> out;
    if (data_)
        for (const auto& a : data_->armatures)
            out.push_back(a.name);
    return out;
}

void SkeletonFactory::release(bool includeData) {
    // clear alone would keep the capacity; shrink_to_fit asks for the memory back.
    picture_.clear();
    picture_.shrink_to_fit();
    atlas_.reset();
    if (includeData) data_.reset();
}

}  // namespace platform::skeletal
