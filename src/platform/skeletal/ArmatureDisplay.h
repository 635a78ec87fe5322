#pragma once
// An armature in the display tree: draws its visible slots from the atlas each frame and sends
// the armature's events as SkeletalEvents to its own listeners.

#include <memory>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/skeletal/Armature.h"

namespace platform::skeletal {

class ArmatureDisplay : public display::DisplayObject {
  public:
    ArmatureDisplay(std::shared_ptr<Armature> armature, std::shared_ptr<display::BitmapData> atlas,
                    bool smoothing = true);
    ~ArmatureDisplay() override;

    const std::shared_ptr<Armature>& armature() const { return armature_; }
    const std::shared_ptr<display::BitmapData>& atlas() const { return atlas_; }

    display::Rectangle contentBounds() const override;
    void render(display::RenderContext& ctx, const display::Matrix& m,
                const display::ColorTransform& ct) const override;

  private:
    std::shared_ptr<Armature> armature_;
    std::shared_ptr<display::BitmapData> atlas_;
    bool smoothing_;
    std::vector<Armature::ListenerId> relays_;
    mutable std::vector<DrawItem> items_;  // reused between frames
};

}  // namespace platform::skeletal
