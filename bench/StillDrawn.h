#pragma once
// A frame of a view standing still but drawn again: an unchanged frame draws nothing, so the view
// is nudged a thousandth of a pixel each way, which moves no pixel but makes the frame draw it.

#include "platform/display/DisplayObject.h"
#include "platform/render/TestHarness.h"

namespace benchsupport {

class StillDrawn {
  public:
    StillDrawn(platform::render::TestHarness& harness, platform::display::DisplayObject& view)
        : harness_(harness), view_(view) {}
    void frame() {
        view_.setX(view_.x() + (back_ ? -0.001 : 0.001));
        back_ = !back_;
        harness_.step(1);
    }

  private:
    platform::render::TestHarness& harness_;
    platform::display::DisplayObject& view_;
    bool back_ = false;
};

}  // namespace benchsupport
