#include "osvan/core/managers/LogManager.h"

#include <gtest/gtest.h>

#include "Config.h"
#include "osvan/core/managers/ResLoader.h"
#include "platform/display/TextField.h"
#include "platform/native/SecretMask.h"
#include "platform/runtime/DeviceClock.h"

using osvan::core::managers::LogManager;
using platform::runtime::DeviceClock;

// A class of the top-level package shows its bare name.
struct Reporter {
    virtual ~Reporter() = default;
};

namespace {

class LogFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // 2017-03-05 09:07:03.250 in UTC+8.
        DeviceClock::setNowMsSource([] { return 1488676023250.0; });
        DeviceClock::setUtcOffsetSeconds(8 * 3600);
        log.setDebugOutput(false);
    }
    void TearDown() override {
        Config::isLog = true;
        DeviceClock::reset();
    }
    LogManager log;
};

}  // namespace

TEST_F(LogFixture, LineHoldsLocalTimeEpochLevelReporterAndValues) {
    log.error("osvan.core.managers::ResLoader", "Load Error:", "Error #2032");
    log.info(static_cast<Reporter*>(nullptr), "n", 3, 1.5, true);
    log.debug("App", "load time out:" + std::string("a/b.png"));
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(
        log.lines()[0],
        "[2017-3-5 9:7:3 = 1488676023250][error][osvan.core.managers::ResLoader]Load Error: Error #2032");
    EXPECT_EQ(log.lines()[1], "[2017-3-5 9:7:3 = 1488676023250][info][Reporter]n 3 1.5 true");
    EXPECT_EQ(log.lines()[2], "[2017-3-5 9:7:3 = 1488676023250][debug][App]load time out:a/b.png");

    // Each line has its own time, zone and the console's copy of them, however close the lines.
    struct Case {
        double ms;
        std::int64_t offset;
        const char* stamp;
    };
    const Case cases[] = {
        {1488676023250.0, 0, "2017-3-5 1:7:3 = 1488676023250"},
        {1488676023250.0, 8 * 3600, "2017-3-5 9:7:3 = 1488676023250"},
        {1488676023251.0, 8 * 3600, "2017-3-5 9:7:3 = 1488676023251"},
        {1488676023999.0, 8 * 3600, "2017-3-5 9:7:3 = 1488676023999"},
        {1488676024000.0, 8 * 3600, "2017-3-5 9:7:4 = 1488676024000"},
        {1488676024000.0, 3600, "2017-3-5 2:7:4 = 1488676024000"},
        {1488676080000.0, 3600, "2017-3-5 2:8:0 = 1488676080000"},
        {1488676023500.0, 8 * 3600, "2017-3-5 9:7:3 = 1488676023500"},
    };
    for (const auto& c : cases) {
        DeviceClock::setNowMsSource([ms = c.ms] { return ms; });
        DeviceClock::setUtcOffsetSeconds(c.offset);
        log.info("App", "tick");
        EXPECT_EQ(log.lines().back(), std::string("[") + c.stamp + "][info][App]tick");
        EXPECT_NE(log.consoleLines().back().find(std::string("[") + c.stamp + "]"), std::string::npos)
            << log.consoleLines().back();
    }
}

TEST_F(LogFixture, ReporterObjectsShowTheirPackagePathAndClass) {
    EXPECT_EQ(LogManager::qualifiedName(typeid(osvan::core::managers::ResLoader)),
              "osvan.core.managers::ResLoader");
    EXPECT_EQ(LogManager::reporterName(&log), "osvan.core.managers::LogManager");
}

TEST_F(LogFixture, ConsoleStartsOverPastFiveHundredLinesWhilePlainLinesStay) {
    for (int i = 1; i <= 1000; ++i) {
        log.debug("T", i);
        if (i == 501) {
            EXPECT_EQ(log.consoleLineCount(), 501u);
        }
        if (i == 502) {
            EXPECT_EQ(log.consoleLineCount(), 1u);
        }
    }
    EXPECT_EQ(log.consoleLineCount(), 499u);
    EXPECT_EQ(log.lines().size(), 1000u);
}

// Past a start-over or a Clear the console's new lines are built where old ones were: each reads
// as it would in a console that never held a line, whatever was longer or shorter before it.
TEST_F(LogFixture, ConsoleLinesAfterAStartOverOrAClearAreTheirOwn) {
    const auto body = [](int i) { return i % 3 == 0 ? std::string(300, 'a' + i % 26) : std::to_string(i); };
    LogManager fresh;
    fresh.setDebugOutput(false);
    // Starts over at 502, is cleared before 900, starts over again at 1401.
    for (int i = 1; i <= 1500; ++i) {
        if (i == 900) log.clear();
        log.info("T", body(i));
        if (i >= 1401) fresh.info("T", body(i));
        if (i == 1400) {
            EXPECT_EQ(log.consoleLineCount(), 501u);
        }
    }
    EXPECT_EQ(log.consoleLines(), fresh.consoleLines());
    EXPECT_EQ(log.lines().size(), 1500u);
    log.toggle();
    fresh.toggle();
    EXPECT_EQ(log.messageArea(), fresh.messageArea());
}

// The plain lines are kept in batches: read at any count, across a batch's end and after
// clearContents, they are every line since the start or the clear, in order, and nothing else.
TEST_F(LogFixture, PlainLinesReadAtAnyCountAreEveryLineSinceTheClear) {
    struct Case {
        int before, clearAt, after;
    };
    const Case cases[] = {{0, -1, 1}, {63, -1, 1}, {64, -1, 0}, {64, -1, 1}, {200, 70, 30}, {5, 3, 130}};
    for (const auto& c : cases) {
        log.clearContents();
        std::vector<std::string> expected;
        for (int i = 0; i < c.before + c.after; ++i) {
            if (i == c.clearAt) {
                log.clearContents();
                expected.clear();
            }
            // A NUL ends the debug output's copy, not the kept line.
            const std::string body = "n" + std::to_string(i) + (i % 7 == 0 ? std::string("\0x", 2) : "");
            log.debug("T", body);
            expected.push_back("[2017-3-5 9:7:3 = 1488676023250][debug][T]" + body);
            if (i + 1 == c.before) {
                EXPECT_EQ(log.lines(), expected) << c.before;
            }
        }
        EXPECT_EQ(log.lines(), expected) << c.before << " " << c.after;
        std::string all;
        for (std::size_t i = 0; i < expected.size(); ++i)
            all += (i ? "\r\n" : "") + expected[i];
        EXPECT_EQ(log.outputAll(), all);
    }
}

TEST_F(LogFixture, FilterShowsOnlyMatchingLinesInTheShownConsole) {
    log.error("T", "bad");
    log.warn("T", "odd");
    log.info("T", "fine");
    log.toggle();
    EXPECT_NE(log.messageArea().find("fine"), std::string::npos);
    log.setFilter("error,warn");
    EXPECT_EQ(log.messageArea().find("fine"), std::string::npos);
    EXPECT_NE(log.messageArea().find("bad"), std::string::npos);
    EXPECT_NE(log.messageArea().find("odd"), std::string::npos);
    // New lines join the shown area only when they pass.
    log.info("T", "later");
    log.error("T", "worse");
    EXPECT_EQ(log.messageArea().find("later"), std::string::npos);
    EXPECT_NE(log.messageArea().find("worse"), std::string::npos);
    EXPECT_EQ(log.lines().size(), 5u);
}

TEST_F(LogFixture, StyledCopyColoursTheLevelAndShowsMarkupAsText) {
    log.warn("T", "<b>x</b>");
    const std::string& s = log.consoleLines().back();
    EXPECT_NE(s.find("<font color=\"#FFFF80\">"), std::string::npos);
    EXPECT_NE(s.find("[<b>warn</b>]"), std::string::npos);
    EXPECT_NE(s.find("&lt;b&gt;x&lt;/b&gt;"), std::string::npos);
}

// Lines one after the other from the same and from other places: each styled line is its own
// level's colour, its level and its reporter, whatever the line before it was.
TEST_F(LogFixture, EachStyledLineShowsItsOwnLevelAndReporter) {
    struct Line {
        const char* level;
        const char* reporter;
        const char* body;
        const char* colour;
        const char* shownReporter;
        const char* shownBody;
    };
    const Line lines[] = {
        {"debug", "A", "one", "DDDD00", "A", "one"},
        {"debug", "A", "two", "DDDD00", "A", "two"},
        {"info", "A", "three", "3EBDF4", "A", "three"},
        {"info", "B<1>", "four", "3EBDF4", "B&lt;1&gt;", "four"},
        {"info", "B<1>", "a&b", "3EBDF4", "B&lt;1&gt;", "a&amp;b"},
        {"error", "A", "six", "FF4646", "A", "six"},
    };
    for (const auto& l : lines) {
        const std::string level = l.level;
        if (level == "debug")
            log.debug(l.reporter, l.body);
        else if (level == "info")
            log.info(l.reporter, l.body);
        else
            log.error(l.reporter, l.body);
        const std::string& plain = log.lines().back();
        const std::string stamp = plain.substr(1, plain.find(']') - 1);
        EXPECT_EQ(log.consoleLines().back(), std::string("<p><font color=\"#") + l.colour + "\">[" + stamp +
                                                 "][<b>" + l.level +
                                                 "</b>]</font> <font color=\"#EEEEEE\">[" + l.shownReporter +
                                                 "]" + l.shownBody + "</font></p>")
            << l.body;
    }
}

TEST_F(LogFixture, SilencedLogStoresNothingAndIgnoresCtrlL) {
    Config::isLog = false;
    LogManager quiet;
    quiet.setDebugOutput(false);
    quiet.info("T", "x");
    quiet.onKey(76, true);
    EXPECT_TRUE(quiet.lines().empty());
    EXPECT_FALSE(quiet.consoleShown());
    Config::isLog = true;
    log.onKey(76, true);
    EXPECT_TRUE(log.consoleShown());
    log.onKey(76, false);
    EXPECT_TRUE(log.consoleShown());
}

TEST_F(LogFixture, DateTextFollowsFormatAndSeparators) {
    EXPECT_EQ(LogManager::formatTimeToString(1488676023250.0, "yMdHms", "-- ::"), "2017-3-5 9:7:3");
    EXPECT_EQ(LogManager::formatTimeToString(1488676023250.0, "Hm", ":"), "9:7");
}

// The same line logged again is masked by the secrets registered at that moment: a secret added
// between two equal lines is hidden from the second on, on the kept line and on the console's.
TEST_F(LogFixture, ALineLoggedAgainIsMaskedByTheSecretsOfItsMoment) {
    auto& mask = platform::native::SecretMask::shared();
    // The mask is the process's and nothing else here registers secrets: the case leaves it empty.
    ASSERT_EQ(mask.apply("q7-w9-secret-z"), "q7-w9-secret-z");
    struct Forget {
        platform::native::SecretMask& mask;
        ~Forget() { mask.clear(); }
    } forget{mask};
    const std::string body = "session q7-w9-secret-z <ok>";
    struct Step {
        const char* name;
        bool addSecret;
        bool hidden;
    };
    const Step steps[] = {{"before", false, false},
                          {"again before", false, false},
                          {"secret added", true, true},
                          {"again after", false, true}};
    for (const auto& s : steps) {
        if (s.addSecret) mask.add("q7-w9-secret-z");
        log.debug("T", body);
        const std::string& plain = log.lines().back();
        const std::string& styled = log.consoleLines().back();
        EXPECT_EQ(plain.find("q7-w9-secret-z") == std::string::npos, s.hidden) << s.name << ": " << plain;
        EXPECT_EQ(styled.find("q7-w9-secret-z") == std::string::npos, s.hidden) << s.name << ": " << styled;
        EXPECT_TRUE(plain.ends_with(s.hidden ? "session *** <ok>" : "session q7-w9-secret-z <ok>")) << plain;
        EXPECT_TRUE(styled.ends_with(s.hidden ? "session *** &lt;ok&gt;</font></p>"
                                              : "session q7-w9-secret-z &lt;ok&gt;</font></p>"))
            << styled;
    }
}

// Lines one after the other whose values come close to the line before (the same text split
// otherwise, one value more or less, a blank moved): each is kept, written and shown with its own
// values, never with the last line's. The debug output gets each kept line and its break, a value
// holding a NUL cut there as before.
TEST_F(LogFixture, ALineCloseToTheOneBeforeKeepsItsOwnValues) {
    using Values = std::vector<std::string>;
    struct Case {
        Values values;
        const char* body;
    };
    const Case cases[] = {
        {{"stageWH: 800 480"}, "stageWH: 800 480"},
        {{"stageWH: 800 480"}, "stageWH: 800 480"},
        {{"stageWH:", "800", "480"}, "stageWH: 800 480"},
        {{"stageWH:", "800"}, "stageWH: 800"},
        {{"stageWH:", "800", "480", ""}, "stageWH: 800 480 "},
        {{"stageWH: 800 480", ""}, "stageWH: 800 480 "},
        {{"stageWH:", "800 480"}, "stageWH: 800 480"},
        {{"stageWH:800", "480"}, "stageWH:800 480"},
        {{"stageWH: 800 4800"}, "stageWH: 800 4800"},
        {{}, ""},
        {{""}, ""},
        {{"", ""}, " "},
        {{"<a>", "b"}, "<a> b"},
        {{"<a> b"}, "<a> b"},
    };
    log.setDebugOutput(true);
    std::string written;
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        log.print("debug", "T", c.values, LogManager::kDebug);
        written = testing::internal::GetCapturedStderr();
        const std::string head = "[2017-3-5 9:7:3 = 1488676023250][debug][T]";
        EXPECT_EQ(log.lines().back(), head + c.body);
        EXPECT_EQ(written, log.lines().back() + "\n");
        EXPECT_TRUE(log.consoleLines().back().ends_with(
            "[T]" + platform::display::TextField::escapeMarkup(c.body) + "</font></p>"))
            << log.consoleLines().back();
    }
    testing::internal::CaptureStderr();
    log.print("debug", "T", {std::string("cut\0here", 8)}, LogManager::kDebug);
    written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, "[2017-3-5 9:7:3 = 1488676023250][debug][T]cut\n");
    EXPECT_EQ(log.lines().back().size(),
              std::string("[2017-3-5 9:7:3 = 1488676023250][debug][T]").size() + 8);
    log.setDebugOutput(false);
}
