#pragma once
// Parses skeletal-animation files and builds armatures from them. Each view owns one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeletal/Armature.h"
#include "platform/skeletal/SkeletonData.h"

namespace platform::skeletal {

class SkeletonFactory {
  public:
    // Parses a whole file. On failure throws SkeletalError and keeps what it held before.
    // On success the atlas picture is kept for the drawing side and the texture handler runs.
    void parse(std::vector<std::uint8_t> bytes);
    bool hasData() const { return data_ != nullptr; }

    // None for a name the file does not hold, or before a file was parsed.
    std::shared_ptr<Armature> buildArmature(std::string_view name) const;
    std::vector<std::string> armatureNames() const;

    const std::shared_ptr<const SkeletonData>& data() const { return data_; }
    // The file itself: a PNG of the atlas, for the picture decoder.
    const std::vector<std::uint8_t>& atlasPicture() const { return picture_; }

    // Drops the atlas picture, and the parsed data as well when asked. Armatures already built
    // keep the data they use.
    void release(bool includeData);

    void setSmoothing(bool on) { smoothing_ = on; }
    bool smoothing() const { return smoothing_; }
    void setTextureReadyHandler(std::function<void()> handler) { onTextureReady_ = std::move(handler); }

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::uint8_t> picture_;
    bool smoothing_ = true;
    std::function<void()> onTextureReady_;
};

}  // namespace platform::skeletal
