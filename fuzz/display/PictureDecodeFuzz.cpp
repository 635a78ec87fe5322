// Pictures come from the resource server and from packages: any bytes decode to a bitmap
// within the size limit, or to nothing, without allocating for a size they only claim.
#include <cstddef>
#include <cstdint>

#include <SDL.h>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayLog.h"

// SDL keeps one error buffer per thread, made at the first error: make it before the runs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SDL_SetError("start");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::display::BitmapData;
    platform::display::DisplayLog::setSink([](platform::display::DisplayLog::Level, const std::string&) {});
    auto bmp = BitmapData::decode(data, size, "fuzz");
    if (bmp && (bmp->width() > BitmapData::kMaxSide || bmp->height() > BitmapData::kMaxSide ||
                long(bmp->width()) * bmp->height() > BitmapData::kMaxPixels))
        __builtin_trap();
    return 0;
}
