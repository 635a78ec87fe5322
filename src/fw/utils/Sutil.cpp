/*
 * Turns times, amounts, templates and cost texts into display strings or whole numbers, and adds a
 * few display helpers. Times pass through whole, which bounds them before any integer arithmetic,
 * and the date functions then split them into calendar fields through local. Functions that work
 * by character share characters, so multi-byte text is not cut in the middle of a valid sequence.
 * The application root in rootHolder is the one value kept between calls; it must be set to a
 * container before showInfoTool can attach its overlay.
 */
#include "fw/utils/Sutil.h"

#include <cmath>
#include <cstdio>

#include "ErrorManager.h"
#include "fw/utils/JSONUtil.h"
#include "osvan/core/components/Component.h"
#include "osvan/core/utils/Context.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"
#include "platform/events/Event.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/SystemMemory.h"

using platform::runtime::DeviceClock;

namespace fw::utils {

namespace {

// Server values arrive as numbers of any size; cut them to whole seconds without undefined casts.
std::int64_t whole(double v) {
    // NaN and the infinities become 0 first, because NaN would pass both comparisons below and
    // reach the cast.
    if (!std::isfinite(v)) return 0;
    // Just under 2^53 (about 9.007e15), so each whole number in range is exact as a double, and
    // the result leaves ample room for the 64-bit arithmetic of the callers.
    constexpr double kLimit = 9.0e15;
    if (v > kLimit) v = kLimit;
    if (v < -kLimit) v = -kLimit;
    return static_cast<std::int64_t>(std::trunc(v));
}

std::string two(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

std::string str(std::int64_t v) {
    return std::to_string(v);
}

bool isComponent(const platform::display::DisplayObject& o) {
    return dynamic_cast<const osvan::core::components::Component*>(&o) != nullptr;
}

DeviceClock::LocalTime local(double time) {
    return DeviceClock::toLocal(whole(time));
}

// One UTF-8 character per entry, so separators may be Chinese.
std::vector<std::string> characters(std::string_view s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte alone decides the length; continuation bytes are not checked. A byte that
        // cannot lead a sequence becomes an entry of its own, so n is at least 1 and the loop
        // always advances.
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A sequence cut short by the end of the text gives a shorter last entry instead of
        // reading past it.
        if (i + n > s.size()) n = s.size() - i;
        out.emplace_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// The text written after each date number. The pointers are not owned; the callers below pass
// string literals, which outlive the call.
struct DateParts {
    const char* afterYear;
    const char* afterMonth;
    const char* afterDay;
};

// Walks the format letter by letter, each bringing its own suffix, while other letters are
// dropped. The letter s writes the minutes, and the colon comes with h, so "hs" at seven past nine
// gives "09:07". With the suffixes 年, 月 and 日, "md" on 5 March gives "3月5日".
std::string activeFormat(double time, std::string_view format, const DateParts& parts) {
    const auto t = local(time);
    std::string out;
    for (char c : format) {
        switch (c) {
            case 'y':
                out += str(t.year) + parts.afterYear;
                break;
            case 'm':
                out += str(t.month) + parts.afterMonth;
                break;
            case 'd':
                out += str(t.day) + parts.afterDay;
                break;
            case 'h':
                out += two(t.hours) + ":";
                break;
            case 's':
                out += two(t.minutes);
                break;
            default:
                break;
        }
    }
    return out;
}

}  // namespace

std::string Sutil::turnTimeToStr(double seconds) {
    // A countdown past its end shows zero rather than negative parts.
    const std::int64_t s = std::max<std::int64_t>(0, whole(seconds));
    const std::int64_t h = s / 3600;
    const std::int64_t m = s % 3600 / 60;
    const std::int64_t r = s % 60;
    // Hours are padded by hand because they stay 64-bit, while two takes an int; minutes and
    // seconds are below 60 and fit. They are not wrapped into days: 3725 gives "01:02:05" and
    // 360000 gives "100:00:00".
    return (h < 10 ? "0" : "") + str(h) + ":" + two(static_cast<int>(m)) + ":" + two(static_cast<int>(r));
}

std::string Sutil::turnTimeToChinaStr(double seconds) {
    const std::int64_t s = std::max<std::int64_t>(0, whole(seconds));
    const std::int64_t h = s / 3600;
    const std::int64_t m = s % 3600 / 60;
    const std::int64_t r = s % 60;
    // Parts that are zero are left out, so 3605 gives "1小时5秒", and a duration of zero or less
    // gives an empty string.
    std::string out;
    if (h > 0) out += str(h) + "小时";
    if (m > 0) out += str(m) + "分";
    if (r > 0) out += str(r) + "秒";
    return out;
}

std::string Sutil::turnTimeToChinaymd(double time) {
    const auto t = local(time);
    return str(t.year) + "年" + str(t.month) + "月" + str(t.day) + "日";
}

std::string Sutil::turnTimeToChinaymd2(double time) {
    const auto t = local(time);
    return str(t.month) + "月" + str(t.day) + "日";
}

std::string Sutil::formatTimeToString(double time, std::string_view format, std::string_view separators) {
    const auto t = local(time);
    const auto fmt = characters(format);
    const auto sep = characters(separators);
    std::string out;
    // A separator is matched by its position in the format and follows its part. "ymd" with "//"
    // puts a slash after the year and the month and none after the day. An unknown letter writes
    // nothing but still uses up the separator at its position.
    for (std::size_t i = 0; i < fmt.size(); ++i) {
        std::string part;
        if (fmt[i] == "y")
            part = str(t.year);
        else if (fmt[i] == "m")
            part = str(t.month);
        else if (fmt[i] == "d")
            part = str(t.day);
        else
            continue;
        out += part;
        if (i < sep.size()) out += sep[i];
    }
    return out;
}

std::string Sutil::activeFormatTimeToString(double time, std::string_view format) {
    return activeFormat(time, format, {"年", "月", "日"});
}

std::string Sutil::activeFormatTimeToString1(double time, std::string_view format) {
    return activeFormat(time, format, {"/", "/", ""});
}

std::string Sutil::activeFormatTimeToStringByPoint(double time, std::string_view format) {
    return activeFormat(time, format, {".", ".", " "});
}

std::string Sutil::turnTimeToDataStr(double time) {
    return turnTimeToDataStr(time, static_cast<double>(DeviceClock::nowSeconds()));
}

// Picks the wording from coarse to fine: years, then a full date across a year boundary, then
// hours or minutes for the same day, else month and day with the clock time. The order matters,
// since each later test relies on the earlier ones having returned.
std::string Sutil::turnTimeToDataStr(double time, double nowSeconds) {
    const std::int64_t then = whole(time);
    const std::int64_t now = whole(nowSeconds);
    const auto a = DeviceClock::toLocal(then);
    const auto b = DeviceClock::toLocal(now);
    const int years = b.year - a.year;
    // The number of years is written out; a bare letter would tell the player nothing.
    if (years >= 2) return str(years) + "年前";
    // This needs its own test beside the calendar years: 1 January to 31 December of a leap year
    // is 365 days with years at 0.
    if (now - then >= 365LL * 24 * 3600) return "1年前";
    const std::string clock = str(a.hours) + ":" + str(a.minutes);
    // Less than 365 days apart but in different calendar years, such as December seen from
    // January, so the year has to be shown.
    if (years != 0) return str(a.year) + "." + str(a.month) + "." + str(a.day) + " " + clock;
    // The year is known to be equal here, so the same month and day mean the same date.
    if (a.month == b.month && a.day == b.day) {
        if (a.hours == b.hours) {
            const int minutes = b.minutes - a.minutes;
            return minutes <= 5 ? "刚刚" : str(minutes) + "分钟前";
        }
        // Counts the step between clock hours, not elapsed minutes.
        return str(b.hours - a.hours) + "小时前";
    }
    return str(a.month) + "." + str(a.day) + " " + clock;
}

// Writes the number with its largest units and drops what is below them. 123456789 gives "1亿2345万"
// and 100000000 gives "1亿". Below 亿 the 万 form starts only at 1000000, so 999999 stays in digits
// and 1234567 gives "123万".
std::string Sutil::getChineseNum(double value) {
    if (!std::isfinite(value)) return "0";
    const double f = std::floor(value);
    if (f >= 1e8) {
        // Beyond 64 bits only the 亿 part is meaningful; keep it exact where it can be.
        if (f >= 9.0e18) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.0f亿", std::floor(f / 1e8));
            return buf;
        }
        const auto v = static_cast<std::int64_t>(f);
        std::string out = str(v / 100000000) + "亿";
        const std::int64_t w = v % 100000000 / 10000;
        if (w > 0) out += str(w) + "万";
        return out;
    }
    // The same limit on the negative side, again to keep the cast below defined.
    if (f <= -9.0e18) return "0";
    const auto v = static_cast<std::int64_t>(f);
    if (v >= 1000000) return str(v / 10000) + "万";
    return str(v);
}

// Keeps up to four decimals of 万 without rounding, where getChineseNum drops them. Values under
// 10000, negative ones included, are written as plain digits.
std::string Sutil::getHabitatTipChineseNum(double value) {
    const std::int64_t v = whole(value);
    if (v < 10000) return str(v);
    std::string frac = std::to_string(v % 10000);
    // The remainder needs its leading zeros back before it can serve as decimals: 10500 leaves
    // 500, padded to "0500" and trimmed to "05", giving "1.05万". For 20000 all four zeros are
    // trimmed and the point goes too, giving "2万".
    frac.insert(0, 4 - frac.size(), '0');
    while (!frac.empty() && frac.back() == '0')
        frac.pop_back();
    return str(v / 10000) + (frac.empty() ? "" : "." + frac) + "万";
}

// Arguments are filled one after another over the same text, so a "$2" brought in by the first
// argument is itself filled by the second.
std::string Sutil::repleaseTxt(const std::optional<std::string>& source,
                               const platform::data::ValueArray& args) {
    if (!source) return "";
    std::string out = *source;
    const std::size_t limit = source->size() + kMaxFilledText;
    for (std::size_t n = 1; n <= args.size(); ++n) {
        const std::string key = "$" + std::to_string(n);
        const auto& a = args[n - 1];
        const std::string text = a.isNil() ? "null" : a.toString();
        // An argument holding its own placeholder would be filled again and again.
        if (text.find(key) != std::string::npos) continue;
        // Always the first occurrence: an inserted text may complete a placeholder with the "$"
        // just before it, so the search resumes where such a one could start. One that rebuilds
        // it around itself ("$$1" with "11$$") would grow without end: filling stops at a limit.
        std::size_t from = 0;
        // Stepping back by the key's length less one catches a placeholder formed across the join.
        // With "$$11" and an empty first argument, the match at 1 leaves "$1"; from becomes 0 and
        // that one is filled too.
        for (std::size_t at; (at = out.find(key, from)) != std::string::npos;) {
            // Tested before the replacement, so the text never passes the limit. Only the current
            // argument stops; later ones are still tried.
            if (out.size() - key.size() + text.size() > limit) break;
            out.replace(at, key.size(), text);
            from = at >= key.size() - 1 ? at - (key.size() - 1) : 0;
        }
    }
    return out;
}

// The text goes in as markup, so plain text that may hold tags or entities has to pass through
// escapeHtml first.
std::string Sutil::colorText(std::string_view text, std::uint32_t color, int size) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%x", color);
    std::string out = "<font color=\"#";
    out += hex;
    out += "\"";
    if (size != 0) out += " size=\"" + std::to_string(size) + "\"";
    out += ">";
    out += text;
    out += "</font>";
    return out;
}

// Nothing takes the place of a removed break, so the words on either side of it are joined.
std::string Sutil::deleteLineBreak(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\n' && c != '\r') out += c;
    return out;
}

std::string Sutil::escapeHtml(std::string_view text) {
    return platform::display::TextField::escapeMarkup(text);
}

std::vector<std::string> Sutil::splitCharacters(std::string_view text) {
    return characters(text);
}

// Counts by sequence length: one byte counts 1 and a longer sequence 2, so "中a" gives 3. A stray
// byte that starts no sequence counts 1.
std::size_t Sutil::getStrByteLength(std::string_view text) {
    std::size_t n = 0;
    for (const auto& c : characters(text))
        n += c.size() == 1 ? 1 : 2;
    return n;
}

// Reads one amount out of a cost text for getGold and getGem. Only a JSON parse error is caught
// here; any other exception reaches the caller.
std::int64_t Sutil::costOf(std::string_view cost, const char* key) {
    platform::data::Value v;
    try {
        v = JSONUtil::decode(cost);
    } catch (const platform::data::JsonError&) {
        return 0;  // the configuration always sends object text; anything else is worth nothing
    }
    if (!v.isObject()) return 0;
    // The configuration writes its amounts as text ("50000"); unreadable text is worth nothing.
    const auto& member = v[key];
    // Checked before the conversion, so that members of other kinds, such as booleans or nested
    // objects, count as 0 instead of being converted.
    if (!member.isNumber() && !member.isString()) return 0;
    // Cuts off a fraction and turns a result that is not finite into 0.
    return whole(member.toNumber());
}

std::int64_t Sutil::getGold(std::string_view cost) {
    return costOf(cost, "g");
}

std::int64_t Sutil::getGem(std::string_view cost) {
    return costOf(cost, "c");
}

// The matrix has four rows of five: red, green, blue and alpha out, each from the four channels in
// plus an offset. The three colour rows are alike, which makes the result grey, and their weights
// add up to 1, so white stays white. The alpha row passes alpha through.
std::shared_ptr<platform::display::ColorMatrixFilter> Sutil::BlackMc() {
    const double r = 0.3086, g = 0.6094, b = 0.082;
    return std::make_shared<platform::display::ColorMatrixFilter>(
        platform::display::ColorMatrixFilter::Values{r, g, b, 0, 0, r, g, b, 0, 0,
                                                     r, g, b, 0, 0, 0, 0, 0, 1, 0});
}

std::shared_ptr<platform::display::ColorMatrixFilter> Sutil::ShadowMc() {
    return std::make_shared<platform::display::ColorMatrixFilter>(
        platform::display::ColorMatrixFilter::Values{0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                     0, 0, 0, 0, 0, 0, 1, 1, 1, 1});
}

// The zero colour rows turn every pixel black, while the single 1 in the last row keeps its alpha,
// leaving a silhouette.
std::shared_ptr<platform::display::ColorMatrixFilter> Sutil::FuzzyMc() {
    return std::make_shared<platform::display::ColorMatrixFilter>(
        platform::display::ColorMatrixFilter::Values{0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                     0, 0, 0, 0, 0, 0, 0, 0, 1, 0});
}

// Works from the sizes at the time of the call, so it has to be called again after either size
// changes. With neither a given parent nor one of its own, the object stays where it is.
void Sutil::centerCompnent(platform::display::DisplayObject& object,
                           platform::display::DisplayObject* parent) {
    if (isComponent(object))
        ErrorManager::throwError("Component layout should call PositionUtil.center etc.");
    platform::display::DisplayObject* p = parent ? parent : object.parent();
    if (!p) return;
    object.setX((p->width() - object.width()) / 2);
    object.setY((p->height() - object.height()) / 2);
}

namespace {
// Created on first use and shared by the getter and the setter below. It holds a strong reference,
// so the root stays alive until another one, or null, is set.
std::shared_ptr<platform::display::DisplayObject>& rootHolder() {
    static std::shared_ptr<platform::display::DisplayObject> root;
    return root;
}
}  // namespace

int Sutil::appWidth() {
    return osvan::core::utils::Context::getInstance().stageWidth();
}

int Sutil::appHeight() {
    return osvan::core::utils::Context::getInstance().stageHeight();
}

std::shared_ptr<platform::display::DisplayObject> Sutil::parentApplication() {
    return rootHolder();
}

void Sutil::setParentApplication(std::shared_ptr<platform::display::DisplayObject> root) {
    rootHolder() = std::move(root);
}

// Each call builds and attaches a new box; an earlier one is not looked for or replaced.
std::shared_ptr<platform::display::DisplayObject> Sutil::showInfoTool() {
    using namespace platform::display;
    auto root = std::dynamic_pointer_cast<DisplayObjectContainer>(parentApplication());
    if (!root) return nullptr;
    auto box = std::make_shared<Sprite>();
    box->graphics().beginFill(0x000000);
    box->graphics().drawRect(0, 0, 50, 40);
    box->graphics().endFill();
    box->setY(50);
    box->setMouseEnabled(false);
    auto line = [&](std::uint32_t colour, double y) {
        auto t = std::make_shared<TextField>();
        t->setDefaultTextFormat(TextFormat("", 10, colour));
        t->setSelectable(false);
        t->setMouseEnabled(false);
        t->setWidth(50);
        t->setHeight(20);
        t->setY(y);
        box->addChild(t);
        return t;
    };
    auto mem = line(0x00FF00, 0);
    auto fra = line(0xFF0000, 20);
    fra->setText("fra=0");
    struct Count {
        int frames = 0;
        double since = 0;
    };
    // Shared because the listener outlives this function and needs the counter to last from one
    // frame to the next.
    auto count = std::make_shared<Count>();
    count->since = DeviceClock::nowMilliseconds();
    // The captures are the two text fields and the counter, not the box, so the closure itself
    // does not hold the box that owns it.
    box->addEventListener(platform::events::Event::ENTER_FRAME, [mem, fra, count](platform::events::Event&) {
        const auto mb = platform::runtime::SystemMemory::totalMemory() / (1024 * 1024);
        mem->setText("mem=" + std::to_string(mb));
        ++count->frames;
        const double now = DeviceClock::nowMilliseconds();
        // The count covers the time since the last report, which may run slightly over a second as
        // it is only tested on a frame.
        if (now - count->since >= 1000) {
            fra->setText("fra=" + std::to_string(count->frames));
            count->frames = 0;
            count->since = now;
        }
    });
    root->addChild(box);
    return box;
}

}  // namespace fw::utils
