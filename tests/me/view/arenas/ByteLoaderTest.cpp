/*
 * Checks how a picture's key is derived from its address and how download progress is turned into
 * events and text. The progress test feeds byte counts to one LoadData in sequence, so each
 * expectation depends on the calls before it.
 */
#include <gtest/gtest.h>

#include "me/view/panel/fight/arenas/LibData.h"
#include "me/view/panel/fight/arenas/LoadData.h"
#include "platform/events/Event.h"

using me::view::panel::fight::arenas::LibData;
using me::view::panel::fight::arenas::LoadData;

TEST(LibDataTest, KeyFromTheLastSegmentBeforeItsFirstDot) {
    struct Case {
        const char* url;
        const char* key;
    } cases[] = {
        {"http://h/pic/New/img_gonggao.png", "img_gonggao"},
        {"a/b.c.png", "b"},
        {"C:\\x\\pic.png", "pic"},
        {"plain", "plain"},
        {"dir/noext", "noext"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LibData(c.url).key(), c.key) << c.url;
    LibData given("a/b.png", "main", "1.0.0");
    EXPECT_EQ(given.key(), "main");
    EXPECT_EQ(given.version(), "1.0.0");
    EXPECT_EQ(given.type(), "swf");
}

TEST(LoadDataTest, ReportsEachWholePercentOnce) {
    LoadData d;
    int changes = 0;
    d.addEventListener(platform::events::Event::CHANGE, [&](platform::events::Event&) { ++changes; });
    d.reset(1000);
    d.calcPercent(10, 0);  // no total: ignored
    d.calcPercent(4, 1000);
    d.calcPercent(9, 1000);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(d.percent(), 0);
    d.calcPercent(10, 1000);
    // 19 of 1000 bytes is 1.9 percent, still 1 when cut to a whole number, so no second event is
    // sent.
    d.calcPercent(19, 1000);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(d.percent(), 1);
    d.calcPercent(1536, 10240);
    EXPECT_EQ(d.bytesInfo(), "1KB/10KB");
    EXPECT_EQ(d.speedInfo(3000), 0);  // 1.5 KB in 2 s
    d.calcPercent(10240, 10240);
    // The clock began at 1000 in reset, so 10 KB over 2 s gives 5.
    EXPECT_EQ(d.speedInfo(3000), 5);
}
