#include "osvan/core/managers/LogManager.h"

#include <gtest/gtest.h>

#include "Config.h"
#include "osvan/core/managers/ResLoader.h"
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
        {1488676024000.0, 8 * 3600, "2017-3-5 9:7:4 = 1488676024000"},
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
