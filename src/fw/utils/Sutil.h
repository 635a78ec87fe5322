#pragma once
// Turns server values into the texts panels show: countdowns, dates and relative times, large
// amounts with 亿 and 万, message templates with "$1" placeholders and coloured markup.
// Dates are written in the device's zone (DeviceClock).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Value.h"

namespace platform::display {
class ColorMatrixFilter;
class DisplayObject;
}  // namespace platform::display

namespace fw::utils {

class Sutil {
  public:
    // Durations in seconds; a fraction is cut off.
    static std::string turnTimeToStr(double seconds);
    static std::string turnTimeToChinaStr(double seconds);

    // Dates of epoch timestamps in seconds.
    static std::string turnTimeToChinaymd(double time);
    static std::string turnTimeToChinaymd2(double time);
    static std::string formatTimeToString(double time, std::string_view format = "ymd",
                                          std::string_view separators = "//");
    static std::string activeFormatTimeToString(double time, std::string_view format = "ymdhs");
    static std::string activeFormatTimeToString1(double time, std::string_view format = "ymdhs");
    static std::string activeFormatTimeToStringByPoint(double time, std::string_view format = "ymdhs");
    // Relative to now (the device clock unless given): "刚刚", "6分钟前", "1小时前", "3.5 9:7", ...
    static std::string turnTimeToDataStr(double time);
    static std::string turnTimeToDataStr(double time, double now);

    static std::string getChineseNum(double value);
    static std::string getHabitatTipChineseNum(double value);

    // Fills "$1", "$2", ... in that order with the arguments; a nil argument reads "null";
    // placeholders beyond the arguments stay; no template gives "". The match is plain text, so
    // "$1" also takes the start of "$10". Filling stops kMaxFilledText bytes past the template.
    static constexpr std::size_t kMaxFilledText = 64 * 1024;
    static std::string repleaseTxt(const std::optional<std::string>& source,
                                   const platform::data::ValueArray& args);
    // The text in an HTML font tag: colour as "#" and lower-case hex without leading zeros,
    // a size attribute only when size is not 0.
    static std::string colorText(std::string_view text, std::uint32_t color = 0xF1, int size = 0);
    static std::string deleteLineBreak(std::string_view text);
    // Player-written text made safe to show inside markup: & < > " ' become entities.
    static std::string escapeHtml(std::string_view text);
    // Bytes of the text in GBK: one for ASCII, two for every other character.
    static std::size_t getStrByteLength(std::string_view text);
    // The text's characters (UTF-8 sequences), in order.
    static std::vector<std::string> splitCharacters(std::string_view text);

    // Gold ("g") and diamonds ("c") of a JSON cost text, written as a number or as numeric text;
    // absent, not numeric or not JSON: 0.
    static std::int64_t getGold(std::string_view cost);
    static std::int64_t getGem(std::string_view cost);

    // Colour-matrix filters: grey, black shadow with summed alpha, black keeping alpha.
    static std::shared_ptr<platform::display::ColorMatrixFilter> BlackMc();
    static std::shared_ptr<platform::display::ColorMatrixFilter> ShadowMc();
    static std::shared_ptr<platform::display::ColorMatrixFilter> FuzzyMc();

    // Centres a plain display object in its parent (or the given one). UI components lay
    // themselves out: centring one is a caller's bug and raises a program error.
    static void centerCompnent(platform::display::DisplayObject& object,
                               platform::display::DisplayObject* parent = nullptr);

    // The stage size kept by Context.
    static int appWidth();
    static int appHeight();

    static std::shared_ptr<platform::display::DisplayObject> parentApplication();
    static void setParentApplication(std::shared_ptr<platform::display::DisplayObject> root);
    // Debug overlay on parentApplication: resident memory ("mem=", every frame) and frames in the
    // last second ("fra=", every 1000 ms). Returns the box, or none without a container root.
    static std::shared_ptr<platform::display::DisplayObject> showInfoTool();

  private:
    static std::int64_t costOf(std::string_view cost, const char* key);
};

}  // namespace fw::utils
