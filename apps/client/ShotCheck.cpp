/*
 * Counts the pixels in which two pictures differ, paints where they do, and writes pictures as
 * PNG. Counting and painting share one size test and one pixel test, so a red pixel is exactly a
 * counted one. Nothing is kept between calls; masking changes the caller's picture in place, so it
 * must come before the comparison.
 */
#include "ShotCheck.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>

#include "platform/display/DisplayLog.h"

namespace client {

namespace {

using platform::display::BitmapData;

bool differs(std::uint32_t a, std::uint32_t b) {
    // Blue, green, then red; alpha is ignored. At a tolerance of 8, 0x10 still matches 0x18 but
    // not 0x19.
    for (int shift = 0; shift <= 16; shift += 8) {
        const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
        if (std::abs(d) > ShotCheck::kChannelTolerance) return true;
    }
    return false;
}

bool sameSize(const BitmapData& a, const BitmapData& b) {
    return a.width() == b.width() && a.height() == b.height();
}

}  // namespace

bool ShotCheck::savePng(const BitmapData& picture, const std::string& path) {
    // The surface borrows this copy's memory, so it must outlive the surface; the caller's alpha
    // stays untouched.
    std::vector<std::uint32_t> opaque = picture.pixels();
    for (auto& p : opaque)
        p |= 0xFF000000u;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), picture.width(), picture.height(), 32,
                                                        picture.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    const int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) platform::display::DisplayLog::error("cannot write " + path + ": " + IMG_GetError());
    return rc == 0;
}

void ShotCheck::mask(BitmapData& shot, const std::vector<platform::display::Rectangle>& areas) {
    for (const auto& r : areas)
        shot.fillRect(r, kMaskColour);
}

ShotCheck::Result ShotCheck::compare(const BitmapData& shot, const BitmapData& reference) {
    Result r;
    r.sameSize = sameSize(shot, reference);
    if (!r.sameSize) return r;
    const auto& a = shot.pixels();
    const auto& b = reference.pixels();
    // Rounded down: 100 x 100 pixels give 0.5, so not one may differ.
    r.allowed = static_cast<long>(std::floor(double(a.size()) * kMaxDifferingShare));
    for (std::size_t i = 0; i < a.size(); ++i)
        if (differs(a[i], b[i])) ++r.differing;
    return r;
}

std::shared_ptr<BitmapData> ShotCheck::diff(const BitmapData& shot, const BitmapData& reference) {
    if (!sameSize(shot, reference)) return nullptr;
    auto out = BitmapData::create(shot.width(), shot.height(), false, 0xFF000000);
    auto& px = out->mutablePixels();
    const auto& a = shot.pixels();
    const auto& b = reference.pixels();
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (differs(a[i], b[i])) {
            px[i] = 0xFFFF0000;
            continue;
        }
        const std::uint32_t p = a[i];
        // Black gives 40, white 765 / 6 + 40 = 167: the grey fits one byte, so the shifts cannot
        // spill into neighbouring channels.
        const std::uint32_t grey = (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 6 + 40;
        px[i] = 0xFF000000 | grey << 16 | grey << 8 | grey;
    }
    return out;
}

}  // namespace client
