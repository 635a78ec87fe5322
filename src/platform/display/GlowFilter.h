/*
 * Holds a glow's settings as plain fields that may be changed at any time; apply() brings them
 * into range as it reads them, so the stored values may lie outside it.
 */
#pragma once
// A coloured glow around (or inside) the opaque parts of a node; the game outlines labels with it.

#include <cstdint>

#include "platform/display/BitmapFilter.h"

namespace platform::display {

class GlowFilter : public BitmapFilter {
  public:
    explicit GlowFilter(std::uint32_t color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6,
                        double strength = 2, int quality = 1, bool inner = false, bool knockout = false)
        : color(color),
          alpha(alpha),
          blurX(blurX),
          blurY(blurY),
          strength(strength),
          quality(quality),
          inner(inner),
          knockout(knockout) {}

    std::shared_ptr<BitmapFilter> clone() const override { return std::make_shared<GlowFilter>(*this); }
    int extent() const override;
    void apply(const BitmapData& source, const Rectangle& sourceRect, BitmapData& dest,
               const Point& destPoint) const override;
    std::string cacheKey() const override;

    // Read as 0xRRGGBB: apply() ignores the top byte, while cacheKey() includes it.
    std::uint32_t color;
    double alpha, blurX, blurY, strength;
    // Number of blur passes, held to 1 to 15 when used.
    int quality;
    bool inner, knockout;
};

}  // namespace platform::display
