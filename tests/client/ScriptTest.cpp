/*
 * Checks how script text becomes steps, without starting a client or playing anything. Each test
 * parses a short source and reads back the steps, whose general fields (text, type, frames,
 * seconds, x, y, x2, y2) take their meaning from the step's op. Lines such as size and expect-miss
 * yield no step but are kept on the script as a whole, and restart divides the steps into starts
 * that can be taken out one by one. Bad sources must throw std::invalid_argument with the line
 * number first in the message.
 */
#include "Script.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/Keyboard.h"

using client::Script;
using Op = Script::Op;

TEST(Script, ReadsEveryStepWithItsLine) {
    // The source mixes what the parser must tolerate: a comment, a blank line, a CRLF ending,
    // indentation, doubled and trailing spaces, and a last line without a newline.
    const auto s = Script::parse(
        "# start\n"
        "\n"
        "wait 12\r\n"
        "  wait note GameLoginCommand 45\n"
        "wait node panel/gameBtn\n"
        "tap gameBtn\n"
        "tap 10.5 -3\n"
        "type  白虎 name \n"
        "key enter\n"
        "screenshot shots/login.png\n"
        "quit");
    const auto& st = s.steps();
    // Eleven source lines less the comment and the blank one leave nine steps.
    ASSERT_EQ(st.size(), 9u);
    EXPECT_EQ(st[0].op, Op::WaitFrames);
    EXPECT_EQ(st[0].frames, 12);
    EXPECT_EQ(st[0].line, 3);
    EXPECT_EQ(st[1].op, Op::WaitNote);
    EXPECT_EQ(st[1].text, "GameLoginCommand");
    EXPECT_EQ(st[1].seconds, 45);
    EXPECT_EQ(st[2].op, Op::WaitNode);
    EXPECT_EQ(st[2].text, "panel/gameBtn");
    // No seconds were written, so this is the default for a node wait.
    EXPECT_EQ(st[2].seconds, 30);
    // One word after tap is a node name, while two numbers make a point. The point may be
    // fractional or negative, as -3 shows.
    EXPECT_EQ(st[3].op, Op::TapNode);
    EXPECT_EQ(st[4].op, Op::TapPoint);
    EXPECT_DOUBLE_EQ(st[4].x, 10.5);
    EXPECT_DOUBLE_EQ(st[4].y, -3);
    EXPECT_EQ(st[5].op, Op::Type);
    // The spaces around the text are dropped, but the one inside it stays.
    EXPECT_EQ(st[5].text, "白虎 name");
    EXPECT_EQ(st[6].keyCode, platform::events::Keyboard::ENTER);
    EXPECT_EQ(st[7].text, "shots/login.png");
    EXPECT_EQ(st[8].op, Op::Quit);
    EXPECT_EQ(st[8].line, 11);
}

// The first word is the name, the second the type, and all that follows is one JSON body, which
// may itself contain spaces.
TEST(Script, SendTakesANameAndAnOptionalType) {
    const auto s = Script::parse(
        "send GameLoginCommand GameLoginCommand_show\nsend Ping\nsend Z Z_list [[{\"id\": \"7\"}], [], "
        "null]\n");
    ASSERT_EQ(s.steps().size(), 3u);
    // A send without a body carries an empty array, not null.
    EXPECT_TRUE(s.steps()[0].body.isArray());
    EXPECT_EQ(s.steps()[0].body.size(), 0u);
    EXPECT_EQ(s.steps()[2].body[0][0]["id"].toString(), "7");
    EXPECT_TRUE(s.steps()[2].body[2].isNull());
    EXPECT_EQ(s.steps()[0].op, Op::Send);
    EXPECT_EQ(s.steps()[0].text, "GameLoginCommand");
    EXPECT_EQ(s.steps()[0].type, "GameLoginCommand_show");
    EXPECT_EQ(s.steps()[1].type, "");
}

TEST(Script, DragWheelAndCheckTakeTheirPoints) {
    const auto s =
        Script::parse("drag 400 240 250.5 160\nwheel 400 240 -3\ndrag 1 2 3 4 2\ncheck a/b 400 240\n");
    ASSERT_EQ(s.steps().size(), 4u);
    // The fifth number of a drag is its count of moves. The first drag leaves it out and gets 10;
    // the third gives 2.
    EXPECT_EQ(s.steps()[0].frames, 10) << "moves of a drag";
    EXPECT_EQ(s.steps()[2].frames, 2);
    EXPECT_EQ(s.steps()[3].op, Op::Check);
    EXPECT_EQ(s.steps()[3].text, "a/b");
    EXPECT_DOUBLE_EQ(s.steps()[3].y, 240);
    EXPECT_EQ(s.steps()[0].op, Op::Drag);
    EXPECT_DOUBLE_EQ(s.steps()[0].x, 400);
    EXPECT_DOUBLE_EQ(s.steps()[0].y, 240);
    EXPECT_DOUBLE_EQ(s.steps()[0].x2, 250.5);
    EXPECT_DOUBLE_EQ(s.steps()[0].y2, 160);
    EXPECT_EQ(s.steps()[1].op, Op::Wheel);
    EXPECT_DOUBLE_EQ(s.steps()[1].x, 400);
    EXPECT_EQ(s.steps()[1].delta, -3);
}

TEST(Script, SdkPayTakesAnOutcomeAndTheRestAsItsText) {
    const auto s =
        Script::parse("sdk pay duplicate\nsdk pay antiaddiction 未成年人 不可充值\nsdk pay late 3\n");
    ASSERT_EQ(s.steps().size(), 3u);
    EXPECT_EQ(s.steps()[2].text, "late");
    // The number after late is checked when parsed but kept as text in type, the same field that
    // holds the free text of other outcomes.
    EXPECT_EQ(s.steps()[2].type, "3");
    EXPECT_EQ(s.steps()[0].op, Op::SdkPay);
    EXPECT_EQ(s.steps()[0].text, "duplicate");
    EXPECT_EQ(s.steps()[1].text, "antiaddiction");
    EXPECT_EQ(s.steps()[1].type, "未成年人 不可充值");
}

// Unlike the note and node waits, a log wait reads no seconds: the 30 at the end stays part of the
// text to look for, and the wait keeps its default of 60.
TEST(Script, WaitLogTakesTheRestOfTheLine) {
    const auto s = Script::parse("wait log notification sent: AppInitCommand 30\n");
    ASSERT_EQ(s.steps().size(), 1u);
    EXPECT_EQ(s.steps()[0].op, Op::WaitLog);
    EXPECT_EQ(s.steps()[0].text, "notification sent: AppInitCommand 30");
    EXPECT_EQ(s.steps()[0].seconds, 60);
}

TEST(Script, NotesAreListedOnce) {
    const auto s = Script::parse("wait note A\nwait note B\nwait note A\nwait node A\n");
    // The second wait for A adds nothing, and the node wait does not count although it names A
    // too. Order is that of first appearance.
    EXPECT_EQ(s.notes(), (std::vector<std::string>{"A", "B"}));
}

TEST(Script, BadLinesAreRefusedWithTheirLineAndReason) {
    // Each message is only the beginning of the expected one, so an entry can stop before the
    // details. Numbers are tried just outside their range, such as 0 and 100001 frames, and with
    // trailing letters, such as 3x.
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {"jump 3", "line 1: unknown step \"jump\""},
        {"sdk login", "line 1: sdk takes: pay OUTCOME [TEXT]"},
        {"sdk pay later", "line 1: unknown payment outcome \"later\""},
        {"sdk pay late", "line 1: late takes a whole number from 0 to 1000000"},
        {"sdk pay over -5", "line 1: over takes a whole number from 0 to 1000000"},
        {"sdk pay late 3x", "line 1: late takes a whole number from 0 to 1000000"},
        {"wait", "line 1: frames must be"},
        {"wait 0", "line 1: frames must be"},
        {"wait 100001", "line 1: frames must be"},
        {"wait 3x", "line 1: frames must be"},
        {"# c\nwait note", "line 2: wait note needs a name"},
        {"wait node X 0", "line 1: seconds must be"},
        {"wait note X 5 6", "line 1: unexpected \"6\""},
        {"tap", "line 1: tap needs"},
        {"tap 3 y", "line 1: tap X Y needs two numbers"},
        {"type", "line 1: type needs text"},
        {"key hyper", "line 1: unknown key \"hyper\""},
        {"screenshot", "line 1: screenshot needs a relative FILE.png"},
        {"screenshot /tmp/a.png", "line 1: screenshot needs a relative FILE.png"},
        {"screenshot a.jpg", "line 1: screenshot needs a relative FILE.png"},
        {"screenshot ../a.png", "line 1: screenshot path may not climb"},
        {"screenshot a/../../b.png", "line 1: screenshot path may not climb"},
        {"quit now", "line 1: unexpected \"now\""},
        {"wait log", "line 1: wait log needs text"},
        {"send", "line 1: send needs a notification name"},
        {"send A B [1,", "line 1: send body is not JSON"},
        {"drag 1 2 3", "line 1: drag needs X1 Y1 X2 Y2"},
        {"drag 1 2 3 4 0", "line 1: moves must be"},
        {"drag 1 2 3 4 5 6", "line 1: unexpected \"6\""},
        {"check", "line 1: check needs a node name and X Y"},
        {"check island 3", "line 1: check needs a node name and X Y"},
        {"wheel 1 2", "line 1: wheel delta must be"},
        {"wheel 1 2 1.5", "line 1: wheel delta must be"},
        {"wheel x 2 1", "line 1: wheel needs X Y DELTA"},
        {"expect-miss", "line 1: expect-miss needs a pattern"},
        {"mask 1 2 3", "line 1: mask needs X Y W H"},
        {"mask 1 2 0 4", "line 1: mask needs a width and a height above 0"},
        {"mask 1 2 3 4 5", "line 1: unexpected \"5\""},
        {"wait 1\nsize 1280x720", "line 2: size must come before every other step"},
        {"size 1280x720\nsize 800x480", "line 2: size must come before every other step"},
        {"size 1280", "line 1: size takes WxH"},
        {"size 1280x720 2", "line 1: unexpected \"2\""},
    };
    for (const auto& c : cases) {
        try {
            Script::parse(c.source);
            // Reached only when parse did not throw. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.source;
        } catch (const std::invalid_argument& e) {
            // rfind with position 0 can match only at the very start, so this is a prefix test:
            // the line number and reason must open the message.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << c.source << " gave " << e.what();
        }
    }
}

// The size is read before the client starts, and every start of a restarted script takes it.
TEST(Script, SizeComesFirstAndHoldsForEveryStart) {
    // The comment and the expect-miss line stand before size without breaking its rule, since
    // neither is a step.
    const auto s = Script::parse("# a phone\nexpect-miss x\nsize 2340x1080\nwait 1\nrestart\nquit\n");
    ASSERT_TRUE(s.size());
    EXPECT_EQ(*s.size(), (std::pair{2340, 1080}));
    // Only wait, restart and quit count as steps.
    EXPECT_EQ(s.steps().size(), 3u);
    EXPECT_EQ(s.start(2).size(), s.size());
    EXPECT_FALSE(Script::parse("wait 1\n").size());
}

// Both limits are tried from each side: 160 and 8192 are accepted, 159 and 8193 refused. Only a
// lower-case x separates the sides, and a bad size gives an empty result instead of an exception.
TEST(Script, SizesAreWholeSidesWithinTheScreenLimits) {
    const struct {
        const char* text;
        std::optional<std::pair<int, int>> size;
    } cases[] = {
        {"800x480", std::pair{800, 480}},
        {"160x8192", std::pair{160, 8192}},
        {"159x480", std::nullopt},
        {"800x8193", std::nullopt},
        {"800X480", std::nullopt},
        {"800x", std::nullopt},
        {"x480", std::nullopt},
        {"-800x480", std::nullopt},
        {"800.5x480", std::nullopt},
        {"800x480x2", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Script::parseSize(c.text), c.size) << c.text;
}

TEST(Script, EmptyScriptHasNoSteps) {
    EXPECT_TRUE(Script::parse("").steps().empty());
    EXPECT_TRUE(Script::parse("\n# only a comment\n\n").steps().empty());
}

// Starts are numbered from 1, and a restart step belongs to the start it ends. Two restarts
// therefore make three starts, and asking for a fourth gives an empty script.
TEST(Script, RestartStepsSplitTheScriptIntoStarts) {
    const auto s = Script::parse("wait 1\nrestart\ntap a\nwait 2\nrestart\nquit\n");
    EXPECT_EQ(s.starts(), 3);
    const struct {
        int start;
        std::vector<Op> ops;
    } cases[] = {{1, {Op::WaitFrames, Op::Restart}},
                 {2, {Op::TapNode, Op::WaitFrames, Op::Restart}},
                 {3, {Op::Quit}},
                 {4, {}}};
    for (const auto& c : cases) {
        std::vector<Op> ops;
        const Script part = s.start(c.start);
        for (const auto& step : part.steps())
            ops.push_back(step.op);
        EXPECT_EQ(ops, c.ops) << "start " << c.start;
    }
    EXPECT_EQ(Script::parse("wait 1\n").starts(), 1);
    const Script second = s.start(2);
    EXPECT_EQ(second.steps().front().line, 3);
}

// Masks are steps (they belong to the next screenshot); expected misses hold for every start.
TEST(Script, MasksAreStepsAndExpectedMissesHoldForTheWholeScript) {
    const auto s =
        Script::parse("wait 1\nrestart\nexpect-miss Miss Asset: s9 \nmask 10 20 30.5 40\nscreenshot a.png\n");
    // The space after s9 is dropped, while those inside the pattern stay.
    EXPECT_EQ(s.expectedMisses(), std::vector<std::string>{"Miss Asset: s9"});
    // The line stands after the restart, yet the first start has the pattern as well.
    EXPECT_EQ(s.start(1).expectedMisses(), s.expectedMisses());
    const auto part = s.start(2);
    // The second start holds the mask and the screenshot; expect-miss between them and the restart
    // adds no step.
    ASSERT_EQ(part.steps().size(), 2u);
    const auto& m = part.steps()[0];
    EXPECT_EQ(m.op, Op::Mask);
    EXPECT_EQ(m.line, 4);
    EXPECT_DOUBLE_EQ(m.x, 10);
    EXPECT_DOUBLE_EQ(m.y, 20);
    // For a mask, x2 and y2 hold the width and height, whereas for a drag they are the end point.
    EXPECT_DOUBLE_EQ(m.x2, 30.5);
    EXPECT_DOUBLE_EQ(m.y2, 40);
}
