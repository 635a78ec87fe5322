// The random walk's actions: the same seed gives the same actions, and every action printed reads
// back as the script step it was, so a failing walk is played again from its printout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RandomWalk.h"
#include "Script.h"

using client::RandomWalk;
using client::Script;

namespace {

// Draws n actions from a fresh walk on a fixed 800 by 480 stage and keeps them as printed text, so
// two walks compare as plain string lists.
std::vector<std::string> walk(std::uint64_t seed, int n) {
    RandomWalk w(seed);
    const std::vector<platform::display::Rectangle> controls = {{10, 10, 80, 30}, {700, 400, 60, 60}};
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i)
        lines.push_back(RandomWalk::text(w.next(controls, 800, 480)));
    return lines;
}

TEST(RandomWalk, ASeedRepeatsItsActionsAndAnotherSeedDoesNot) {
    EXPECT_EQ(walk(7, 300), walk(7, 300));
    // One differing line among the 300 is enough to make the lists unequal.
    EXPECT_NE(walk(7, 300), walk(8, 300));
}

TEST(RandomWalk, EveryPrintedActionReadsBackAsTheSameStepOnTheStage) {
    RandomWalk w(20261228);
    const std::vector<platform::display::Rectangle> controls = {{10, 10, 80, 30}};
    std::vector<Script::Op> seen;
    // The fixed seed makes each run draw the same 2000 actions, enough for the check after the
    // loop to expect every kind.
    for (int i = 0; i < 2000; ++i) {
        const Script::Step step = w.next(controls, 800, 480);
        const std::string line = RandomWalk::text(step);
        SCOPED_TRACE(line);
        // The printed line is parsed as a whole script, so it must come back as exactly one step;
        // a line the parser refuses throws and fails the test under the trace above.
        const Script read = Script::parse(line + "\n");
        ASSERT_EQ(read.steps().size(), 1u);
        const Script::Step& back = read.steps()[0];
        EXPECT_EQ(back.op, step.op);
        if (step.op == Script::Op::Type) {
            EXPECT_EQ(back.text, step.text);
        }
        EXPECT_EQ(back.keyCode, step.keyCode);
        EXPECT_EQ(back.delta, step.delta);
        // All four are checked whatever the action, so coordinates it does not use must be in
        // range too.
        for (const double v : {step.x, step.y, step.x2, step.y2}) {
            EXPECT_GE(v, 0);
            EXPECT_LT(v, 800);
        }
        EXPECT_EQ(back.x, step.x);
        EXPECT_EQ(back.y, step.y);
        if (std::find(seen.begin(), seen.end(), step.op) == seen.end()) seen.push_back(step.op);
    }
    EXPECT_EQ(seen.size(), 5u) << "taps, drags, wheel notches, typing and keys all come";
}

}  // namespace
