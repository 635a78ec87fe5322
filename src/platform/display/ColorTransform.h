/*
 * Recolours single pixels and folds nested recolourings into one. concat collapses a chain of
 * parents and children into a single transform, which apply then runs on each channel of a pixel.
 * A plain colour is stored in the offsets alone, so setColor and color need no field of their own.
 */
#pragma once
// Per-channel multiply and offset: out = in * multiplier + offset (offsets in 0..255).

#include <algorithm>
#include <cstdint>

namespace platform::display {

struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    ColorTransform() = default;
    ColorTransform(double rm, double gm, double bm, double am = 1, double ro = 0, double go = 0,
                   double bo = 0, double ao = 0)
        : redMultiplier(rm),
          greenMultiplier(gm),
          blueMultiplier(bm),
          alphaMultiplier(am),
          redOffset(ro),
          greenOffset(go),
          blueOffset(bo),
          alphaOffset(ao) {}

    // Applies `inner` first, then this (as a child's transform inside its parent's).
    void concat(const ColorTransform& inner) {
        // The offsets go first because they need this transform's multipliers before those change.
        // With multiplier 0.5 and offset 10 around an inner 2 and 20, the result is multiplier 1
        // and offset 20: an input of 100 gives 120 either way.
        redOffset += redMultiplier * inner.redOffset;
        greenOffset += greenMultiplier * inner.greenOffset;
        blueOffset += blueMultiplier * inner.blueOffset;
        alphaOffset += alphaMultiplier * inner.alphaOffset;
        redMultiplier *= inner.redMultiplier;
        greenMultiplier *= inner.greenMultiplier;
        blueMultiplier *= inner.blueMultiplier;
        alphaMultiplier *= inner.alphaMultiplier;
    }
    // Compares exactly, so a multiplier of 0.9999 is not identity.
    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    bool hasOffsets() const {
        return redOffset != 0 || greenOffset != 0 || blueOffset != 0 || alphaOffset != 0;
    }
    // Setting the colour replaces the multipliers with 0 and the offsets with the colour.
    void setColor(std::uint32_t rgb) {
        // Alpha keeps its multiplier and offset, so a tinted shape keeps its transparency.
        redMultiplier = greenMultiplier = blueMultiplier = 0;
        redOffset = (rgb >> 16) & 0xff;
        greenOffset = (rgb >> 8) & 0xff;
        blueOffset = rgb & 0xff;
    }
    // Reads the offsets whatever the multipliers are, dropping fractions: 127.9 reads as 127.
    std::uint32_t color() const {
        auto c = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 255.0)); };
        return (c(redOffset) << 16) | (c(greenOffset) << 8) | c(blueOffset);
    }
    // Transforms one straight-alpha ARGB pixel.
    std::uint32_t apply(std::uint32_t argb) const {
        // Clamps before rounding, so the largest value, 255.5, still truncates to 255 and fits its
        // byte. A channel of 101 at multiplier 0.5 gives 51.
        auto ch = [](std::uint32_t v, double m, double o) {
            double r = v * m + o;
            return static_cast<std::uint32_t>(std::clamp(r, 0.0, 255.0) + 0.5) & 0xff;
        };
        return (ch(argb >> 24, alphaMultiplier, alphaOffset) << 24) |
               (ch((argb >> 16) & 0xff, redMultiplier, redOffset) << 16) |
               (ch((argb >> 8) & 0xff, greenMultiplier, greenOffset) << 8) |
               ch(argb & 0xff, blueMultiplier, blueOffset);
    }
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace platform::display
