#include "osvan/core/utils/DesignFit.h"

#include <gtest/gtest.h>

#include <algorithm>

using osvan::core::utils::DesignFit;

// The picture covers the screen: scaled as its panel is and centred, no edge of it falls inside.
TEST(DesignFit, ThePictureCoversTheScreenAroundTheCentredPanel) {
    const struct {
        double w, h;
        double x, y, cw, ch;
    } cases[] = {
        {800, 480, 0, 0, 800, 480},
        {1600, 960, 0, 0, 800, 480},
        {1280, 720, -26.6667, -16, 853.3333, 512},  // 16:9: the panel is 1200 wide, 80 px left over
        {2340, 1080, -120, -72, 1040, 624},         // 19.5:9 at a scale of 2.25
        {800, 600, -100, -60, 1000, 600},           // taller than the design
        {0, 480, 0, 0, 800, 480},
    };
    for (const auto& c : cases) {
        const auto r = DesignFit::cover(c.w, c.h);
        EXPECT_NEAR(r.x, c.x, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(r.y, c.y, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(r.width, c.cw, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(r.height, c.ch, 1e-3) << c.w << "x" << c.h;
        if (c.w <= 0) continue;
        // On the screen: the centred panel at its fitting scale.
        const double s = std::min(c.w / 800, c.h / 480);
        const double ox = (c.w - 800 * s) / 2, oy = (c.h - 480 * s) / 2;
        EXPECT_LE(ox + r.x * s, 1e-6);
        EXPECT_LE(oy + r.y * s, 1e-6);
        EXPECT_GE(ox + (r.x + r.width) * s, c.w - 1e-6);
        EXPECT_GE(oy + (r.y + r.height) * s, c.h - 1e-6);
    }
}
