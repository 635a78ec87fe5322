#pragma once
// The captured frames of one state of one pet resource: pictures with their offsets (the top-left
// corner of each frame's bounds in the state's own coordinates), the first frame's bounds, the
// frames per second and the anchoring flag (frames keep the clip's own origin).

#include <memory>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace me::module::map::pet {

struct DragonFrames {
    struct Frame {
        std::shared_ptr<platform::display::BitmapData> bmp;
        platform::display::Point offset;
    };
    std::vector<Frame> bmp;
    platform::display::Rectangle bound;
    int frameRate = 12;
    bool isNew = false;
    bool captured = false;
};

}  // namespace me::module::map::pet
