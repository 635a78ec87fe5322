/*
 * Checks the text, time, amount and display helpers of Sutil, mostly by running tables of inputs
 * and expected texts through them. The date tests depend on the device clock and its zone, which
 * are shared by the whole program; the fixture therefore resets them around each test, and a test
 * that needs a certain moment installs its own source of time. The parent application is shared
 * state too, but the reset does not cover it, so the test that sets it also clears it.
 */
#include "fw/utils/Sutil.h"

#include <gtest/gtest.h>

#include "ErrorManager.h"
#include "osvan/core/components/Component.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/runtime/DeviceClock.h"

using fw::utils::Sutil;
using platform::data::Value;
using platform::runtime::DeviceClock;

namespace {

// 2017-03-05 09:07:00 in UTC+8.
constexpr double kMar5 = 1488676020;
// 2016-12-30 08:05:00 in UTC+8.
constexpr double kDec30 = 1483056300;
// 2017-03-05 00:30:00 in UTC+8, still 2017-03-04 in UTC.
constexpr double kMar5Early = 1488645000;

class SutilTest : public ::testing::Test {
  protected:
    // Resetting on both sides protects a test from its predecessors and later tests from this one.
    // After a reset the zone is UTC+8, which the expected dates rely on.
    void SetUp() override { DeviceClock::reset(); }
    void TearDown() override { DeviceClock::reset(); }
    void setNow(std::int64_t t) {
        // The time is captured by value because the source is called after this method has
        // returned.
        DeviceClock::setNowSource([t] { return t; });
    }
};

struct DurationCase {
    double seconds;
    const char* clock;
    const char* chinese;
};

TEST_F(SutilTest, Durations) {
    // Fractions of a second are dropped and negative durations count as zero. Hours are not
    // carried into days, so 90061 seconds read 25:01:01. The Chinese form leaves out units that
    // are zero, which makes the text for 0 empty.
    const DurationCase cases[] = {
        {0, "00:00:00", ""},
        {59, "00:00:59", "59秒"},
        {60, "00:01:00", "1分"},
        {3600, "01:00:00", "1小时"},
        {3661, "01:01:01", "1小时1分1秒"},
        {3661.9, "01:01:01", "1小时1分1秒"},
        {90061, "25:01:01", "25小时1分1秒"},
        {360000, "100:00:00", "100小时"},
        {-5, "00:00:00", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sutil::turnTimeToStr(c.seconds), c.clock) << c.seconds;
        EXPECT_EQ(Sutil::turnTimeToChinaStr(c.seconds), c.chinese) << c.seconds;
    }
}

TEST_F(SutilTest, DateFormatsUseTheDefaultFormats) {
    // Month and day are written without a leading zero, but hours and minutes with one.
    EXPECT_EQ(Sutil::turnTimeToChinaymd(kMar5), "2017年3月5日");
    EXPECT_EQ(Sutil::turnTimeToChinaymd2(kMar5), "3月5日");
    EXPECT_EQ(Sutil::formatTimeToString(kMar5), "2017/3/5");
    EXPECT_EQ(Sutil::activeFormatTimeToString(kMar5), "2017年3月5日09:07");
    // The default formats put nothing between day and hour, so "5" and "09:07" run together.
    EXPECT_EQ(Sutil::activeFormatTimeToString1(kMar5), "2017/3/509:07");
    EXPECT_EQ(Sutil::activeFormatTimeToStringByPoint(kMar5), "2017.3.5 09:07");
}

TEST_F(SutilTest, FormatTimeToStringPairsLettersWithSeparators) {
    // Each letter takes the separator at its own position, and a letter beyond the end of the
    // separators gets none: with a single "-", month and day stand together as "35".
    EXPECT_EQ(Sutil::formatTimeToString(kMar5, "ymd", "-"), "2017-35");
    // The separators are matched by character, not by byte, so the two Chinese ones go to the two
    // letters.
    EXPECT_EQ(Sutil::formatTimeToString(kMar5, "md", "月日"), "3月5日");
    // The unknown "x" writes nothing, yet uses up the second slash. Were that slash left over, the
    // day would take it and the text would end in "/".
    EXPECT_EQ(Sutil::formatTimeToString(kMar5, "yxd", "//"), "2017/5");
    // The letter "s" stands for the minutes here: the moment is 09:07:00, so seconds would give
    // "00".
    EXPECT_EQ(Sutil::activeFormatTimeToString(kMar5, "hs"), "09:07");
}

TEST_F(SutilTest, DatesFollowTheDeviceZone) {
    EXPECT_EQ(Sutil::formatTimeToString(kMar5Early), "2017/3/5");
    DeviceClock::setUtcOffsetSeconds(0);
    // The same moment is 16:30 of the day before in UTC, so the date changes as well as the hour.
    EXPECT_EQ(Sutil::formatTimeToString(kMar5Early), "2017/3/4");
    EXPECT_EQ(Sutil::activeFormatTimeToStringByPoint(kMar5Early), "2017.3.4 16:30");
}

struct RelativeCase {
    double then;
    std::int64_t now;
    const char* text;
};

TEST_F(SutilTest, RelativeTimes) {
    const std::int64_t t = static_cast<std::int64_t>(kMar5);  // 09:07
    // Up to five minutes count as just now. Within a day the text gives minutes or hours, and a
    // day later the date, with the year added when it differs. After a year or more the calendar
    // years are subtracted: 3 * 366 days after 2016-12-30 is 2020-01-02, hence 4 and not 3.
    // Sixty-five days across a New Year still give the date.
    const RelativeCase cases[] = {
        {kMar5, t, "刚刚"},
        {kMar5, t + 5 * 60, "刚刚"},
        {kMar5, t + 6 * 60, "6分钟前"},
        {kMar5, t + 52 * 60, "52分钟前"},
        // 09:59 then 10:01: a different clock hour counts as one hour.
        {kMar5 + 52 * 60, t + 54 * 60, "1小时前"},
        {kMar5, t + 5 * 3600, "5小时前"},
        {kMar5, t + 86400, "3.5 9:7"},
        {kDec30, t, "2016.12.30 8:5"},
        {kDec30, static_cast<std::int64_t>(kDec30) + 366 * 86400, "1年前"},
        {kDec30, static_cast<std::int64_t>(kDec30) + 3 * 366 * 86400, "4年前"},
    };
    for (const auto& c : cases) {
        setNow(c.now);
        EXPECT_EQ(Sutil::turnTimeToDataStr(c.then), c.text) << c.then << " at " << c.now;
    }
    // Given a now (the server's), the device clock plays no part.
    setNow(static_cast<std::int64_t>(kDec30) + 9 * 366 * 86400);
    // The clock now stands nine years later, so a result that used it would differ from the table.
    for (const auto& c : cases)
        EXPECT_EQ(Sutil::turnTimeToDataStr(c.then, static_cast<double>(c.now)), c.text)
            << c.then << " at " << c.now;
}

struct AmountCase {
    double value;
    const char* text;
};

TEST_F(SutilTest, ChineseAmounts) {
    // Amounts below a million are written out. Above that, whatever is under ten thousand is cut
    // off, not rounded: 99999999 stays at 9999万. A zero part is left out, so 100005000 is just 1亿,
    // while 123456789 gives 1亿 and 2345万 and loses 6789. NaN becomes "0".
    const AmountCase cases[] = {
        {0, "0"},
        {12.7, "12"},
        {10000, "10000"},
        {999999, "999999"},
        {1000000, "100万"},
        {1234567, "123万"},
        {99999999, "9999万"},
        {100000000, "1亿"},
        {100005000, "1亿"},
        {123456789, "1亿2345万"},
        {1234567890123, "12345亿6789万"},
        {std::nan(""), "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sutil::getChineseNum(c.value), c.text) << c.value;
}

TEST_F(SutilTest, HabitatAmounts) {
    // The short form begins at 10000 here, not at a million, and keeps the remainder as decimals
    // without trailing zeros: 10001 is 1.0001万 and 15000 is 1.5万.
    const AmountCase cases[] = {
        {9999, "9999"},      {9999.9, "9999"},    {10000, "1万"},   {15000, "1.5万"},
        {12345, "1.2345万"}, {10001, "1.0001万"}, {120000, "12万"}, {-3, "-3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sutil::getHabitatTipChineseNum(c.value), c.text) << c.value;
}

// Arguments as texts, numbers or null ("~" stands for null), so the table stays plain data.
struct TemplateCase {
    // An absent source is a case of its own and gives an empty text.
    std::optional<std::string> source;
    std::vector<const char*> args;
    const char* text;
};

platform::data::ValueArray toArgs(const std::vector<const char*>& args) {
    platform::data::ValueArray out;
    for (const char* a : args) {
        // The comparison goes through string_view because comparing the bare pointers would
        // compare addresses instead of characters.
        if (std::string_view(a) == "~")
            out.push_back(Value::null());
        else if (std::string_view(a) == "#3")
            out.emplace_back(3);
        else if (std::string_view(a) == "#1.5")
            out.emplace_back(1.5);
        else
            out.emplace_back(std::string(a));
    }
    return out;
}

TEST_F(SutilTest, RepleaseTxtFillsNumberedPlaceholders) {
    // The numbers are filled in rising order, each wherever it occurs, and one without an argument
    // stays in the text. "$1.$12" with x and y first becomes "x.x2", because "$1" also matches the
    // start of "$12"; no "$2" is then left for y.
    const TemplateCase cases[] = {
        {"$1和$1", {"#3"}, "3和3"},
        {"$1与$2", {"a"}, "a与$2"},
        {"x$1y", {"~"}, "xnully"},
        {"$1", {"#1.5"}, "1.5"},
        // An argument holding its own placeholder leaves the template as it is.
        {"a$1b", {"<$1>"}, "a$1b"},
        // "$" inside an argument has no special meaning.
        {"$1", {"$$&"}, "$$&"},
        // Inserted text is searched for the later numbers.
        {"$1", {"$2", "z"}, "z"},
        // An inserted text that completes a placeholder with the "$" before it is filled too.
        {"$$1", {"1"}, "1"},
        {std::nullopt, {"a"}, ""},
        // Plain text, "$1" first: it takes the start of "$10" and "$12".
        {"$10", {"A"}, "A0"},
        {"$1$10", {"x"}, "xx0"},
        {"$1$10$1", {"x", "b", "c", "d", "e", "f", "g", "h", "i", "J"}, "xx0x"},
        {"$1.$12", {"x", "y"}, "x.x2"},
        // The tenth is reached only where "$1" did not take it: an argument holding "$1".
        {"$10", {"$1", "b", "c", "d", "e", "f", "g", "h", "i", "J"}, "J"},
        {"无参数", {}, "无参数"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sutil::repleaseTxt(c.source, toArgs(c.args)), c.text) << c.source.value_or("<none>");
    // Undefined is written as "null" too, the same as a null argument.
    EXPECT_EQ(Sutil::repleaseTxt("x$1y", {Value()}), "xnully");
    // An argument that rebuilds its placeholder around itself stops at the limit, not never.
    const std::string grown = Sutil::repleaseTxt("$$1", toArgs({"11$$"}));
    // Filling "$$1" gives "$11$$", which holds "$1" again, then "11$$1$$", and so on, two
    // characters longer each time. The upper bound allows for the three characters of the
    // template; the lower one shows that filling went on until near the limit.
    EXPECT_LE(grown.size(), 3 + Sutil::kMaxFilledText);
    EXPECT_GT(grown.size(), Sutil::kMaxFilledText / 2);
}

TEST_F(SutilTest, ColorTextAndLineBreaks) {
    EXPECT_EQ(Sutil::colorText("名字", 0xFF0000, 20), "<font color=\"#ff0000\" size=\"20\">名字</font>");
    // The colour is written as plain hexadecimal without leading zeros, and without a size the
    // attribute is left out.
    EXPECT_EQ(Sutil::colorText("x", 0x00FF00), "<font color=\"#ff00\">x</font>");
    EXPECT_EQ(Sutil::colorText("x"), "<font color=\"#f1\">x</font>");
    EXPECT_EQ(Sutil::deleteLineBreak("a\r\nb\nc\r"), "abc");
    // A Chinese character counts as two bytes: 2 + 2 * 2 = 6. In UTF-8 the same text would have 8.
    EXPECT_EQ(Sutil::getStrByteLength("ab中文"), 6u);
    // A player's name cannot open a tag of its own inside a coloured text.
    EXPECT_EQ(Sutil::colorText(Sutil::escapeHtml("<b>阿&'\"</b>"), 0xFF0000),
              "<font color=\"#ff0000\">&lt;b&gt;阿&amp;&apos;&quot;&lt;/b&gt;</font>");
}

TEST_F(SutilTest, CostTexts) {
    EXPECT_EQ(Sutil::getGold(R"({"g":1500,"c":20})"), 1500);
    EXPECT_EQ(Sutil::getGem(R"({"g":1500,"c":20})"), 20);
    // A missing key, text that is no number, a boolean, a list and text that is not JSON at all
    // give 0 instead of an exception, so callers need no handling of their own.
    EXPECT_EQ(Sutil::getGem(R"({"g":1500})"), 0);
    EXPECT_EQ(Sutil::getGold(R"({"g":"many"})"), 0);
    // The configuration writes its amounts as text.
    EXPECT_EQ(Sutil::getGold(R"({"g":"50000"})"), 50000);
    EXPECT_EQ(Sutil::getGem(R"({"c":"12","g":"0"})"), 12);
    EXPECT_EQ(Sutil::getGold(R"({"g":""})"), 0);
    EXPECT_EQ(Sutil::getGold(R"({"g":true})"), 0);
    EXPECT_EQ(Sutil::getGold("not json"), 0);
    EXPECT_EQ(Sutil::getGold("[1,2]"), 0);
}

TEST_F(SutilTest, CenterCompnentCentresPlainObjectsInTheirParent) {
    auto parent = std::make_shared<platform::display::Sprite>();
    parent->graphics().beginFill(0);
    // The drawing gives the parent its size. The child then goes to (200 - 50) / 2 = 75 and (100 -
    // 20) / 2 = 40.
    parent->graphics().drawRect(0, 0, 200, 100);
    auto child = std::make_shared<platform::display::Shape>();
    child->graphics().beginFill(0);
    child->graphics().drawRect(0, 0, 50, 20);
    Sutil::centerCompnent(*child);  // no parent: nothing happens
    EXPECT_EQ(child->x(), 0);
    parent->addChild(child);
    Sutil::centerCompnent(*child);
    EXPECT_EQ(child->x(), 75);
    EXPECT_EQ(child->y(), 40);
}

// A UI component is refused with an exception even though it has a parent, so a caller must not
// pass one in.
TEST_F(SutilTest, CenterCompnentRefusesUiComponents) {
    auto parent = std::make_shared<platform::display::Sprite>();
    auto c = osvan::core::components::Component::create<osvan::core::components::Component>();
    parent->addChild(c);
    EXPECT_THROW(Sutil::centerCompnent(*c), ErrorManager::Error);
}

TEST_F(SutilTest, GreyFilterWeightsEveryChannel) {
    const auto grey = Sutil::BlackMc();
    const auto& m = grey->matrix;
    // Rows of five hold the weights for one output channel. Red, green and blue get the same three
    // weights, which makes the result grey; they add up to 1, so white stays white.
    for (int row = 0; row < 3; ++row) {
        EXPECT_DOUBLE_EQ(m[row * 5 + 0], 0.3086);
        EXPECT_DOUBLE_EQ(m[row * 5 + 1], 0.6094);
        EXPECT_DOUBLE_EQ(m[row * 5 + 2], 0.082);
    }
    // Index 18 is the alpha row's own weight, so transparency is kept; index 19 is the constant
    // added to alpha.
    EXPECT_EQ(m[18], 1);
    EXPECT_EQ(Sutil::ShadowMc()->matrix[19], 1);
}

}  // namespace

namespace {

TEST_F(SutilTest, InfoToolShowsMemoryEveryFrameAndFramesPerSecond) {
    using platform::display::TextField;
    EXPECT_EQ(Sutil::showInfoTool(), nullptr) << "no root to add it to";

    double nowMs = 1000;
    // The source refers to a local variable, so the test can move time by hand. The reset in
    // TearDown removes it before another test could call it.
    DeviceClock::setNowMsSource([&] { return nowMs; });
    auto root = std::make_shared<platform::display::Sprite>();
    Sutil::setParentApplication(root);
    auto box = std::dynamic_pointer_cast<platform::display::Sprite>(Sutil::showInfoTool());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->y(), 50);
    ASSERT_EQ(box->numChildren(), 2);
    auto mem = std::dynamic_pointer_cast<TextField>(box->getChildAt(0));
    auto fra = std::dynamic_pointer_cast<TextField>(box->getChildAt(1));
    platform::events::Event frame(platform::events::Event::ENTER_FRAME);
    // Three frames of 300 ms make 900 ms, so the counter must still show its first text. The
    // fourth reaches 1200 ms and shows 4, the number of frames counted and not a rate worked out
    // from the time.
    for (int i = 0; i < 3; ++i) {
        nowMs += 300;
        box->dispatchEvent(frame);
    }
    // The amount of memory varies from run to run, so just the beginning of the text is compared.
    EXPECT_EQ(mem->text().rfind("mem=", 0), 0u);
    EXPECT_EQ(fra->text(), "fra=0") << "not a second yet";
    nowMs += 300;
    box->dispatchEvent(frame);
    EXPECT_EQ(fra->text(), "fra=4");
    // The root is kept in static state, and the first check of this test relies on finding none.
    Sutil::setParentApplication(nullptr);
}

}  // namespace
