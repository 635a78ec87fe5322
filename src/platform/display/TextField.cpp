/*
 * Turns plain text or simple markup into characters with one format each, breaks them into lines,
 * and paints those into a cached bitmap. Text positions count characters, not bytes, and chars_
 * and formats_ must stay the same length, because layout and painting index both with the same
 * number. An edit changes the two together and ends in changed(), which lays out, resizes an
 * auto-sized box and limits the scrolling. Methods that measure call layout() first, which returns
 * at once unless the text is dirty. Typed input arrives through the receive methods, which drop
 * any composition before they edit.
 */
#include "platform/display/TextField.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/display/BitmapData.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Stage.h"
#include "platform/events/Keyboard.h"

namespace platform::display {

namespace {

// Margin in pixels between the box edge and the text on each side: a width of 100 leaves 96 for a
// line. Layout, hit testing, scrolling and painting all use it, and their positions agree only
// while they share this value.
constexpr double kGutter = 2;
// Largest width and height in pixels, whether set by hand or reached by auto-sizing.
constexpr int kMaxBox = 4096;

// Decodes into `take`, which returns false once it wants no more.
template <typename Take>
void decodeUtf8Into(const std::string& s, Take&& take) {
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: 0xC3 >> 5 is 6, so two bytes. A continuation byte, or
        // 0xF8 and above, gives 0. The size test after it keeps the inner loop from reading past
        // the end when a sequence is cut off.
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            if (!take(char32_t{0xFFFD})) return;  // malformed byte
            ++i;
            continue;
        }
        // Drops the length bits of the lead byte: for n = 3 the mask is 0x7F >> 3 = 0x0F.
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        bool ok = true;
        for (int k = 1; k < n; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // A bad sequence costs one byte, not n, so a good character right behind a broken lead
        // byte survives: the bytes C3 28 give U+FFFD and then an opening bracket. Surrogates and
        // values above 0x10FFFF are handled the same way.
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            if (!take(char32_t{0xFFFD})) return;
            ++i;
            continue;
        }
        if (!take(cp)) return;
        i += static_cast<std::size_t>(n);
    }
}

std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    // A character takes at least one byte, so the byte count is enough room.
    out.reserve(s.size());
    decodeUtf8Into(s, [&](char32_t c) {
        out.push_back(c);
        return true;
    });
    return out;
}

// Expects a valid code point, as decodeUtf8() and decodeEntity() give. Example with three bytes:
// U+20AC becomes 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C, which is E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::string encodeUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s)
        appendUtf8(out, c);
    return out;
}

bool isBreak(char32_t c) {
    return c == '\n' || c == '\r';
}
bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}
// Chinese, Japanese and full-width characters may wrap between any two of them.
bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F);
}
// The usual line-breaking rules of Chinese and Japanese: closing punctuation, stops, ellipses,
// dashes and small kana never begin a line; opening brackets and quotes never end one.
bool noLineStart(char32_t c) {
    static constexpr std::u32string_view closing =
        U"!%),.:;?]}"
        U"¢°·’”…‥–—、。〃々〆〉》」』】〕〗〙〞〟ー・ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
        U"ゝゞヽヾ〻！＂％＇），．：；？］｝～｡､";
    return closing.find(c) != std::u32string_view::npos;
}
bool noLineEnd(char32_t c) {
    static constexpr std::u32string_view opening = U"([{£¥‘“〈《「『【〔〖〘〝（［｛￡￥｢";
    return opening.find(c) != std::u32string_view::npos;
}
// May a line end after `before` and the next begin with `after`?
bool breakableBetween(char32_t before, char32_t after) {
    // The bans win over the permissions: two Chinese characters may part, but not when the second
    // is a full stop. Latin letters with neither a blank nor a hyphen between them stay together.
    if (noLineEnd(before) || noLineStart(after)) return false;
    return isSpace(before) || before == '-' || isCjk(before) || isCjk(after);
}

// Hex colour as the markup gives it: "#ff00" is 0x00ff00 (missing leading zeros).
std::optional<std::uint32_t> parseColor(const std::string& v) {
    std::string h = v;
    if (!h.empty() && h[0] == '#') h = h.substr(1);
    if (h.size() > 2 && (h[0] == '0') && (h[1] == 'x' || h[1] == 'X')) h = h.substr(2);
    // Eight digits still fit in 32 bits, and the mask at the end drops the top byte: 80FF0000
    // gives 0xFF0000.
    if (h.empty() || h.size() > 8) return std::nullopt;
    for (char c : h)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return static_cast<std::uint32_t>(std::strtoul(h.c_str(), nullptr, 16)) & 0xFFFFFF;
}

std::string lower(std::string s) {
    for (auto& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// One parsed markup tag. Name and keys are in lower case, values keep their case, and of repeated
// attributes the first wins. attr() gives an empty string both for a missing attribute and for an
// empty one; has() tells the two apart.
struct Tag {
    std::string name;
    bool closing = false;
    std::vector<std::pair<std::string, std::string>> attrs;
    std::string attr(const std::string& k) const {
        for (auto& [n, v] : attrs)
            if (n == k) return v;
        return {};
    }
    bool has(const std::string& k) const {
        for (auto& [n, v] : attrs)
            if (n == k) return true;
        return false;
    }
};

// Takes what stands between the angle brackets: font color="#FF0000" size=12 gives the name font
// and the attributes color and size. Nothing is rejected. A key without a value gets an empty one,
// and an unclosed quote runs to the end of the body.
Tag parseTag(const std::string& body) {
    Tag t;
    std::size_t i = 0, n = body.size();
    auto skip = [&] {
        while (i < n && std::isspace(static_cast<unsigned char>(body[i])))
            ++i;
    };
    skip();
    if (i < n && body[i] == '/') {
        t.closing = true;
        ++i;
    }
    std::size_t s = i;
    while (i < n && !std::isspace(static_cast<unsigned char>(body[i])) && body[i] != '/')
        ++i;
    t.name = lower(body.substr(s, i - s));
    while (i < n) {
        skip();
        s = i;
        while (i < n && body[i] != '=' && !std::isspace(static_cast<unsigned char>(body[i])) &&
               body[i] != '/')
            ++i;
        std::string key = lower(body.substr(s, i - s));
        skip();
        std::string val;
        if (i < n && body[i] == '=') {
            ++i;
            skip();
            // Quotes let a value hold blanks and slashes; an unquoted value ends at the first of
            // either.
            if (i < n && (body[i] == '"' || body[i] == '\'')) {
                char q = body[i++];
                s = i;
                while (i < n && body[i] != q)
                    ++i;
                val = body.substr(s, i - s);
                if (i < n) ++i;
            } else {
                s = i;
                while (i < n && !std::isspace(static_cast<unsigned char>(body[i])) && body[i] != '/')
                    ++i;
                val = body.substr(s, i - s);
            }
        }
        // With no key, as at a slash, one character is skipped; without that step the loop would
        // stay at the same place forever.
        if (!key.empty())
            t.attrs.emplace_back(key, val);
        else if (i < n)
            ++i;
    }
    return t;
}

// Decodes one entity starting after '&'; returns false when it is not one.
bool decodeEntity(const std::string& s, std::size_t& i, std::u32string& out) {
    // i stands just after the ampersand and moves only on success, so the caller can show a failed
    // entity as plain text. The limit of ten characters also keeps the number parsed below within
    // 32 bits: at most nine decimal or eight hex digits.
    std::size_t semi = s.find(';', i);
    if (semi == std::string::npos || semi - i > 10) return false;
    std::string name = s.substr(i, semi - i);
    char32_t c = 0;
    if (name == "lt")
        c = '<';
    else if (name == "gt")
        c = '>';
    else if (name == "amp")
        c = '&';
    else if (name == "quot")
        c = '"';
    else if (name == "apos")
        c = '\'';
    else if (name == "nbsp")
        c = 0xA0;
    else if (name.size() > 1 && name[0] == '#') {
        bool hex = name[1] == 'x' || name[1] == 'X';
        std::string digits = name.substr(hex ? 2 : 1);
        if (digits.empty()) return false;
        // strtoul would also take blanks, signs and trailing junk, so each digit is checked first.
        // #x41 passes as hex 41, the letter A.
        for (char d : digits)
            if (!(hex ? std::isxdigit(static_cast<unsigned char>(d))
                      : std::isdigit(static_cast<unsigned char>(d))))
                return false;
        unsigned long v = std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10);
        // Keeps zero, surrogates and values beyond Unicode out of the text; such an entity stays
        // visible as it was written.
        if (v == 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return false;
        c = static_cast<char32_t>(v);
    } else {
        return false;
    }
    out.push_back(c);
    i = semi + 1;
    return true;
}

// Whether merging `over` into `mine` changes a field.
bool changedBy(const TextFormat& mine, const TextFormat& over) {
    // A field left unset in `over` never counts as a change.
    const auto differs = [](const auto& m, const auto& o) { return o && o != m; };
    return differs(mine.font, over.font) || differs(mine.size, over.size) ||
           differs(mine.color, over.color) || differs(mine.bold, over.bold) ||
           differs(mine.italic, over.italic) || differs(mine.underline, over.underline) ||
           differs(mine.align, over.align) || differs(mine.leading, over.leading) ||
           differs(mine.indent, over.indent) || differs(mine.leftMargin, over.leftMargin) ||
           differs(mine.rightMargin, over.rightMargin) || differs(mine.letterSpacing, over.letterSpacing) ||
           differs(mine.url, over.url);
}

}  // namespace

// Whether a character can still show in a box of `rows` lines of `cols` one-pixel columns (no
// glyph that shows is narrower than a pixel): past the last row, and without word wrap past the
// right edge of a line, nothing shows, so nothing there is kept.
struct TextField::BoxKeeper {
    // rows and cols are the limits, row and col the place of the next character. cut means that at
    // least one character was dropped, full that no later one can be kept, so the reader may stop.
    // Without wrap a long line sets only cut, because a later line may still show.
    std::size_t rows = 0, cols = 0;
    bool wrap = false;
    std::size_t row = 0, col = 0;
    bool full = false, cut = false;

    // With rows = 3, two line breaks are kept and the third stops everything. With wrap, a row is
    // used up only after cols characters, no fewer than a real line can show, so the count errs
    // toward keeping too much.
    bool keep(char32_t c) {
        if (full) return false;
        if (isBreak(c)) {
            if (++row >= rows) return stop();
            col = 0;
            return true;
        }
        if (col >= cols) {
            if (!wrap) {
                cut = true;
                return false;
            }
            col = 0;
            if (++row >= rows) return stop();
        }
        ++col;
        return true;
    }
    bool stop() {
        full = cut = true;
        return false;
    }
};

TextField::BoxKeeper TextField::keeper() const {
    // An auto-sized box grows up to the largest box; a line without wrap may run to its right edge.
    const double h = autoSize_ != "none" ? kMaxBox : height_;
    const double w = !wordWrap_ && autoSize_ != "none" ? kMaxBox : width_;
    auto& reg = FontRegistry::instance();
    static const std::string kNoFont;
    const auto m =
        reg.metrics(reg.font(defaultFormat_.font ? *defaultFormat_.font : kNoFont,
                             int(std::lround(defaultFormat_.size.value_or(12))),
                             defaultFormat_.bold.value_or(false), defaultFormat_.italic.value_or(false)));
    // Half the default line: markup may set smaller sizes.
    const double line = std::max(1.0, double(m.ascent + m.descent) / 2);
    BoxKeeper k;
    k.rows = std::size_t(std::max(0.0, h) / line) + 2;
    k.cols = std::size_t(std::max(0.0, w)) + 2;
    k.wrap = wordWrap_;
    return k;
}

void TextField::setLaysOutBoxOnly(bool v) {
    updateBox(boxOnly_, v);
}

void TextField::refit() {
    // With nothing cut, the stored characters are complete and a new layout is enough. Otherwise a
    // larger box may show more than was kept, so the text is set again from its source.
    if (!whole_) return changed();
    // Moved out first: setText() resets whole_, which would destroy the string it is still
    // reading.
    const std::string whole = std::move(*whole_);
    whole_.reset();
    if (wholeHtml_)
        setHtmlText(whole);
    else
        setText(whole);
}

TextField::TextField() : defaultFormat_(TextFormat::defaults()) {}
TextField::~TextField() = default;

// The index may be one past the last character, as for the paragraph after a final line break; the
// default format answers then.
TextFormat TextField::resolved(std::size_t i) const {
    return i < formats_.size() ? formats_[i] : defaultFormat_;
}

namespace {
// The runtime reports line breaks as "\r".
template <typename Text>
Text withRuntimeBreaks(Text t) {
    // Works byte by byte on UTF-8 as well, since a byte equal to a line feed never occurs inside a
    // longer sequence.
    for (auto& c : t)
        if (c == '\n') c = '\r';
    return t;
}
}  // namespace

std::string TextField::text() const {
    // A plain text that was cut to the box is still reported in full, from its source.
    if (whole_ && !wholeHtml_) return withRuntimeBreaks(*whole_);
    std::u32string t = chars_;
    // An unfinished composition sits in chars_ only to be shown, so it is taken out of the copy
    // that is returned.
    if (compBegin_ >= 0) t.erase(std::size_t(compBegin_), std::size_t(compLength_));
    return encodeUtf8(withRuntimeBreaks(std::move(t)));
}

void TextField::setText(const std::string& utf8) {
    compBegin_ = -1;
    whole_.reset();
    // Only characters the box could show are stored, and decoding stops once the keeper is full,
    // so a very long text costs little. If anything was dropped, the source is kept aside for
    // text() and refit().
    if (clips()) {
        chars_.clear();
        BoxKeeper k = keeper();
        decodeUtf8Into(utf8, [&](char32_t c) {
            if (k.keep(c)) chars_.push_back(c);
            return !k.full;
        });
        if (k.cut) {
            whole_ = utf8;
            wholeHtml_ = false;
        }
    } else {
        chars_ = decodeUtf8(utf8);
    }
    // Each character starts with the default format, so formats given to single ranges are lost
    // with a new text.
    formats_.assign(chars_.size(), defaultFormat_);
    // The caret keeps its index if the new text is long enough and otherwise moves to its end; a
    // selection collapses.
    caret_ = selBegin_ = selEnd_ = std::min(caret_, length());
    changed();
}

void TextField::appendText(const std::string& utf8) {
    dropComposition();
    whole_.reset();
    auto add = decodeUtf8(utf8);
    // Added text takes the format of the last character, and the default one only when the field
    // is empty.
    TextFormat f = formats_.empty() ? defaultFormat_ : formats_.back();
    chars_ += add;
    formats_.insert(formats_.end(), add.size(), f);
    changed();
}

void TextField::replaceText(int begin, int end, const std::string& utf8) {
    dropComposition();
    whole_.reset();
    // These limits must follow dropComposition(), which may shorten the text. begin is limited
    // first and then bounds end: in a text of 5, begin 3 with end 1 becomes 3 and 3, a plain
    // insertion.
    begin = std::clamp(begin, 0, length());
    end = std::clamp(end, begin, length());
    auto add = decodeUtf8(utf8);
    // Copied before the erase below, so the new text looks like the first character it replaces;
    // at the end of the text the last character gives the format.
    TextFormat f = begin < length() ? formats_[std::size_t(begin)]
                                    : (formats_.empty() ? defaultFormat_ : formats_.back());
    chars_.replace(std::size_t(begin), std::size_t(end - begin), add);
    formats_.erase(formats_.begin() + begin, formats_.begin() + end);
    formats_.insert(formats_.begin() + begin, add.size(), f);
    caret_ = selBegin_ = selEnd_ = begin + int(add.size());
    changed();
}

// Reads the markup once from left to right. stack holds the merged format at each depth and open
// the tag names, so stack is one longer than open. An unknown tag changes no format but is opened
// and closed like the others. emit() stores a character together with its format, which keeps the
// two arrays equally long.
void TextField::setHtmlText(const std::string& s) {
    compBegin_ = -1;
    whole_.reset();
    chars_.clear();
    formats_.clear();
    std::optional<BoxKeeper> box;
    if (clips()) box = keeper();
    std::vector<TextFormat> stack{defaultFormat_};
    auto push = [&](TextFormat f) {
        TextFormat top = stack.back();
        top.merge(f);
        stack.push_back(top);
    };
    auto pop = [&] {
        // The first entry, the default format, is never removed, so stack.back() is valid
        // throughout.
        if (stack.size() > 1) stack.pop_back();
    };
    auto emit = [&](char32_t c) {
        if (box && !box->keep(c)) return;
        chars_.push_back(c);
        formats_.push_back(stack.back());
    };
    // Keep what depth hostile markup can reach bounded.
    constexpr std::size_t kMaxDepth = 256;
    std::vector<std::string> open;
    std::size_t i = 0;
    while (i < s.size() && !(box && box->full)) {
        char c = s[i];
        if (c == '<') {
            std::size_t close = s.find('>', i);
            if (close == std::string::npos) {
                // An unfinished tag is shown as text.
                auto rest = decodeUtf8(s.substr(i));
                for (char32_t r : rest)
                    emit(r);
                break;
            }
            Tag t = parseTag(s.substr(i + 1, close - i - 1));
            // A self-closing tag is skipped further down, because no closing tag would come to
            // take its format off the stack.
            bool selfClosing = close > i + 1 && s[close - 1] == '/';
            i = close + 1;
            if (t.name == "br") {
                emit('\n');
                continue;
            }
            if (t.closing) {
                // The break is stored before the format is popped, so it carries the paragraph's
                // own format. An empty paragraph gets its height and alignment from it.
                if (t.name == "p" || t.name == "li") {
                    emit('\n');
                }
                // Closes the nearest open tag of this name and all those opened inside it: with b
                // and then i open, closing b ends both. A closing tag without a partner changes no
                // format.
                for (std::size_t k = open.size(); k-- > 0;) {
                    if (open[k] == t.name) {
                        while (open.size() > k) {
                            open.pop_back();
                            pop();
                        }
                        break;
                    }
                }
                continue;
            }
            if (selfClosing || open.size() >= kMaxDepth) continue;
            TextFormat f;
            if (t.name == "font") {
                if (t.has("color"))
                    if (auto col = parseColor(t.attr("color"))) f.color = *col;
                if (t.has("size")) {
                    double sz = std::atof(t.attr("size").c_str());
                    // atof gives 0 for text that is no number, so such a size leaves the current
                    // one in force.
                    if (sz > 0 && sz < 1000) f.size = sz;
                }
                if (t.has("face") && !t.attr("face").empty()) f.font = t.attr("face");
                if (t.has("letterspacing")) f.letterSpacing = std::atof(t.attr("letterspacing").c_str());
            } else if (t.name == "b") {
                f.bold = true;
            } else if (t.name == "i") {
                f.italic = true;
            } else if (t.name == "u") {
                f.underline = true;
            } else if (t.name == "p") {
                // A paragraph starts on its own line.
                if (!chars_.empty() && chars_.back() != '\n') emit('\n');
                if (t.has("align")) f.align = lower(t.attr("align"));
            } else if (t.name == "textformat") {
                if (t.has("leading")) f.leading = std::atof(t.attr("leading").c_str());
                if (t.has("indent")) f.indent = std::atof(t.attr("indent").c_str());
                if (t.has("leftmargin")) f.leftMargin = std::atof(t.attr("leftmargin").c_str());
            } else if (t.name == "a") {
                f.url = t.attr("href");
            }
            push(f);
            open.push_back(t.name);
            continue;
        }
        if (c == '&') {
            std::u32string ent;
            std::size_t j = i + 1;
            // j is a trial position; i follows it only when the entity was valid.
            if (decodeEntity(s, j, ent)) {
                emit(ent[0]);
                i = j;
                continue;
            }
        }
        // Searching from i + 1 takes in at least one character, so an ampersand that begins no
        // entity becomes text and the loop moves on.
        std::size_t next = s.find_first_of("<&", i + 1);
        auto run = decodeUtf8(s.substr(i, next == std::string::npos ? std::string::npos : next - i));
        // Carriage returns become line feeds, the only break that the paragraph test above and
        // htmlText() look for.
        for (char32_t r : run)
            emit(r == '\r' ? '\n' : r);
        i = next == std::string::npos ? s.size() : next;
    }
    // A closing paragraph at the very end adds no empty line.
    if (!chars_.empty() && chars_.back() == '\n') {
        // Two paragraphs a and b end up as a, break, b: the break after b is removed here, and the
        // second opening tag added none because one was already there.
        chars_.pop_back();
        formats_.pop_back();
    }
    caret_ = selBegin_ = selEnd_ = std::min(caret_, length());
    changed();
}

// Writes one paragraph for each stretch between line feeds and, inside it, one font element for
// each run of characters with equal formats. Bold, italic and underline are wrapped around the
// escaped text inside that element, bold innermost. An empty text still gives one empty paragraph.
std::string TextField::htmlText() const {
    std::string out;
    std::size_t i = 0;
    auto para = [&](std::size_t from) {
        TextFormat f = resolved(from);
        std::string align = f.align.value_or("left");
        for (auto& c : align)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        out += "<P ALIGN=\"" + align + "\">";
    };
    para(0);
    while (i <= chars_.size()) {
        if (i == chars_.size()) break;
        if (chars_[i] == '\n') {
            out += "</P>";
            para(i + 1);
            ++i;
            continue;
        }
        TextFormat f = resolved(i);
        std::size_t j = i;
        while (j < chars_.size() && chars_[j] != '\n' && formats_[j] == formats_[i])
            ++j;
        char col[16];
        std::snprintf(col, sizeof col, "#%06X", f.color.value_or(0));
        std::string run = "<FONT FACE=\"" + f.font.value_or("") + "\" SIZE=\"" +
                          std::to_string(int(f.size.value_or(12))) + "\" COLOR=\"" + col + "\">";
        std::string body = escapeMarkup(encodeUtf8(chars_.substr(i, j - i)));
        if (f.bold.value_or(false)) body = "<B>" + body + "</B>";
        if (f.italic.value_or(false)) body = "<I>" + body + "</I>";
        if (f.underline.value_or(false)) body = "<U>" + body + "</U>";
        out += run + body + "</FONT>";
        i = j;
    }
    out += "</P>";
    return out;
}

void TextField::setDefaultTextFormat(const TextFormat& f) {
    // The default format starts as the defaults and only takes more fields, so it already holds
    // them: the new one is it with f over it. A label sets its format before every text: the same
    // one changes no line, and is not copied to be compared.
    if (!changedBy(defaultFormat_, f)) return;
    // Characters already stored keep their formats; the new default reaches text set later and a
    // cut text that refit() sets again.
    defaultFormat_.merge(f);
    refit();
}

void TextField::setTextFormat(const TextFormat& f, int begin, int end) {
    // A negative begin means the whole text, a negative end means one character: (2, -1) formats
    // character 2 alone.
    if (begin < 0) {
        begin = 0;
        end = length();
    }
    if (end < 0) end = begin + 1;
    begin = std::clamp(begin, 0, length());
    end = std::clamp(end, begin, length());
    for (int i = begin; i < end; ++i)
        formats_[std::size_t(i)].merge(f);
    changed();
}

TextFormat TextField::getTextFormat(int begin, int end) const {
    if (chars_.empty()) return defaultFormat_;
    if (begin < 0) {
        begin = 0;
        end = length();
    }
    // begin stops at the last character and end at least one past it, so one character is read
    // even for an empty or reversed range. The early return for empty text keeps the upper limit
    // here from being -1.
    begin = std::clamp(begin, 0, length() - 1);
    end = std::clamp(end, begin + 1, length());
    TextFormat f = formats_[std::size_t(begin)];
    // Fields that differ across the range are reported as unset.
    for (int i = begin + 1; i < end; ++i) {
        const TextFormat& o = formats_[std::size_t(i)];
        if (f.font != o.font) f.font.reset();
        if (f.size != o.size) f.size.reset();
        if (f.color != o.color) f.color.reset();
        if (f.bold != o.bold) f.bold.reset();
        if (f.align != o.align) f.align.reset();
    }
    return f;
}

void TextField::setType(const std::string& t) {
    type_ = t == "input" ? "input" : "dynamic";
    refit();
}

void TextField::setAutoSize(const std::string& a) {
    const std::string v = (a == "left" || a == "center" || a == "right") ? a : "none";
    // The same mode again costs no layout.
    if (v == autoSize_) return;
    autoSize_ = v;
    refit();
}

void TextField::setWordWrap(bool v) {
    updateBox(wordWrap_, v);
}

void TextField::setDisplayAsPassword(bool v) {
    update(password_, v);
}

void TextField::setBackground(bool v) {
    update(background_, v);
}

void TextField::setBackgroundColor(std::uint32_t c) {
    update(backgroundColor_, c & 0xFFFFFF);
}

void TextField::setBorder(bool v) {
    update(border_, v);
}

void TextField::setBorderColor(std::uint32_t c) {
    update(borderColor_, c & 0xFFFFFF);
}

std::uint32_t TextField::textColor() const {
    return defaultFormat_.color.value_or(0);
}

void TextField::setTextColor(std::uint32_t c) {
    defaultFormat_.color = c & 0xFFFFFF;
    // Later text takes the colour from the default format, while the characters already present
    // are recoloured one by one. A cut text need not be set again, as colour moves no line.
    for (auto& f : formats_)
        f.color = c & 0xFFFFFF;
    changed();
}

void TextField::setRestrict(std::optional<std::string> pattern) {
    restrict_ = std::move(pattern);
    restrictRules_.clear();
    if (!restrict_) return;
    auto cps = decodeUtf8(*restrict_);
    // A caret flips between allowing and refusing. The pattern ^a-z begins with everything allowed
    // and then refuses a to z; a-z^q begins with nothing allowed, lets a to z in and takes q out
    // again.
    bool allow = true;
    restrictStartsAllowed_ = !cps.empty() && cps[0] == '^';
    for (std::size_t i = 0; i < cps.size(); ++i) {
        char32_t c = cps[i];
        if (c == '^') {
            allow = !allow;
            continue;
        }
        // A backslash makes the next character literal, here and as the upper end of a range, so
        // carets, hyphens and backslashes can be listed themselves.
        if (c == '\\' && i + 1 < cps.size()) c = cps[++i];
        char32_t hi = c;
        if (i + 2 < cps.size() && cps[i + 1] == '-') {
            hi = cps[i + 2];
            if (hi == '\\' && i + 3 < cps.size()) {
                hi = cps[i + 3];
                ++i;
            }
            // Lands on the upper end of the range, which the loop's own step then passes. The min
            // and max below accept a range written backwards, such as z-a.
            i += 2;
        }
        restrictRules_.push_back({{std::min(c, hi), std::max(c, hi)}, allow});
    }
}

bool TextField::allowsChar(char32_t c) const {
    if (!restrict_) return true;
    // The last matching rule decides, so the rules must stay in the order of the pattern.
    bool ok = restrictStartsAllowed_;
    for (auto& [range, allow] : restrictRules_)
        if (c >= range.first && c <= range.second) ok = allow;
    return ok;
}

void TextField::setWidth(double v) {
    // NaN would pass through std::clamp, so anything that is not finite leaves the width as it
    // was.
    if (!std::isfinite(v)) return;
    const double w = std::clamp(v, 0.0, double(kMaxBox));
    if (w == width_) return;
    width_ = w;
    refit();
}

void TextField::setHeight(double v) {
    if (!std::isfinite(v)) return;
    const double h = std::clamp(v, 0.0, double(kMaxBox));
    if (h == height_) return;
    height_ = h;
    refit();
}

Rectangle TextField::contentBounds() const {
    return {0, 0, width_, height_};
}

// The common end of an edit. The box is resized from the fresh layout, and only then are the
// scroll positions limited, because their range depends on both the new lines and the new size.
void TextField::changed() {
    dirty_ = true;
    layout();
    if (autoSize_ != "none") {
        double oldW = width_;
        if (!wordWrap_) width_ = std::min(std::ceil(textWidth_ + 2 * kGutter), double(kMaxBox));
        height_ = std::min(std::ceil(textHeight_ + 2 * kGutter), double(kMaxBox));
        double dw = width_ - oldW;
        // Growing from 100 to 140 moves x by -20 in a centred field and by -40 in a right-aligned
        // one; with "left" x stays.
        if (dw != 0 && autoSize_ == "center") setX(x() - dw / 2);
        if (dw != 0 && autoSize_ == "right") setX(x() - dw);
        // No second layout for the new width: only a field without word wrap hugs its text, and
        // its lines are placed on their own widths, not on the field's.
    }
    clampScroll();
    invalidate();
}

// Rebuilds lines_ from chars_ and formats_. Characters are measured one by one and gathered in
// cur, finish() closes a line, and a later pass stacks and aligns the lines. Where a line wraps,
// its end equals the next line's begin; a line break lies between the two and belongs to neither.
void TextField::layout() const {
    if (!dirty_) return;
    dirty_ = false;
    lines_.clear();
    auto& reg = FontRegistry::instance();
    double inner = std::max(0.0, width_ - 2 * kGutter);
    struct Measured {
        double advance, ascent, descent, leading;
    };
    // A run of characters in one face (mostly the whole text) looks its font and metrics up once.
    struct Face {
        const TextFormat* format = nullptr;
        const FontRegistry::Font* font = nullptr;
        FontRegistry::Metrics metrics{};
    } face;
    const auto sameFace = [](const TextFormat& a, const TextFormat& b) {
        return a.font == b.font && a.size == b.size && a.bold == b.bold && a.italic == b.italic;
    };
    auto measure = [&](std::size_t i) {
        const TextFormat& f = i < formats_.size() ? formats_[i] : defaultFormat_;
        // Each character has its own format object, so after the quick address test the four
        // fields that choose a font are compared. Letter spacing and leading are not among them
        // and are therefore read from f each time.
        if (!face.format || (face.format != &f && !sameFace(*face.format, f))) [[unlikely]] {
            static const std::string kNoFont;
            face.font = reg.font(f.font ? *f.font : kNoFont, int(std::lround(f.size.value_or(12))),
                                 f.bold.value_or(false), f.italic.value_or(false));
            face.metrics = reg.metrics(face.font);
        }
        face.format = &f;
        const FontRegistry::Font* font = face.font;
        const auto& m = face.metrics;
        double adv = 0;
        // The index chars_.size() is allowed: it has no advance and only supplies the height of an
        // empty last line.
        if (i < chars_.size() && font) {
            char32_t c = password_ ? U'*' : chars_[i];
            adv = reg.glyph(font, c).advance + f.letterSpacing.value_or(0);
        }
        return Measured{adv, double(m.ascent), double(m.descent), f.leading.value_or(0)};
    };

    Line cur;
    // A short text (a count, a name) is one line: its glyphs get their room at once.
    constexpr std::size_t kFirstLineRoom = 32;
    cur.glyphs.reserve(std::min(chars_.size(), kFirstLineRoom));
    auto finish = [&](std::size_t end) {
        cur.end = end;
        // A line without glyphs still needs a height. Its begin is the index of its own line break
        // or the end of the text.
        if (cur.glyphs.empty()) {
            Measured m = measure(cur.begin < chars_.size() ? cur.begin : chars_.size());
            cur.ascent = m.ascent;
            cur.descent = m.descent;
            cur.leading = m.leading;
        }
        // Trailing blanks do not count toward the width.
        double w = 0;
        // Blanks between words are still covered, since the x of a later glyph already includes
        // them.
        for (auto& g : cur.glyphs)
            if (!isSpace(g.c)) w = g.x + g.advance;
        cur.width = w;
        lines_.push_back(std::move(cur));
        cur = Line{};
        cur.begin = end;
    };
    // How many of the line's glyphs stay when `next` does not fit after them: the last place the
    // rules allow a break, or, in a run with none (a long word), all of them.
    auto keptBefore = [&](char32_t next) {
        // With "hello wor" on the line and l to follow, the pairs r-l, o-r and w-o refuse a break
        // and the blank before w allows one, so 6 glyphs stay and 3 move down.
        const auto& gs = cur.glyphs;
        for (std::size_t keep = gs.size(); keep > 0; --keep)
            if (breakableBetween(gs[keep - 1].c, keep < gs.size() ? gs[keep].c : next)) return keep;
        return gs.size();
    };
    std::size_t i = 0;
    cur.begin = 0;
    double x = 0;
    while (i < chars_.size()) {
        char32_t c = chars_[i];
        if (isBreak(c)) {
            finish(i);
            cur.begin = i + 1;
            x = 0;
            ++i;
            continue;
        }
        Measured m = measure(i);
        // A blank does not start a new line but hangs past the edge. An empty line takes any
        // character, so one wider than the box is still placed instead of leaving empty lines
        // before it.
        if (wordWrap_ && !cur.glyphs.empty() && !isSpace(c) && x + m.advance > inner) {
            // In password mode the glyphs hold asterisks, so the next character must be one as
            // well. Two asterisks allow no break between them, so all the glyphs stay and the line
            // ends at the box edge.
            const std::size_t keep = keptBefore(password_ ? U'*' : c);
            std::vector<Glyph> carry(cur.glyphs.begin() + std::ptrdiff_t(keep), cur.glyphs.end());
            cur.glyphs.resize(keep);
            // With nothing carried over, the new line begins at the character that did not fit.
            std::size_t nextBegin = carry.empty() ? i : carry.front().index;
            double a = cur.ascent, d = cur.descent, l = cur.leading;
            finish(nextBegin);
            (void)a, (void)d, (void)l;
            x = 0;
            for (auto& g : carry) {
                // Carried glyphs are placed again from the left edge and measured again, because
                // the new line's height starts at zero and must cover them.
                g.x = x;
                x += g.advance;
                cur.glyphs.push_back(g);
                Measured cm = measure(g.index);
                cur.ascent = std::max(cur.ascent, cm.ascent);
                cur.descent = std::max(cur.descent, cm.descent);
                cur.leading = std::max(cur.leading, cm.leading);
            }
        }
        // index is the place in chars_, which formats, selection and hit testing need; it differs
        // from the place in glyphs on lines after the first.
        cur.glyphs.push_back({password_ ? U'*' : c, i, x, m.advance});
        cur.ascent = std::max(cur.ascent, m.ascent);
        cur.descent = std::max(cur.descent, m.descent);
        cur.leading = std::max(cur.leading, m.leading);
        x += m.advance;
        ++i;
    }
    // Runs for empty text too, so lines_ holds at least one line after a layout, and a text ending
    // in a break gets an empty last line.
    finish(chars_.size());

    textWidth_ = 0;
    double y = 0;
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        auto& L = lines_[k];
        L.y = y;
        // Leading lies between lines, not under the last: two lines of 10 + 3 with leading 2 start
        // at 0 and 15 and are 28 high together.
        y += L.ascent + L.descent + (k + 1 < lines_.size() ? L.leading : 0);
        textWidth_ = std::max(textWidth_, L.width);
        const TextFormat& f = L.begin < formats_.size() ? formats_[L.begin] : defaultFormat_;
        double indent = f.indent.value_or(0) + f.leftMargin.value_or(0);
        double box = std::max(inner, L.width);
        if (autoSize_ != "none" && !wordWrap_) box = L.width;  // field hugs the text
        L.offset = indent;
        // With 96 pixels inside the margins and a line of 40, "center" adds 28 and "right" adds
        // 56.
        if (f.align == "center") L.offset += std::max(0.0, (box - L.width) / 2);
        if (f.align == "right") L.offset += std::max(0.0, box - L.width);
    }
    textHeight_ = y;
    // Needs a loop of its own, because the widest line is known only when the first loop has
    // ended.
    if (autoSize_ != "none" && !wordWrap_) {
        // Alignment inside an auto-sized field is relative to the widest line.
        for (auto& L : lines_) {
            const TextFormat& f = L.begin < formats_.size() ? formats_[L.begin] : defaultFormat_;
            double indent = f.indent.value_or(0) + f.leftMargin.value_or(0);
            L.offset = indent;
            if (f.align == "center") L.offset += (textWidth_ - L.width) / 2;
            if (f.align == "right") L.offset += textWidth_ - L.width;
        }
    }
}

double TextField::textWidth() const {
    layout();
    return textWidth_;
}

double TextField::textHeight() const {
    layout();
    return textHeight_;
}

int TextField::numLines() const {
    layout();
    return static_cast<int>(lines_.size());
}

TextLineMetrics TextField::getLineMetrics(int line) const {
    layout();
    if (line < 0 || line >= numLines()) return {};
    const Line& L = lines_[std::size_t(line)];
    // The x includes the margin. The height includes the leading for the last line too, which
    // textHeight() leaves out.
    return {kGutter + L.offset, L.width, L.ascent + L.descent + L.leading, L.ascent, L.descent, L.leading};
}

std::string TextField::getLineText(int line) const {
    layout();
    if (line < 0 || line >= numLines()) return {};
    const Line& L = lines_[std::size_t(line)];
    // end stops before a line break, so the text comes without it.
    return encodeUtf8(chars_.substr(L.begin, L.end - L.begin));
}

int TextField::getLineIndexOfChar(int index) const {
    layout();
    if (index < 0 || index >= length()) return -1;
    for (std::size_t k = 0; k < lines_.size(); ++k)
        if (std::size_t(index) < lines_[k].end ||
            (k + 1 < lines_.size() && std::size_t(index) < lines_[k + 1].begin))
            return int(k);
    return numLines() - 1;
}

int TextField::getCharIndexAtPoint(double px, double py) const {
    layout();
    double y0 = kGutter;
    // scrollV_ is the number, from 1, of the top visible line. Moving all lines up by that line's
    // y puts it at the margin. receivePress(), inkBounds() and rendered() use the same shift, and
    // a change must be made in all of them.
    if (scrollV_ > 1 && std::size_t(scrollV_ - 1) < lines_.size()) y0 -= lines_[std::size_t(scrollV_ - 1)].y;
    for (const Line& L : lines_) {
        double top = y0 + L.y;
        if (py < top || py >= top + L.ascent + L.descent + L.leading) continue;
        for (const Glyph& g : L.glyphs) {
            // An exact hit on a glyph's width is needed: a point beside the text gives -1, where
            // receivePress() picks the nearest place.
            double gx = kGutter + L.offset + g.x - scrollH_;
            if (px >= gx && px < gx + g.advance) return int(g.index);
        }
        return -1;
    }
    return -1;
}

void TextField::receivePress(const Point& local) {
    if (type_ != "input" && !selectable_) return;
    layout();
    // Nearest boundary on the pressed line (the last line below the text).
    double y0 = kGutter;
    if (scrollV_ > 1 && std::size_t(scrollV_ - 1) < lines_.size()) y0 -= lines_[std::size_t(scrollV_ - 1)].y;
    // Starting with the last line makes a press below the text land there; a press above the text
    // meets the first line in the loop.
    const Line* line = lines_.empty() ? nullptr : &lines_.back();
    for (const Line& L : lines_)
        if (local.y < y0 + L.y + L.ascent + L.descent + L.leading) {
            line = &L;
            break;
        }
    int at = length();
    if (line) {
        at = int(line->end);
        for (const Glyph& g : line->glyphs) {
            // A glyph from 10 to 20 has its middle at 15: a press at 14 puts the caret before it,
            // one at 16 behind it.
            double mid = kGutter + line->offset + g.x - scrollH_ + g.advance / 2;
            if (local.x < mid) {
                at = int(g.index);
                break;
            }
        }
    }
    setSelection(at, at);
}

int TextField::maxScrollV() const {
    layout();
    int n = numLines();
    double room = height_ - 2 * kGutter, used = 0;
    int top = n;
    for (int k = n - 1; k >= 0; --k) {
        const Line& L = lines_[std::size_t(k)];
        used += L.ascent + L.descent + (k + 1 < n ? L.leading : 0);
        if (used > room + 0.5 && k < n - 1) break;
        top = k + 1;
    }
    return std::max(1, top);
}

int TextField::bottomScrollV() const {
    layout();
    double room = height_ - 2 * kGutter, used = 0;
    int last = scrollV_;
    // Counts down from the top visible line, which counts even if it does not fit. Leading is
    // added after the test, so the gap under a line cannot push that line itself out.
    for (int k = scrollV_ - 1; k < numLines(); ++k) {
        const Line& L = lines_[std::size_t(k)];
        used += L.ascent + L.descent;
        if (used > room + 0.5 && k > scrollV_ - 1) break;
        last = k + 1;
        used += L.leading;
    }
    return last;
}

void TextField::setScrollV(int v) {
    int old = scrollV_;
    scrollV_ = std::clamp(v, 1, maxScrollV());
    // The limited value is compared, so trying to scroll on past the end sends no event.
    if (scrollV_ != old) {
        invalidate();
        events::Event e(events::Event::SCROLL);
        dispatchEvent(e);
    }
}

double TextField::maxScrollH() const {
    if (wordWrap_) return 0;
    return std::max(0.0, std::ceil(textWidth() - (width_ - 2 * kGutter)));
}

void TextField::setScrollH(double v) {
    double old = scrollH_;
    scrollH_ = std::clamp(std::isfinite(v) ? v : 0.0, 0.0, maxScrollH());
    if (scrollH_ != old) {
        invalidate();
        events::Event e(events::Event::SCROLL);
        dispatchEvent(e);
    }
}

// Brings the positions back into range after an edit without sending SCROLL, unlike the two
// setters.
void TextField::clampScroll() {
    scrollV_ = std::clamp(scrollV_, 1, maxScrollV());
    scrollH_ = std::clamp(scrollH_, 0.0, maxScrollH());
}

void TextField::setSelection(int begin, int end) {
    // The two ends are not sorted: selBegin_ is the fixed one and selEnd_ the one that moves with
    // the caret, so a selection may run backwards.
    selBegin_ = std::clamp(begin, 0, length());
    selEnd_ = std::clamp(end, 0, length());
    caret_ = selEnd_;
    invalidate();
}

void TextField::insertAtCaret(const std::u32string& s) {
    // Replaces the selection, and with an empty string only deletes it, which is how receiveKey()
    // removes characters. The format is copied before the erase, so typing over a selection keeps
    // the look of its first character.
    int b = selectionBeginIndex(), e = selectionEndIndex();
    TextFormat f =
        b < length() ? formats_[std::size_t(b)] : (formats_.empty() ? defaultFormat_ : formats_.back());
    chars_.replace(std::size_t(b), std::size_t(e - b), s);
    formats_.erase(formats_.begin() + b, formats_.begin() + e);
    formats_.insert(formats_.begin() + b, s.size(), f);
    caret_ = selBegin_ = selEnd_ = b + int(s.size());
    changed();
}

void TextField::dropComposition() {
    // A compBegin_ of -1 means no composition; otherwise it and compLength_ mark a stretch of
    // chars_. An edit made around it would shift the text under these indexes, so the editing
    // methods call this first. The caret returns to where composing began.
    if (compBegin_ < 0) return;
    chars_.erase(std::size_t(compBegin_), std::size_t(compLength_));
    formats_.erase(formats_.begin() + compBegin_, formats_.begin() + compBegin_ + compLength_);
    caret_ = selBegin_ = selEnd_ = compBegin_;
    compBegin_ = -1;
    compLength_ = 0;
    changed();
}

std::string TextField::composition() const {
    if (compBegin_ < 0) return {};
    return encodeUtf8(chars_.substr(std::size_t(compBegin_), std::size_t(compLength_)));
}

void TextField::receiveComposition(const std::string& utf8, int cursor) {
    if (type_ != "input") return;
    // Each call brings the whole composition, so the previous one is taken out first. An empty
    // string therefore ends composing and leaves nothing behind.
    dropComposition();
    const auto add = decodeUtf8(utf8);
    if (add.empty()) return;
    const int at = selectionBeginIndex();
    TextFormat f =
        at < length() ? formats_[std::size_t(at)] : (formats_.empty() ? defaultFormat_ : formats_.back());
    chars_.insert(std::size_t(at), add);
    formats_.insert(formats_.begin() + at, add.size(), f);
    compBegin_ = at;
    compLength_ = int(add.size());
    // cursor counts characters inside the composition: with 4 composed at index 10, cursor 2 puts
    // the caret at 12 and a negative one puts it at 14.
    const int inside = cursor < 0 ? compLength_ : std::min(cursor, compLength_);
    caret_ = selBegin_ = selEnd_ = at + inside;
    changed();
}

void TextField::receiveText(const std::string& utf8) {
    if (type_ != "input") return;
    // The composed text arrives as typed text; what was shown while composing goes first.
    dropComposition();
    std::u32string accepted;
    // Selected characters are about to be replaced and do not count: a limit of 10 with 9 held and
    // 3 selected leaves room for 4. A maxChars_ of 0 means no limit.
    int room =
        maxChars_ > 0 ? maxChars_ - (length() - (selectionEndIndex() - selectionBeginIndex())) : 1 << 30;
    for (char32_t c : decodeUtf8(utf8)) {
        // Only accepted characters use up room, so refused ones in a long input do not shorten it.
        if (int(accepted.size()) >= room) break;
        if (isBreak(c) && !multiline_) continue;
        // Below 32 only line breaks pass, so a typed tab is dropped.
        if (c < 32 && !isBreak(c)) continue;
        if (!allowsChar(c)) continue;
        accepted.push_back(c == '\r' ? '\n' : c);
    }
    if (accepted.empty()) return;
    insertAtCaret(accepted);
    // One CHANGE for the whole input, sent when text and layout are already up to date; input
    // refused entirely sends none.
    events::Event e(events::Event::CHANGE, true);
    dispatchEvent(e);
}

void TextField::receiveKey(std::uint32_t keyCode, bool ctrl, bool shift) {
    using events::Keyboard;
    if (type_ != "input") return;
    dropComposition();
    // Read after the composition is gone, because dropping it moves the selection.
    int b = selectionBeginIndex(), e = selectionEndIndex();
    bool edited = false;
    switch (keyCode) {
        case Keyboard::BACKSPACE:
            if (b != e) {
                insertAtCaret({});
            } else if (caret_ > 0) {
                // Selects the character before the caret, so that deleting one character and
                // deleting a selection take the same path. DELETE does the same with the character
                // after it.
                setSelection(caret_ - 1, caret_);
                insertAtCaret({});
            } else {
                return;
            }
            edited = true;
            break;
        case Keyboard::DELETE:
            if (b == e && caret_ >= length()) return;
            if (b == e) setSelection(caret_, caret_ + 1);
            insertAtCaret({});
            edited = true;
            break;
        case Keyboard::LEFT:
            // A plain arrow collapses a selection to its edge: with 2 to 5 selected, LEFT goes to
            // 2 and RIGHT to 5. With shift only selEnd_ moves, and selBegin_ stays as the anchor.
            caret_ = b != e && !shift ? b : std::max(0, caret_ - 1);
            if (shift)
                selEnd_ = caret_;
            else
                selBegin_ = selEnd_ = caret_;
            invalidate();
            return;
        case Keyboard::RIGHT:
            caret_ = b != e && !shift ? e : std::min(length(), caret_ + 1);
            if (shift)
                selEnd_ = caret_;
            else
                selBegin_ = selEnd_ = caret_;
            invalidate();
            return;
        case Keyboard::HOME:
            // Goes to the start of the whole text, not of the current line; END goes to its end in
            // the same way.
            setSelection(0, 0);
            return;
        case Keyboard::END:
            setSelection(length(), length());
            return;
        case Keyboard::ENTER:
            if (!multiline_) return;
            // Counts as receiveText() does: a selection about to be replaced frees its room.
            if (maxChars_ > 0 && length() - (e - b) >= maxChars_) return;
            insertAtCaret(U"\n");
            edited = true;
            break;
        case Keyboard::A:
            if (ctrl) setSelection(0, length());
            return;
        default:
            return;
    }
    if (edited) {
        events::Event ev(events::Event::CHANGE, true);
        dispatchEvent(ev);
    }
}

// Finds the smallest box around the visible glyph pixels, in the field's own space. It follows the
// scroll position but is not cut to the field's width and height, and glyphs without an image in
// the expected pixel format are passed over.
Rectangle TextField::inkBounds() const {
    layout();
    // Below this the fringe of a glyph's smoothing: not text a player misses.
    constexpr std::uint32_t kInk = 48;
    auto& reg = FontRegistry::instance();
    double y0 = kGutter;
    if (scrollV_ > 1 && std::size_t(scrollV_ - 1) < lines_.size()) y0 -= lines_[std::size_t(scrollV_ - 1)].y;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (const Line& L : lines_) {
        const double baseline = y0 + L.y + L.ascent;
        for (const Glyph& g : L.glyphs) {
            const TextFormat& f = formats_[g.index];
            const FontRegistry::Font* font =
                reg.font(f.font.value_or(""), int(std::lround(f.size.value_or(12))), f.bold.value_or(false),
                         f.italic.value_or(false));
            SDL_Surface* image = font ? reg.glyphImage(font, g.c) : nullptr;
            if (!image || image->format->format != SDL_PIXELFORMAT_ARGB8888) continue;
            // Rounded exactly as in rendered(), so the result matches the painted pixels.
            const int ox = int(std::lround(kGutter + L.offset + g.x - scrollH_));
            const int oy = int(std::lround(baseline - reg.metrics(font).ascent));
            SDL_LockSurface(image);
            for (int yy = 0; yy < image->h; ++yy) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(
                    static_cast<const std::uint8_t*>(image->pixels) + yy * image->pitch);
                for (int xx = 0; xx < image->w; ++xx) {
                    if ((row[xx] >> 24) < kInk) continue;
                    const int x = ox + xx, y = oy + yy;
                    if (!any) {
                        left = right = x;
                        top = bottom = y;
                        any = true;
                    }
                    // right and bottom lie one past the last pixel, so subtracting left and top
                    // gives the size: a single pixel makes a box of 1 by 1.
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y + 1);
                }
            }
            SDL_UnlockSurface(image);
        }
    }
    if (!any) return {};
    return {double(left), double(top), double(right - left), double(bottom - top)};
}

std::shared_ptr<BitmapData> TextField::rendered() const {
    layout();
    int w = std::clamp(int(std::ceil(width_)), 1, kMaxBox),
        h = std::clamp(int(std::ceil(height_)), 1, kMaxBox);
    // A full-size box is one pixel more than a bitmap may hold: its last rows are not drawn.
    h = std::min(h, int(BitmapData::kMaxPixels / w));
    bool focused = stage() && stage()->focus() == this && type_ == "input";
    // Focus forms the lowest bit, so revision 7 gives 14 or 15. A bitmap painted with caret and
    // selection is thus never reused for the unfocused field.
    std::uint64_t rev = revision() * 2 + (focused ? 1 : 0);
    if (cache_ && cacheRevision_ == rev && cache_->width() == w && cache_->height() == h) return cache_;
    auto bmp = BitmapData::create(w, h, true, background_ ? (0xFF000000u | backgroundColor_) : 0);
    auto& px = bmp->mutablePixels();
    auto& reg = FontRegistry::instance();
    // Checks each pixel against the bitmap, so glyphs, highlight and caret may reach over its
    // edges.
    auto put = [&](int x, int y, std::uint32_t rgb, double a) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        auto& d = px[std::size_t(y) * w + x];
        d = BitmapData::blend(d, 0xFF000000u | rgb, a);
    };
    int sb = selectionBeginIndex(), se = selectionEndIndex();
    double y0 = kGutter;
    if (scrollV_ > 1 && std::size_t(scrollV_ - 1) < lines_.size()) y0 -= lines_[std::size_t(scrollV_ - 1)].y;
    for (const Line& L : lines_) {
        double top = y0 + L.y;
        // Lines run downward, so once one starts below the box the rest do too. Lines scrolled out
        // above are only skipped.
        if (top >= h) break;
        if (top + L.ascent + L.descent <= 0) continue;
        double baseline = top + L.ascent;
        for (const Glyph& g : L.glyphs) {
            double gx = kGutter + L.offset + g.x - scrollH_;
            if (gx >= w || gx + g.advance < 0) continue;
            const TextFormat& f = formats_[g.index];
            // The highlight is painted before the glyph, which then shows in white on top of it.
            bool selected = focused && int(g.index) >= sb && int(g.index) < se;
            if (selected)
                for (int yy = int(top); yy < int(top + L.ascent + L.descent); ++yy)
                    for (int xx = int(gx); xx < int(gx + g.advance); ++xx)
                        put(xx, yy, 0x3399FF, 0.6);
            const FontRegistry::Font* font =
                reg.font(f.font.value_or(""), int(std::lround(f.size.value_or(12))), f.bold.value_or(false),
                         f.italic.value_or(false));
            if (!font) continue;
            SDL_Surface* image = reg.glyphImage(font, g.c);
            std::uint32_t rgb = selected ? 0xFFFFFF : f.color.value_or(0);
            if (image && image->format->format == SDL_PIXELFORMAT_ARGB8888) {
                SDL_LockSurface(image);
                int oy = int(std::lround(baseline - reg.metrics(font).ascent));
                int ox = int(std::lround(gx));
                for (int yy = 0; yy < image->h; ++yy) {
                    auto* row = reinterpret_cast<const std::uint32_t*>(
                        static_cast<const std::uint8_t*>(image->pixels) + yy * image->pitch);
                    for (int xx = 0; xx < image->w; ++xx) {
                        // Only the alpha of the glyph image is used; the colour comes from the
                        // format, so one image serves for all colours.
                        std::uint32_t a = row[xx] >> 24;
                        if (a) put(ox + xx, oy + yy, rgb, a / 255.0);
                    }
                }
                SDL_UnlockSurface(image);
            }
            if (f.underline.value_or(false))
                for (int xx = int(gx); xx < int(gx + g.advance); ++xx)
                    put(xx, int(baseline + 1), rgb, 1);
        }
    }
    if (focused) {
        // Caret after the character before it (or at the start of the line).
        double cx = kGutter, cy = kGutter, ch = 12;
        for (const Line& L : lines_) {
            // The loop must not stop at the first match: where a line wraps, the index is both its
            // end and the next line's begin. The later line wins, so the caret shows at the start
            // of the new line.
            if (std::size_t(caret_) < L.begin || std::size_t(caret_) > L.end) continue;
            cx = kGutter + L.offset - scrollH_;
            for (const Glyph& g : L.glyphs)
                if (int(g.index) < caret_) cx = kGutter + L.offset + g.x + g.advance - scrollH_;
            cy = y0 + L.y;
            ch = L.ascent + L.descent;
        }
        for (int yy = int(cy); yy < int(cy + ch); ++yy)
            put(int(cx), yy, textColor(), 1);
    }
    // Painted last, so the frame lies over text and caret.
    if (border_) {
        for (int xx = 0; xx < w; ++xx) {
            put(xx, 0, borderColor_, 1);
            put(xx, h - 1, borderColor_, 1);
        }
        for (int yy = 0; yy < h; ++yy) {
            put(0, yy, borderColor_, 1);
            put(w - 1, yy, borderColor_, 1);
        }
    }
    cache_ = bmp;
    cacheRevision_ = rev;
    return cache_;
}

void TextField::render(RenderContext& ctx, const Matrix& m, const ColorTransform& ct) const {
    // Comes before the early returns, so the field is noted even when it draws nothing.
    RenderContext::noteText(*this);
    if (width_ <= 0 || height_ <= 0) return;
    // An empty field is still painted while it has the focus, so that its caret can show.
    if (chars_.empty() && !background_ && !border_ && !(stage() && stage()->focus() == this)) return;
    auto bmp = rendered();
    ctx.drawBitmap(*bmp, bmp->rect(), m, ct, false);
}

std::string TextField::escapeMarkup(std::string_view text) {
    // The table is built at compile time and makes the test one lookup per byte. The index must be
    // unsigned, as bytes of UTF-8 text may be negative in a plain char.
    static constexpr auto kSpecial = [] {
        std::array<bool, 256> t{};
        for (unsigned char c : std::string_view("&<>\"'"))
            t[c] = true;
        return t;
    }();
    // Most texts (every log line) hold none of them: the runs between are copied whole.
    std::string out;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!kSpecial[static_cast<unsigned char>(c)]) continue;
        if (out.empty()) out.reserve(text.size() + 16);
        // kept is the start of the run not copied yet. For a&b this copies a, the entity follows,
        // kept becomes 2, and the append after the loop adds b.
        out.append(text.substr(kept, i - kept));
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += "&apos;";
        }
        kept = i + 1;
    }
    // A replaced character sets kept to at least 1, so 0 means that nothing had to change.
    if (kept == 0) return std::string(text);
    out.append(text.substr(kept));
    return out;
}

}  // namespace platform::display
