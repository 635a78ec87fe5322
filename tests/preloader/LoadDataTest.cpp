/*
 * Checks that LoadData turns byte counts into whole percents and reports a change only when that
 * whole number moves.
 */
#include <gtest/gtest.h>

#include "preloader/LoadData.h"

using preloader::LoadData;

TEST(LoadData, ReportsOnlyChangesOfTheWholePercent) {
    struct Step {
        std::uint64_t loaded, total;
        bool changed;
        int percent;
    };
    const Step steps[] = {
        {10, 0, false, 0},                                  // no total announced: nothing moves
        {0, 1000, false, 0},                                // still 0 %
        {9, 1000, false, 0},                                // 0.9 % is 0 %
        {10, 1000, true, 1},                                //
        {19, 1000, false, 1},                               // same whole percent
        {999, 1000, true, 99},                              // never rounded up
        {1000, 1000, true, 100}, {1500, 1000, false, 100},  // more than announced stays full
    };
    // One object goes through all the rows, so their order matters: 19 of 1000 is 1.9 % and counts
    // as unchanged only because the row before already set 1. The last row likewise relies on the
    // 100 already reached.
    LoadData d;
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.loaded) + "/" + std::to_string(s.total));
        EXPECT_EQ(d.calcPercent(s.loaded, s.total), s.changed);
        EXPECT_EQ(d.percent(), s.percent);
    }
}
