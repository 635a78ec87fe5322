/*
 * Checks the easing curves that Ease::byName hands out as plain functions from a progress between
 * 0 and 1 to an eased value. Fixed sample points pin down the shape of individual curves, while
 * the two property tests check the ends of the curves and the symmetry of the in-out ones. The
 * last test covers the default curve and failed lookups.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

using platform::tween::Ease;
using platform::tween::EaseFunction;

namespace {

struct Sample {
    const char* name;
    double t;
    double expected;
};

// Values worked out by hand from the textbook curves.
const Sample kSamples[] = {
    {"linear", 0.25, 0.25},
    {"quadIn", 0.5, 0.25},
    {"quadOut", 0.5, 0.75},
    {"quadInOut", 0.25, 0.125},
    {"quadInOut", 0.75, 0.875},
    {"cubicIn", 0.5, 0.125},
    {"cubicOut", 0.5, 0.875},
    {"cubicInOut", 0.25, 0.0625},
    {"quartIn", 0.5, 0.0625},
    {"quintOut", 0.5, 0.96875},
    {"strongOut", 0.5, 0.96875},
    {"quintInOut", 0.75, 0.984375},
    {"sineIn", 0.5, 0.2928932188134524},
    {"sineOut", 0.5, 0.7071067811865476},
    {"sineInOut", 0.5, 0.5},
    {"expoOut", 0.5, 0.96875},
    {"circOut", 0.5, 0.8660254037844386},
    {"backIn", 0.5, -0.0876975},
    {"backOut", 0.5, 1.0876975},
    {"backInOut", 0.25, -0.09968184375},
    {"elasticOut", 0.5, 1.015625},
    {"elasticIn", 0.5, -0.015625},
    {"bounceOut", 0.5, 0.765625},
    {"bounceIn", 0.5, 0.234375},
    {"step", 0.999, 0},
};

// The names for the end point test, where each must resolve to a function.
const char* kAll[] = {"linear",      "quadIn",    "quadOut",    "quadInOut",    "cubicIn",  "cubicOut",
                      "cubicInOut",  "quartIn",   "quartOut",   "quartInOut",   "quintIn",  "quintOut",
                      "quintInOut",  "sineIn",    "sineOut",    "sineInOut",    "expoIn",   "expoOut",
                      "expoInOut",   "circIn",    "circOut",    "circInOut",    "backIn",   "backOut",
                      "backInOut",   "elasticIn", "elasticOut", "elasticInOut", "bounceIn", "bounceOut",
                      "bounceInOut", "step"};

}  // namespace

TEST(Ease, CurvesAtSamplePoints) {
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(s.t));
        EaseFunction f = Ease::byName(s.name);
        // A fatal assertion, since the next line calls through the pointer; a missing name ends
        // the whole test and the later samples are not tried.
        ASSERT_NE(f, nullptr);
        EXPECT_NEAR(f(s.t), s.expected, 1e-9);
    }
}

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    for (const char* name : kAll) {
        SCOPED_TRACE(name);
        EaseFunction f = Ease::byName(name);
        ASSERT_NE(f, nullptr);
        // Back and elastic curves may leave the range 0 to 1 on their way, so only the two ends
        // are held to it.
        EXPECT_NEAR(f(0), 0, 1e-9);
        EXPECT_NEAR(f(1), 1, 1e-9);
    }
}

TEST(Ease, InOutCurvesAreSymmetric) {
    for (const char* name : {"quadInOut", "cubicInOut", "quintInOut", "sineInOut", "expoInOut", "circInOut",
                             "backInOut", "elasticInOut", "bounceInOut"}) {
        SCOPED_TRACE(name);
        EaseFunction f = Ease::byName(name);
        EXPECT_NEAR(f(0.5), 0.5, 1e-9);
        // The second half must mirror the first around (0.5, 0.5). For quadInOut, f(0.25) is 0.125
        // and f(0.75) is 0.875, which add up to 1.
        for (double t : {0.1, 0.3, 0.45})
            EXPECT_NEAR(f(t) + f(1 - t), 1, 1e-9);
    }
}

TEST(Ease, DefaultIsQuadraticOutAndUnknownNamesGiveNone) {
    EXPECT_EQ(Ease::kDefault, &Ease::quadOut);
    // Lookup is case-sensitive: "quadOut" is found, "quadout" is not.
    EXPECT_EQ(Ease::byName("quadout"), nullptr);
    EXPECT_EQ(Ease::byName(""), nullptr);
}
