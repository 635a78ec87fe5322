#pragma once
// The picture a video shows now: RGBA rows, width * 4 bytes each.

#include <cstdint>
#include <vector>

namespace platform::media {

struct VideoFrame {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    int index = -1;      // pictures shown so far, minus one
    double seconds = 0;  // its time in the video
};

}  // namespace platform::media
