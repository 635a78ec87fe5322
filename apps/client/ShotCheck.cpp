#include "ShotCheck.h"

#include <cmath>
#include <cstdlib>

namespace client {

namespace {

using platform::display::BitmapData;

bool differs(std::uint32_t a, std::uint32_t b) {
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
        const std::uint32_t grey = (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 6 + 40;
        px[i] = 0xFF000000 | grey << 16 | grey << 8 | grey;
    }
    return out;
}

}  // namespace client
