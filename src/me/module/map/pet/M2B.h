#pragma once
// Turns an animation into pictures: every frame of one action of an armature, drawn into a
// transparent picture of its own bounds, with the bounds' corner as its offset.

#include <memory>
#include <string>
#include <vector>

#include "me/module/map/pet/DragonFrames.h"

namespace platform::skeletal {
class ArmatureDisplay;
}

namespace me::module::map::pet {

class M2B {
  public:
    // The frames of `action` sampled at `frameRate` (at least one frame; none for an unknown
    // action). The armature is left on the last frame.
    static std::vector<DragonFrames::Frame> transformM2B(platform::skeletal::ArmatureDisplay& clip,
                                                         const std::string& action, int frameRate);
    // count pictures of width × height cut from a sheet in rows of `columns`, left to right, then
    // top to bottom; a cell outside the sheet is left transparent.
    static std::vector<std::shared_ptr<platform::display::BitmapData>> transformBitmap(
        const platform::display::BitmapData& sheet, int width, int height, int columns, int count);
};

}  // namespace me::module::map::pet
