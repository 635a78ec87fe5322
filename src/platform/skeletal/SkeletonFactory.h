#pragma once
// Parses skeletal-animation files and builds armatures from them. Each view owns one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/skeletal/Armature.h"
#include "platform/skeletal/ArmatureDisplay.h"
#include "platform/skeletal/SkeletonData.h"

namespace platform::skeletal {

class SkeletonFactory {
  public:
    // Parses a whole file and decodes its atlas. On failure throws SkeletalError and keeps what
    // it held before; on success the texture handler runs.
    void parse(std::vector<std::uint8_t> bytes);
    bool hasData() const { return data_ != nullptr; }

    // None for a name the file does not hold, or before a file was parsed.
    std::shared_ptr<Armature> buildArmature(std::string_view name) const;
    // The same, placed in a display node that draws it from the atlas.
    std::shared_ptr<ArmatureDisplay> buildArmatureDisplay(std::string_view name) const;
    std::vector<std::string> armatureNames() const;

    const std::shared_ptr<const SkeletonData>& data() const { return data_; }
    // The file itself (a PNG of the atlas) and its decoded pixels.
    const std::vector<std::uint8_t>& atlasPicture() const { return picture_; }
    const std::shared_ptr<display::BitmapData>& atlas() const { return atlas_; }

    // Drops the atlas, and the parsed data as well when asked. Armatures and displays already
    // built keep what they use.
    void release(bool includeData);

    void setSmoothing(bool on) { smoothing_ = on; }
    bool smoothing() const { return smoothing_; }
    void setTextureReadyHandler(std::function<void()> handler) { onTextureReady_ = std::move(handler); }

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::uint8_t> picture_;
    std::shared_ptr<display::BitmapData> atlas_;
    bool smoothing_ = true;
    std::function<void()> onTextureReady_;
};

}  // namespace platform::skeletal
