#pragma once
// The base of the layer singletons: a plain container whose only child is an inner box that holds
// everything put on the layer, sized to the screen on every stage resize.

#include <memory>

#include "osvan/core/components/Box.h"
#include "platform/display/Sprite.h"

namespace osvan::core::structure {

class StructBase : public platform::display::Sprite {
  public:
    StructBase();
    ~StructBase() override;

    // These act on the inner box.
    Ptr addChild(Ptr child);
    Ptr removeChild(const DisplayObject* child);
    const std::shared_ptr<components::Box>& box() const { return box_; }
    // Empties the layer: a panel is hidden through its hide, any other node removed.
    void closeAll();

    // The screen's size (Context's stage size).
    double width() const;
    double height() const;

  protected:
    void onStageChanged(platform::display::Stage* oldStage, platform::display::Stage* newStage) override;

  private:
    void onResize(platform::events::Event& e);
    void fit();

    std::shared_ptr<components::Box> box_;
    platform::display::Stage* listening_ = nullptr;
};

}  // namespace osvan::core::structure
