#pragma once
// Sound and video files made on the spot for the media tests.

#include <cstdint>
#include <string>

namespace test_media {

// The colour of picture i of a written video.
struct Rgb {
    int r, g, b;
};
Rgb pictureColour(int i);

// A mono 16-bit sine tone.
void writeWav(const std::string& path, double seconds, int frequency = 22050);
// MPEG-4 pictures of one flat colour each (pictureColour), with an AAC tone when asked.
void writeVideo(const std::string& path, int pictures, int width, int height, int fps, bool sound);
// A fresh empty folder under the build tree for one test.
std::string scratchDir(const std::string& name);

}  // namespace test_media
