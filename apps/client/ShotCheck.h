#pragma once
// A scripted screenshot against its reference picture. Rendering is software and the runs are
// deterministic (manual clock, seeded random numbers, fixed fonts, replies on fixed frames), so the
// check is nearly exact: a pixel differs when one of its channels is off by more than
// kChannelTolerance, and a picture fails when more than kMaxDifferingShare of its pixels differ
// (19 of 800 x 480: a button one pixel wider or narrower fails).

#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Rectangle.h"

namespace client {

class ShotCheck {
  public:
    static constexpr int kChannelTolerance = 8;
    static constexpr double kMaxDifferingShare = 0.00005;
    // Masked areas are drawn in this grey, in the picture written and in the one compared.
    static constexpr std::uint32_t kMaskColour = 0xFF808080;

    struct Result {
        bool sameSize = true;
        long differing = 0;
        long allowed = 0;
        bool passed() const { return sameSize && differing <= allowed; }
    };

    // Writes a picture as an opaque PNG; false (logged) on failure.
    static bool savePng(const platform::display::BitmapData& picture, const std::string& path);
    static void mask(platform::display::BitmapData& shot,
                     const std::vector<platform::display::Rectangle>& areas);
    static Result compare(const platform::display::BitmapData& shot,
                          const platform::display::BitmapData& reference);
    // The new picture dimmed to grey with its differing pixels in red; nullptr for different sizes.
    static std::shared_ptr<platform::display::BitmapData> diff(
        const platform::display::BitmapData& shot, const platform::display::BitmapData& reference);
};

}  // namespace client
