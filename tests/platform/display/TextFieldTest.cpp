#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayLog.h"
#include "platform/display/FontRegistry.h"

using namespace platform::display;

namespace {

std::shared_ptr<TextField> field(double size = 16) {
    auto t = std::make_shared<TextField>();
    t->setDefaultTextFormat(TextFormat("wqy", size, 0));
    return t;
}

}  // namespace

TEST(TextFieldTest, MetricsOfLatinAndChinese) {
    auto latin = field(), chinese = field();
    latin->setText("abcd");
    chinese->setText("神兽岛屿");
    EXPECT_GT(latin->textWidth(), 10);
    // Full-width characters are about one em wide each; Latin letters narrower.
    EXPECT_NEAR(chinese->textWidth(), 4 * 16, 6);
    EXPECT_LT(latin->textWidth(), chinese->textWidth());
    EXPECT_GT(chinese->textHeight(), 14);
    EXPECT_EQ(chinese->numLines(), 1);

    auto two = field();
    two->setText("一\n二");
    EXPECT_EQ(two->numLines(), 2);
    EXPECT_EQ(two->text(), "一\r二");  // line breaks read back as "\r"
    EXPECT_EQ(two->getLineText(1), "二");
    EXPECT_NEAR(two->textHeight(), 2 * chinese->textHeight(), 1);
}

TEST(TextFieldTest, WordWrapAndAutoSize) {
    auto t = field();
    t->setWidth(120);
    t->setWordWrap(true);
    t->setText("the quick brown fox jumps over the lazy dog");
    EXPECT_GT(t->numLines(), 2);
    for (int i = 0; i < t->numLines(); ++i) {
        EXPECT_LE(t->getLineMetrics(i).width, 116) << i;
        // Words are kept whole.
        std::string line = t->getLineText(i);
        EXPECT_NE(line.front(), ' ');
    }
    auto cjk = field();
    cjk->setWidth(70);
    cjk->setWordWrap(true);
    cjk->setText("一二三四五六七八九十");
    EXPECT_GE(cjk->numLines(), 2);  // Chinese wraps between any two characters

    struct Case {
        const char* mode;
        double expectX;
    };
    for (auto c : {Case{"left", 100}, Case{"center", 100 - 0.5}, Case{"right", 100 - 1}}) {
        auto a = field();
        a->setWidth(100);
        a->setX(100);
        a->setAutoSize(c.mode);
        a->setText("hello world");
        double grow = a->width() - 100;
        EXPECT_NEAR(a->width(), a->textWidth() + 4, 1) << c.mode;
        double want = c.expectX == 100 ? 100 : (c.expectX == 99.5 ? 100 - grow / 2 : 100 - grow);
        EXPECT_NEAR(a->x(), want, 1) << c.mode;
        EXPECT_NEAR(a->height(), a->textHeight() + 4, 1) << c.mode;
    }
}

// A field that hugs its text places each line on the widest one, whatever width it had before
// the text changed; the same size, format or auto size given again moves nothing.
TEST(TextFieldTest, HuggingLinesPlacedOnTheWidestAfterEveryChange) {
    struct Case {
        const char* align;
        double offsetOfShort;  // of the short line, as a share of the widths' difference
    };
    for (auto c : {Case{"left", 0}, Case{"center", 0.5}, Case{"right", 1}}) {
        auto t = field();
        TextFormat f("wqy", 16, 0);
        f.align = c.align;
        t->setDefaultTextFormat(f);
        t->setAutoSize("left");
        for (const char* text : {"一\n一二三四", "一二三四五六七\n一", "一二\n一二三"}) {
            t->setText(text);
            const auto a = t->getLineMetrics(0), b = t->getLineMetrics(1);
            const auto& shortLine = a.width < b.width ? a : b;
            const auto& longLine = a.width < b.width ? b : a;
            EXPECT_NEAR(longLine.x, 2, 0.01) << c.align << " " << text;
            EXPECT_NEAR(shortLine.x - 2, c.offsetOfShort * (longLine.width - shortLine.width), 0.01)
                << c.align << " " << text;
            EXPECT_NEAR(t->width(), std::ceil(longLine.width + 4), 0.01) << c.align << " " << text;

            const double w = t->width(), h = t->height(), x = shortLine.x;
            t->setDefaultTextFormat(f);
            t->setAutoSize("left");
            t->setWidth(w);
            t->setHeight(h);
            EXPECT_EQ(t->width(), w) << c.align << " " << text;
            EXPECT_EQ(t->height(), h) << c.align << " " << text;
            EXPECT_EQ((a.width < b.width ? t->getLineMetrics(0) : t->getLineMetrics(1)).x, x) << c.align;
        }
    }
}

// Chinese lines break by the usual rules at every width of four characters or more (narrower, a
// run like "好……" cannot be kept together): no line begins with closing punctuation or ends with
// an opening one, and the lines still hold the whole text within the box.
TEST(TextFieldTest, ChineseLinesKeepPunctuationWithItsWords) {
    const std::u32string closing = U"，。、；：？！）」』》…", opening = U"（「『《";
    const auto decode = [](const std::string& s) {
        std::u32string out;
        for (std::size_t i = 0; i < s.size();) {
            const unsigned char c = s[i];
            const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
            for (int k = 1; k < n; ++k)
                cp = (cp << 6) | (s[i + k] & 0x3F);
            out += cp;
            i += n;
        }
        return out;
    };
    const std::string text = "培育中的神兽，已经进入「孵化」阶段。请耐心等待！（约三十分钟）好……吗？";
    for (double width = 70; width <= 220; width += 6) {
        SCOPED_TRACE(width);
        auto t = field();
        t->setWidth(width);
        t->setWordWrap(true);
        t->setText(text);
        std::string joined;
        for (int i = 0; i < t->numLines(); ++i) {
            const std::u32string line = decode(t->getLineText(i));
            ASSERT_FALSE(line.empty()) << i;
            joined += t->getLineText(i);
            if (i > 0) {
                EXPECT_EQ(closing.find(line.front()), std::u32string::npos) << "line " << i;
            }
            if (i + 1 < t->numLines()) {
                EXPECT_EQ(opening.find(line.back()), std::u32string::npos) << "line " << i;
            }
            EXPECT_LE(t->getLineMetrics(i).width, width - 4 + 0.5) << i;
        }
        EXPECT_EQ(joined, text);
    }
    // Four characters fit a line: the comma takes the word before it down with it.
    auto four = field();
    four->setText("一二三四");
    auto t = field();
    t->setWidth(four->textWidth() + 4 + 2);
    t->setWordWrap(true);
    t->setText("一二三四，五六");
    ASSERT_EQ(t->numLines(), 2);
    EXPECT_EQ(t->getLineText(0), "一二三");
    EXPECT_EQ(t->getLineText(1), "四，五六");
}

TEST(TextFieldTest, MarkupFormatsAndColours) {
    auto t = field();
    t->setHtmlText("<font color=\"#ff00\" size=\"20\">绿</font><b>B</b><br/>x &lt;y&gt; &amp;<p>para</p>");
    EXPECT_EQ(t->text(), "绿B\rx <y> &\rpara");
    EXPECT_EQ(t->getTextFormat(0, 1).color.value(), 0x00ff00u);  // "#ff00" is green
    EXPECT_EQ(t->getTextFormat(0, 1).size.value(), 20);
    EXPECT_TRUE(t->getTextFormat(1, 2).bold.value());
    EXPECT_FALSE(t->getTextFormat(2, 3).bold.value_or(false));
    EXPECT_EQ(t->numLines(), 3);

    // Broken markup still shows, and never fails.
    for (const char* bad :
         {"<font color=\"#zz\">a", "<<b>>", "a <b", "&#0; &#xD800; &bogus;", "</p></p></font>"}) {
        auto b = field();
        EXPECT_NO_THROW(b->setHtmlText(bad)) << bad;
        EXPECT_NO_THROW((void)b->htmlText());
    }
    auto deep = field();
    std::string nest;
    for (int i = 0; i < 5000; ++i)
        nest += "<b>";
    deep->setHtmlText(nest + "x");
    EXPECT_EQ(deep->text(), "x");
}

// Runs in other faces (size, weight, slant, font) within one text each measure in their own face:
// the text is as wide as its runs laid out alone, and its line as high as its highest run.
TEST(TextFieldTest, RunsInOtherFacesMeasureInTheirOwn) {
    const auto alone = [](const std::string& text, const TextFormat& f) {
        auto t = field();
        t->setText(text);
        t->setTextFormat(f, 0, t->length());
        return t;
    };
    TextFormat big;
    big.size = 30;
    TextFormat bold;
    bold.bold = true;
    TextFormat slanted;
    slanted.italic = true;
    TextFormat other;
    other.font = "no such font";
    const struct {
        const char* name;
        TextFormat middle;
    } cases[] = {{"larger", big}, {"bold", bold}, {"italic", slanted}, {"another font", other}};
    for (const auto& c : cases) {
        auto t = field();
        t->setText("WWWWmmmmWWWW");
        t->setTextFormat(c.middle, 4, 8);
        const double sum =
            alone("WWWW", TextFormat())->textWidth() * 2 + alone("mmmm", c.middle)->textWidth();
        EXPECT_NEAR(t->textWidth(), sum, 0.01) << c.name;
        const auto own = alone("W", TextFormat())->getLineMetrics(0),
                   run = alone("m", c.middle)->getLineMetrics(0);
        const auto line = t->getLineMetrics(0);
        EXPECT_EQ(line.ascent, std::max(own.ascent, run.ascent)) << c.name;
        EXPECT_EQ(line.descent, std::max(own.descent, run.descent)) << c.name;
        // The same run back in the field's face measures as the plain text again.
        t->setTextFormat(TextFormat("wqy", 16, 0, false), 0, t->length());
        TextFormat plain;
        plain.italic = false;
        t->setTextFormat(plain, 0, t->length());
        EXPECT_NEAR(t->textWidth(), alone("WWWWmmmmWWWW", TextFormat())->textWidth(), 0.01) << c.name;
    }
}

TEST(TextFieldTest, MarkupOfATextReadsBackAsTheSameText) {
    // Every markup character written as an entity, so a player's text cannot open a tag.
    const std::string text = "a<b>&\"'c 中";
    auto t = field();
    t->setText(text);
    const std::string markup = t->htmlText();
    EXPECT_NE(markup.find(TextField::escapeMarkup(text)), std::string::npos) << markup;
    auto back = field();
    back->setHtmlText(markup);
    EXPECT_EQ(back->text(), text);
}

TEST(TextFieldTest, EscapedMarkupCharactersWhereverTheyStand) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"plain 中文 1999", "plain 中文 1999"},
        {"&", "&amp;"},
        {"<b>", "&lt;b&gt;"},
        {"\"a\"", "&quot;a&quot;"},
        {"it's", "it&apos;s"},
        {"a&&b", "a&amp;&amp;b"},
        {"中<文>", "中&lt;文&gt;"},
        {"&amp;", "&amp;amp;"},
        {"tail<", "tail&lt;"},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(TextField::escapeMarkup(text), escaped) << text;
}

TEST(TextFieldTest, InputRestrictMaxCharsAndEditing) {
    struct Case {
        std::optional<std::string> pattern;
        std::string typed, expect;
    };
    for (const auto& c :
         {Case{"0-9", "a1b2", "12"}, Case{"0-9\\.", "3.14x", "3.14"}, Case{"^ \u3000", "a b\u3000c", "abc"},
          Case{"a-z^m", "amz", "az"}, Case{"\\-\\^", "-^x", "-^"}, Case{std::nullopt, "any", "any"},
          Case{"", "none", ""}}) {
        auto t = field();
        t->setType("input");
        t->setRestrict(c.pattern);
        t->receiveText(c.typed);
        EXPECT_EQ(t->text(), c.expect) << c.pattern.value_or("(none)");
    }
    auto t = field();
    t->setType("input");
    t->setMaxChars(3);
    int changes = 0;
    t->addEventListener("change", [&](platform::events::Event&) { ++changes; });
    t->receiveText("abcdef");
    EXPECT_EQ(t->text(), "abc");
    t->setText("longer than three");  // the limit applies to typing only
    EXPECT_EQ(t->length(), 17);
    t->setSelection(0, 17);
    t->receiveText("xy");
    EXPECT_EQ(t->text(), "xy");
    t->receiveKey(8, false, false);  // backspace
    EXPECT_EQ(t->text(), "x");
    EXPECT_EQ(changes, 3);
    auto shown = field();
    shown->receiveText("ignored");  // display fields take no typing
    EXPECT_EQ(shown->length(), 0);
}

TEST(TextFieldTest, ScrollPositions) {
    auto t = field();
    t->setWidth(100);
    t->setHeight(50);
    t->setMultiline(true);
    t->setText("1\n2\n3\n4\n5\n6\n7\n8");
    EXPECT_EQ(t->scrollV(), 1);
    int max = t->maxScrollV();
    EXPECT_GT(max, 4);
    EXPECT_LT(max, 8);
    t->setScrollV(100);
    EXPECT_EQ(t->scrollV(), max);
    t->setScrollV(0);
    EXPECT_EQ(t->scrollV(), 1);
    auto wide = field();
    wide->setWidth(50);
    wide->setText("a rather long single line of text");
    EXPECT_GT(wide->maxScrollH(), 0);
    wide->setScrollH(1e9);
    EXPECT_EQ(wide->scrollH(), wide->maxScrollH());
}

TEST(TextFieldTest, RegisteredFontsByName) {
    auto& fonts = FontRegistry::instance();
    std::vector<std::string> errors;
    DisplayLog::setSink([&](DisplayLog::Level, const std::string& m) { errors.push_back(m); });
    EXPECT_TRUE(fonts.registerFont("GameFont", FontRegistry::defaultFallbackPath()));
    EXPECT_TRUE(fonts.has("GameFont"));
    EXPECT_FALSE(fonts.registerFont("Broken", "/nonexistent.ttf"));
    EXPECT_FALSE(fonts.registerFontBytes("Junk", {1, 2, 3}));
    EXPECT_FALSE(fonts.has("Junk"));
    DisplayLog::setSink(nullptr);
    EXPECT_EQ(errors.size(), 2u);

    // An unregistered name still draws (with the fallback); a bold face is wider.
    auto a = field(), b = field();
    a->setDefaultTextFormat(TextFormat("GameFont", 18, 0));
    b->setDefaultTextFormat(TextFormat("NoSuchFont", 18, 0, true));
    a->setText("Width");
    b->setText("Width");
    EXPECT_GT(a->textWidth(), 0);
    EXPECT_GE(b->textWidth(), a->textWidth());
}

// A font registered from a file is read once: new sizes still open after the file is gone.
TEST(TextFieldTest, FontFileReadOnceForEverySize) {
    auto& fonts = FontRegistry::instance();
    const auto copy = std::filesystem::temp_directory_path() / "textfield-font-copy.ttc";
    std::filesystem::copy_file(FontRegistry::defaultFallbackPath(), copy,
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(fonts.registerFont("CopiedFont", copy.string()));
    std::filesystem::remove(copy);
    // Without a fallback, only the registered font's bytes can draw the text.
    fonts.setFallback("/nonexistent.ttf");
    auto kept = field(), none = field();
    kept->setDefaultTextFormat(TextFormat("CopiedFont", 37, 0));
    none->setDefaultTextFormat(TextFormat("NoSuchFont", 37, 0));
    kept->setText("Width");
    none->setText("Width");
    const double keptWidth = kept->textWidth(), noneWidth = none->textWidth();
    fonts.setFallback(FontRegistry::defaultFallbackPath());
    EXPECT_GT(keptWidth, 0);
    EXPECT_EQ(noneWidth, 0);
}

// Font bytes that a font file already open holds (a package carrying the fallback font) are
// not kept a second time: the file draws the very same glyphs. Bytes of the same size
// that differ anywhere are kept as they are.
TEST(TextFieldTest, FontBytesOfAnOpenFileAreNotKeptTwice) {
    auto& fonts = FontRegistry::instance();
    const std::string path = FontRegistry::defaultFallbackPath();
    ASSERT_TRUE(fonts.registerFont("OpenFileFont", path));
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in);
    const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    ASSERT_GT(file.size(), 12u);
    // One byte changed inside the first face's glyph outlines: still a font, not the file's bytes.
    const auto u32 = [&](std::size_t at) {
        return std::uint32_t(file[at]) << 24 | std::uint32_t(file[at + 1]) << 16 |
               std::uint32_t(file[at + 2]) << 8 | file[at + 3];
    };
    const std::size_t face = std::string(file.begin(), file.begin() + 4) == "ttcf" ? u32(12) : 0;
    std::size_t glyf = 0;
    for (std::size_t t = 0, n = file[face + 4] << 8 | file[face + 5]; t < n; ++t) {
        const std::size_t record = face + 12 + 16 * t;
        if (std::string(file.begin() + long(record), file.begin() + long(record) + 4) == "glyf")
            glyf = u32(record + 8) + u32(record + 12) / 2;
    }
    ASSERT_GT(glyf, 0u);
    auto changed = std::make_shared<const std::vector<std::uint8_t>>([&] {
        auto bytes = file;
        bytes[glyf] ^= 0x01;
        return bytes;
    }());
    auto same = std::make_shared<const std::vector<std::uint8_t>>(file);
    const std::weak_ptr<const std::vector<std::uint8_t>> sameHeld = same, changedHeld = changed;
    ASSERT_TRUE(fonts.registerFontBytes("SameAsTheFile", std::move(same)));
    ASSERT_TRUE(fonts.registerFontBytes("ChangedByOne", std::move(changed)));
    EXPECT_TRUE(sameHeld.expired());
    EXPECT_FALSE(changedHeld.expired());

    const FontRegistry::Font* fromFile = fonts.font("OpenFileFont", 23, false, false);
    const FontRegistry::Font* packaged = fonts.font("SameAsTheFile", 23, false, false);
    ASSERT_TRUE(fromFile && packaged);
    ASSERT_NE(fromFile, packaged);
    for (const char32_t cp : {U'W', U'\u4e2d', U'\u7684'}) {
        SDL_Surface* a = fonts.glyphImage(fromFile, cp);
        SDL_Surface* b = fonts.glyphImage(packaged, cp);
        ASSERT_TRUE(a && b);
        ASSERT_EQ(a->w, b->w);
        ASSERT_EQ(a->h, b->h);
        for (int y = 0; y < a->h; ++y)
            EXPECT_EQ(std::memcmp(static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch,
                                  static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch,
                                  std::size_t(a->w) * 4),
                      0);
        EXPECT_EQ(fonts.glyph(fromFile, cp).advance, fonts.glyph(packaged, cp).advance);
    }
}

// Every size of a style is drawn by one open font, set to the size asked for: sizes and styles
// asked in turn measure and draw the very glyphs of a font opened at that size on its own.
TEST(TextFieldTest, SizesOfAStyleShareOneOpenFontAndDrawAsTheirOwn) {
    auto& fonts = FontRegistry::instance();
    const char* path = FontRegistry::defaultFallbackPath();
    ASSERT_TRUE(fonts.registerFont("SharedSizes", path));
    struct Asked {
        int size;
        bool bold;
    };
    const Asked asked[] = {{12, false}, {23, false}, {12, true}, {30, false},
                           {23, true},  {12, false}, {9, true}};
    const FontRegistry::Font* plain = fonts.font("SharedSizes", 12, false, false);
    const FontRegistry::Font* bold = fonts.font("SharedSizes", 12, true, false);
    ASSERT_TRUE(plain && bold);
    EXPECT_NE(plain->open, bold->open);
    for (int round = 0; round < 2; ++round)
        for (const auto& [size, isBold] : asked) {
            SCOPED_TRACE(std::to_string(size) + (isBold ? " bold" : "") + " round " + std::to_string(round));
            const FontRegistry::Font* font = fonts.font("SharedSizes", size, isBold, false);
            ASSERT_TRUE(font);
            EXPECT_EQ(font->open, isBold ? bold->open : plain->open);
            TTF_Font* own = TTF_OpenFont(path, size);
            ASSERT_TRUE(own);
            TTF_SetFontStyle(own, isBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
            const auto m = fonts.metrics(font);
            EXPECT_EQ(m.ascent, TTF_FontAscent(own));
            EXPECT_EQ(m.descent, -TTF_FontDescent(own));
            EXPECT_EQ(m.height, TTF_FontHeight(own));
            for (const char32_t cp : {U'W', U'g', U'\u4e2d', U'1'}) {
                int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
                ASSERT_EQ(TTF_GlyphMetrics32(own, Uint32(cp), &minx, &maxx, &miny, &maxy, &adv), 0);
                EXPECT_EQ(fonts.glyph(font, cp).advance, adv);
                EXPECT_EQ(fonts.glyph(font, cp).minX, minx);
                SDL_Surface* theirs =
                    TTF_RenderGlyph32_Blended(own, Uint32(cp), SDL_Color{255, 255, 255, 255});
                SDL_Surface* ours = fonts.glyphImage(font, cp);
                ASSERT_TRUE(theirs && ours);
                ASSERT_EQ(ours->w, theirs->w);
                ASSERT_EQ(ours->h, theirs->h);
                for (int y = 0; y < ours->h; ++y)
                    EXPECT_EQ(
                        std::memcmp(static_cast<const std::uint8_t*>(ours->pixels) + y * ours->pitch,
                                    static_cast<const std::uint8_t*>(theirs->pixels) + y * theirs->pitch,
                                    std::size_t(ours->w) * 4),
                        0)
                        << y;
                SDL_FreeSurface(theirs);
            }
            TTF_CloseFont(own);
        }
}

// A face asked for again, after others, is the same font; a name registered after it was asked
// for opens its own font from then on, not the fallback it drew with before. Glyphs measured
// through one font after another (ASCII and not) keep their own measures.
TEST(TextFieldTest, FacesAskedForAgainAndNamesRegisteredLate) {
    auto& fonts = FontRegistry::instance();
    // The registry keeps what is registered for the process: each run asks for a name no run
    // before it has registered.
    static int runs = 0;
    const std::string late = "LateFont" + std::to_string(runs++);
    const FontRegistry::Font* small = fonts.font(late, 14, false, false);
    const FontRegistry::Font* large = fonts.font(late, 30, false, false);
    const FontRegistry::Font* bold = fonts.font(late, 14, true, false);
    ASSERT_TRUE(small && large && bold);
    EXPECT_NE(small, large);
    EXPECT_NE(small, bold);
    EXPECT_EQ(fonts.font(late, 14, false, false), small);
    EXPECT_EQ(fonts.font("OtherUnknown", 14, false, false), small);  // both the fallback
    // More faces in turn than are kept at hand: each is still its own font.
    std::vector<const FontRegistry::Font*> sizes;
    for (int size = 10; size < 17; ++size)
        sizes.push_back(fonts.font(late, size, false, false));
    for (int round = 0; round < 3; ++round)
        for (int size = 10; size < 17; size += 1 + round)
            EXPECT_EQ(fonts.font(late, size, false, false), sizes[std::size_t(size - 10)]) << size;
    EXPECT_EQ(sizes[4], small);

    struct Probe {
        const FontRegistry::Font* font;
        char32_t c;
    };
    const Probe probes[] = {{small, U'W'}, {large, U'W'}, {small, U'神'}, {large, U'神'}, {small, U'1'}};
    std::vector<int> first;
    for (const auto& p : probes)
        first.push_back(fonts.glyph(p.font, p.c).advance);
    EXPECT_LT(first[0], first[1]);
    EXPECT_LT(first[2], first[3]);
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = std::size(probes); i-- > 0;)
            EXPECT_EQ(fonts.glyph(probes[i].font, probes[i].c).advance, first[i]) << i;

    ASSERT_TRUE(fonts.registerFont(late, FontRegistry::defaultFallbackPath()));
    const FontRegistry::Font* registered = fonts.font(late, 14, false, false);
    EXPECT_NE(registered, small);
    EXPECT_EQ(fonts.font(late, 14, false, false), registered);
    EXPECT_EQ(fonts.font("OtherUnknown", 14, false, false), small);
}

// A default format over the one a field has changes its lines exactly when it sets a field to
// another value: each field in turn set to what it is and to something else.
TEST(TextFieldTest, DefaultFormatChangesTheFieldOnlyWhenItSetsAnotherValue) {
    using Set = void (*)(TextFormat&, bool other);
    const std::pair<const char*, Set> fields[] = {
        {"font", [](TextFormat& f, bool o) { f.font = o ? "NoSuchFont" : "wqy"; }},
        {"size", [](TextFormat& f, bool o) { f.size = o ? 20 : 16; }},
        {"color", [](TextFormat& f, bool o) { f.color = o ? 0xFF0000u : 0u; }},
        {"bold", [](TextFormat& f, bool o) { f.bold = o; }},
        {"italic", [](TextFormat& f, bool o) { f.italic = o; }},
        {"underline", [](TextFormat& f, bool o) { f.underline = o; }},
        {"align", [](TextFormat& f, bool o) { f.align = o ? "right" : "left"; }},
        {"leading", [](TextFormat& f, bool o) { f.leading = o ? 3 : 0; }},
        {"indent", [](TextFormat& f, bool o) { f.indent = o ? 5 : 0; }},
        {"leftMargin", [](TextFormat& f, bool o) { f.leftMargin = o ? 5 : 0; }},
        {"rightMargin", [](TextFormat& f, bool o) { f.rightMargin = o ? 5 : 0; }},
        {"letterSpacing", [](TextFormat& f, bool o) { f.letterSpacing = o ? 2 : 0; }},
        {"url",
         [](TextFormat& f, bool o) {
             if (o) f.url = "event:x";
         }},
    };
    for (const auto& [name, set] : fields)
        for (const bool other : {false, true}) {
            auto t = field();
            t->setText("Width 12");
            const TextFormat before = t->getTextFormat(-1, -1);
            TextFormat over;
            set(over, other);
            TextFormat merged = before;
            merged.merge(over);
            EXPECT_EQ(merged != before, other) << name;
            const double width = t->textWidth();
            t->setDefaultTextFormat(over);
            t->setText("Width 12");
            EXPECT_EQ(t->getTextFormat(-1, -1), merged) << name << " other " << other;
            if (!other) {
                EXPECT_EQ(t->textWidth(), width) << name;
            }
        }
}

// A field that only shows its text keeps of a huge one what its box can show: the first lines, and
// without word wrap each line up to the box's edge; the whole text still reads back, and a larger
// box shows more of it. The characters it keeps are checked, not what they cost.
TEST(TextFieldTest, HugeTextKeepsOnlyWhatItsBoxShows) {
    std::string line(2000, 'a');
    std::string huge;
    for (int i = 0; i < 2000; ++i)
        huge += line + "\n";  // 4 MB
    struct Case {
        const char* name;
        bool wrap;
        const char* autoSize;
        double width, height;
        bool html;
    };
    const Case cases[] = {
        {"a row of a list", false, "none", 300, 24, false},
        {"a name that hugs its text", false, "left", 100, 100, false},
        {"a wrapped description", true, "none", 244, 104, false},
        {"a wrapped text that grows", true, "left", 400, 100, false},
        {"markup in a row", false, "none", 300, 24, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = field();
        f->setLaysOutBoxOnly(true);
        f->setWordWrap(c.wrap);
        f->setAutoSize(c.autoSize);
        f->setWidth(c.width);
        f->setHeight(c.height);
        if (c.html)
            f->setHtmlText("<font color='#ff0000'>" + huge + "</font>");
        else
            f->setText(huge);
        // A sixteen-pixel line holds at most one character a pixel; the box at most 4096 high.
        EXPECT_LT(f->length(), 4096 * 520) << "kept";
        EXPECT_LT(f->length(), int(huge.size() / 4));
        EXPECT_GT(f->numLines(), int(c.height / 20)) << "the box is filled";
        const auto shown = f->getLineText(0);
        EXPECT_EQ(shown.substr(0, 10), "aaaaaaaaaa");
        if (!c.html) {
            EXPECT_EQ(f->text().size(), huge.size()) << "the whole reads back";
        }
    }

    // A text that fits is kept whole; a larger box takes more of a clipped one, an input all of it.
    auto f = field();
    f->setLaysOutBoxOnly(true);
    f->setAutoSize("none");
    f->setWidth(300);
    f->setHeight(24);
    f->setText("神兽岛\n第二行");
    EXPECT_EQ(f->length(), 7);
    f->setText(huge);
    const int small = f->length();
    f->setHeight(400);
    EXPECT_GT(f->length(), small);
    f->setType("input");
    EXPECT_EQ(f->length(), int(huge.size()));
    f->setType("dynamic");
    f->setLaysOutBoxOnly(false);
    EXPECT_EQ(f->length(), int(huge.size()));
}
