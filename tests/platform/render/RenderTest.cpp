/*
 * These tests build small display trees, draw them through the harness and read single pixels
 * back, or send touches, keys and frame steps and compare the events and state that follow. Tests
 * on the Screen fixture each get a new harness with an empty black stage, so a pixel that nothing
 * covers reads as 0. The others need no stage and work on bitmaps and picture bytes alone, often
 * comparing two routes to the same pixels, such as the quick and the general draw, or the game's
 * PNG decoding and SDL_image's. The log sink is shared by the whole process: a test that sets one
 * captures its own locals, so it puts back nullptr before they go out of scope.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstring>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayLog.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/events/Keyboard.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "platform/render/TestHarness.h"
#include "support/PalettePng.h"
#include "support/SdlAllocations.h"

using namespace platform::display;
using platform::events::Event;
using platform::events::MouseEvent;
using platform::events::TouchEvent;
using platform::render::TestHarness;

namespace {

// The fill starts at the sprite's own (0, 0) and the position is set on the node, so a point's
// local coordinates are its stage coordinates minus x and y as long as the parents are not moved.
std::shared_ptr<Sprite> rect(double x, double y, double w, double h, std::uint32_t color,
                             const std::string& name = "") {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    s->setName(name);
    return s;
}

// Drops the alpha byte so that expected colours can be written as plain 0xRRGGBB.
std::uint32_t rgb(std::uint32_t argb) {
    return argb & 0xFFFFFF;
}

struct Screen : ::testing::Test {
    TestHarness h{200, 100};
    // GoogleTest constructs the fixture anew for each test and calls this before the body, so no
    // children, listeners or focus carry over from one test to the next.
    void SetUp() override { h.stage().setBackgroundColor(0x000000); }
};

}  // namespace

TEST_F(Screen, DrawsSpritesBitmapsAlphaAndColourTransforms) {
    auto red = rect(10, 10, 20, 20, 0xff0000, "red");
    h.stage().addChild(red);
    auto bmp = BitmapData::create(10, 10, false, 0x00ff00);
    auto pic = std::make_shared<Bitmap>(bmp);
    pic->setX(50);
    pic->setY(10);
    h.stage().addChild(pic);
    auto ghost = rect(100, 10, 20, 20, 0xffffff);
    // White at half alpha over black gives 255 * 0.5 = 127.5, hence 128 with a tolerance of 2
    // below. The grey square reaches the same value through colour multipliers, with its alpha
    // left at 1.
    ghost->setAlpha(0.5);
    h.stage().addChild(ghost);
    auto grey = rect(150, 10, 20, 20, 0xffffff);
    grey->setColorTransform(ColorTransform(0.5, 0.5, 0.5));
    h.stage().addChild(grey);

    auto shot = h.screenshot();
    EXPECT_EQ(rgb(shot->getPixel32(15, 15)), 0xff0000u);
    EXPECT_EQ(rgb(shot->getPixel32(55, 15)), 0x00ff00u);
    EXPECT_NEAR(double(shot->getPixel32(110, 20) & 0xff), 128, 2);
    EXPECT_NEAR(double(shot->getPixel32(160, 20) & 0xff), 128, 2);
    EXPECT_EQ(rgb(shot->getPixel32(5, 5)), 0u);

    // Offsets (a tint) on a bitmap: black plus a red offset is red, also after the pixels change.
    auto dark = BitmapData::create(10, 10, false, 0x000000);
    auto tinted = std::make_shared<Bitmap>(dark);
    tinted->setX(10);
    tinted->setY(60);
    ColorTransform tint;
    tint.redOffset = 255;
    tinted->setColorTransform(tint);
    h.stage().addChild(tinted);
    EXPECT_EQ(rgb(h.pixel(15, 65)), 0xff0000u);
    // The tinted bitmap has already been drawn once, so a tinted copy kept from that frame would
    // be out of date now. Blue with the red offset of 255 must read 0xff00ff.
    dark->fillRect(dark->rect(), 0xff0000ff);
    EXPECT_EQ(rgb(h.pixel(15, 65)), 0xff00ffu);

    // Changing shared pixels shows on the next frame; hidden nodes draw nothing.
    bmp->fillRect(Rectangle(0, 0, 10, 10), 0xff0000ff);
    // The same scene is drawn again after both changes, so the second shot shows that neither the
    // old pixels nor the hidden square survive from the first one.
    red->setVisible(false);
    shot = h.screenshot();
    EXPECT_EQ(rgb(shot->getPixel32(55, 15)), 0x0000ffu);
    EXPECT_EQ(rgb(shot->getPixel32(15, 15)), 0u);
}

TEST_F(Screen, ScrollRectAndMaskClipDrawing) {
    auto list = std::make_shared<Sprite>();
    list->addChild(rect(0, 0, 100, 100, 0xff0000));
    // The red child is 100 x 100, but only the 30 x 30 window is shown: (10, 10) is red and (50,
    // 50) stays black.
    list->setScrollRect(Rectangle(0, 0, 30, 30));
    h.stage().addChild(list);
    auto strip = rect(100, 0, 100, 100, 0x00ff00);
    auto window = std::make_shared<Shape>();
    // The mask is filled with black and the strip still shows green, because a mask gives its
    // shape and not its colour. It covers x from 120 to 140, so (130, 50) shows and (110, 50) does
    // not.
    window->graphics().beginFill(0);
    window->graphics().drawRect(120, 0, 20, 100);
    h.stage().addChild(strip);
    h.stage().addChild(window);
    strip->setMask(window);
    auto shot = h.screenshot();
    EXPECT_EQ(rgb(shot->getPixel32(10, 10)), 0xff0000u);
    EXPECT_EQ(rgb(shot->getPixel32(50, 50)), 0u);
    EXPECT_EQ(rgb(shot->getPixel32(130, 50)), 0x00ff00u);
    EXPECT_EQ(rgb(shot->getPixel32(110, 50)), 0u);

    // A mask that is not a rectangle cuts its exact shape: a diamond shows its centre, not its corners.
    window->graphics().clear();
    // A fill at 0.3 alpha still lets the content through at full strength: the centre is expected
    // to be pure green, so the mask works by where it is filled and not by how opaque it is.
    window->graphics().beginFill(0, 0.3);
    window->graphics().moveTo(150, 0);
    window->graphics().lineTo(200, 50);
    window->graphics().lineTo(150, 100);
    // The side back to (150, 0) is left for the fill to close. A point is inside when its
    // distances from the centre (150, 50) add up to less than 50: (105, 5) gives 45 + 45 = 90 and
    // is cut, though it lies inside the diamond's bounding box.
    window->graphics().lineTo(100, 50);
    shot = h.screenshot();
    EXPECT_EQ(rgb(shot->getPixel32(150, 50)), 0x00ff00u);
    EXPECT_EQ(rgb(shot->getPixel32(105, 5)), 0u);
    EXPECT_EQ(rgb(shot->getPixel32(195, 95)), 0u);
    // The strip now starts at 120 and the diamond stays where it was. (115, 50) is inside the mask
    // but no longer on the strip, so it turns black; had the mask moved along with the strip,
    // (150, 50) would still be covered and could not tell the two apart.
    strip->setX(120);  // the content moves under the kept mask
    shot = h.screenshot();
    EXPECT_EQ(rgb(shot->getPixel32(115, 50)), 0u);
    EXPECT_EQ(rgb(shot->getPixel32(150, 50)), 0x00ff00u);
}

TEST_F(Screen, GlowAndColourMatrixFilters) {
    auto dot = rect(80, 40, 20, 20, 0xffffff);
    // The square covers x from 80 to 100, so the pixel at 77 sampled below is outside it and can
    // only be lit by the glow. The centre must stay white, since the glow lies around the square
    // and not over it.
    dot->setFilters({std::make_shared<GlowFilter>(0xff0000, 1, 8, 8, 4)});
    h.stage().addChild(dot);
    auto shot = h.screenshot();
    EXPECT_EQ(rgb(shot->getPixel32(90, 50)), 0xffffffu);
    std::uint32_t halo = shot->getPixel32(77, 50);
    EXPECT_GT((halo >> 16) & 0xff, 100u);  // red glow just outside
    EXPECT_LT(halo & 0xff, 60u);

    // Filters are copied: changing the list that was read does nothing until it is set back.
    auto list = dot->filters();
    list.clear();
    EXPECT_EQ(dot->filters().size(), 1u);
    // Four rows of five, for red, green, blue and alpha; each row holds the factors for the four
    // input channels and then an offset. The red and green rows are zero and the other two keep
    // their own channel, so white becomes 0x0000ff.
    ColorMatrixFilter::Values toBlue{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    dot->setFilters({std::make_shared<ColorMatrixFilter>(toBlue)});
    shot = h.screenshot();
    EXPECT_EQ(rgb(shot->getPixel32(90, 50)), 0x0000ffu);
}

TEST_F(Screen, AFilteredPartCoveredShapeKeepsItsColourAndSitsOnThePixelGrid) {
    // Half-covered white under a glow that shows nothing: it must look as it does unfiltered,
    // not darkened, and the filtered picture is not resampled at a half-pixel position.
    const struct {
        double x;
        bool filtered;
    } cases[] = {{20, false}, {20, true}, {20.5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + (c.filtered ? " filtered" : ""));
        auto half = rect(c.x, 20, 20, 20, 0xffffff);
        // Replaces the opaque fill made by rect with one at half alpha and keeps the node's
        // placement.
        half->graphics().clear();
        half->graphics().beginFill(0xffffff, 0.5);
        half->graphics().drawRect(0, 0, 20, 20);
        // The glow has alpha 0, so it adds nothing visible, yet its presence sends the shape
        // through the filter route that is being compared with the plain one.
        if (c.filtered) half->setFilters({std::make_shared<GlowFilter>(0xff0000, 0, 2, 2, 1)});
        h.stage().addChild(half);
        auto shot = h.screenshot();
        const std::uint32_t inside = rgb(shot->getPixel32(30, 30));
        EXPECT_NEAR(double((inside >> 16) & 0xff), 128.0, 3.0);
        // Equal red and blue show that the red glow colour did not leak into the white.
        EXPECT_EQ((inside >> 16) & 0xff, inside & 0xff);
        // The left edge column is either fully in or fully out: never a blend of the two.
        const std::uint32_t edge = rgb(shot->getPixel32(20, 30)) & 0xff;
        // At x = 20.5 a resampled picture would cover half of this column and give about 64. Only
        // about 0 or about 128 is accepted, which means that the picture was moved to a whole
        // pixel.
        EXPECT_TRUE(edge < 3 || std::abs(int(edge) - 128) < 4) << edge;
        // Without the removal the next case would blend over this one: half-covered white on a
        // grey of 128 gives about 191 and not 128.
        h.stage().removeChild(half.get());
    }
}

TEST_F(Screen, ChineseTextRendersInk) {
    auto t = std::make_shared<TextField>();
    t->setDefaultTextFormat(TextFormat("wqy", 20, 0xffffff));
    // The box grows to fit the text, so no width or height is needed to keep the two characters
    // from being cut.
    t->setAutoSize("left");
    t->setText("神兽");
    h.stage().addChild(t);
    auto shot = h.screenshot();
    int lit = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 50; ++x)
            lit += (shot->getPixel32(x, y) & 0xff) > 128;
    // Counts pixels brighter than half, which leaves out faint smoothed edges. The limit asks only
    // for a fair amount of ink, so the test does not depend on exact glyph shapes.
    EXPECT_GT(lit, 40);
}

TEST_F(Screen, BitmapDataDrawCopyAndBadPictures) {
    auto src = rect(0, 0, 4, 4, 0x0000ff);
    src->setX(1000);  // draw ignores the node's own placement
    auto target = BitmapData::create(10, 10, true, 0);
    Matrix m;
    m.translate(2, 2);
    // The 4 x 4 square lands on x and y from 2 to 6: (3, 3) is blue and (8, 8) stays clear. Had
    // the node's x of 1000 counted, nothing would have reached the target.
    target->draw(*src, m);
    EXPECT_EQ(target->getPixel32(3, 3), 0xff0000ffu);
    EXPECT_EQ(target->getPixel32(8, 8), 0u);
    // Drawn at the origin, the square would cover (2, 0) as well; the 1 x 1 clip keeps everything
    // but (0, 0) out. The first draw began at row 2, so row 0 was still clear.
    target->draw(*src, Matrix(), nullptr, Rectangle(0, 0, 1, 1));
    EXPECT_EQ(target->getPixel32(0, 0), 0xff0000ffu);
    EXPECT_EQ(target->getPixel32(2, 0) >> 24, 0u);  // outside the clip

    auto copy = BitmapData::create(4, 4, true, 0);
    // The source rectangle starts where the square was drawn, so the whole copy is filled with
    // blue.
    copy->copyPixels(*target, Rectangle(2, 2, 4, 4), Point(0, 0));
    EXPECT_EQ(copy->getPixel32(1, 1), 0xff0000ffu);
    copy->copyPixels(*copy, Rectangle(0, 0, 4, 4), Point(1, 1));  // overlapping copy onto itself
    EXPECT_EQ(copy->getPixel32(3, 3), 0xff0000ffu);

    std::vector<std::string> errors;
    // Failed decoding and loading return null and report through the log, so the messages are
    // gathered here: one for the junk bytes and one for the absent file makes two.
    DisplayLog::setSink([&](DisplayLog::Level, const std::string& m) { errors.push_back(m); });
    const std::uint8_t junk[] = {0x89, 'P', 'N', 'G', 0, 1, 2, 3, 4, 5};
    EXPECT_EQ(BitmapData::decode(junk, sizeof junk, "junk.png"), nullptr);
    EXPECT_EQ(BitmapData::load("/nonexistent/picture.png"), nullptr);
    DisplayLog::setSink(nullptr);
    EXPECT_EQ(errors.size(), 2u);
    // Unlike a bad picture, a bad size is an exception: zero width is refused, and so is 9000 x
    // 9000, which would be 81 million pixels.
    EXPECT_THROW(BitmapData::create(0, 5), BitmapDataError);
    EXPECT_THROW(BitmapData::create(9000, 9000), BitmapDataError);
    auto box = BitmapData::placeholder(20, 10);
    EXPECT_EQ(box->width(), 20);
}

// A clone shares its original's pixels until either is written: every kind of write leaves the
// other with its own pixels unchanged, and a palette picture's other stays a byte a pixel.
TEST_F(Screen, AClonesPixelsAreSharedUntilWritten) {
    // (x + y) % 3 gives three opaque colours, 0xff000000, 0xff405060 and 0xff80a0c0, few enough
    // for a palette. The palette version goes through an encoded PNG, because decoding is what
    // yields a bitmap held as indices.
    const auto picture = [](bool palette) {
        auto b = BitmapData::create(6, 5, true, 0);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x)
                b->setPixel32(x, y, 0xff000000u | std::uint32_t((x + y) % 3) * 0x405060u);
        if (!palette) return b;
        const auto file = testsupport::palettePng(*b);
        return BitmapData::decode(file.data(), file.size(), "palette");
    };
    // Reads through getPixel32 on purpose: pixels() turns a palette picture into 32-bit pixels,
    // which would spoil the later checks that the untouched bitmap is still indexed.
    const auto pixelsOf = [](const BitmapData& b) {
        std::vector<std::uint32_t> out;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                out.push_back(b.getPixel32(x, y));
        return out;
    };
    auto blue = BitmapData::create(2, 2, true, 0xff0000ffu);
    auto square = rect(0, 0, 2, 2, 0x00ff00);
    // Each entry has to change at least one pixel of the picture, because the loop expects the
    // written bitmap to differ from what it was. The lambdas that capture by reference use blue
    // and square above, which outlive the list.
    const std::vector<std::pair<std::string, std::function<void(BitmapData&)>>> writes{
        {"setPixel32", [](BitmapData& b) { b.setPixel32(1, 1, 0xff123456u); }},
        {"setPixel", [](BitmapData& b) { b.setPixel(2, 1, 0x654321u); }},
        {"fillRect", [](BitmapData& b) { b.fillRect(Rectangle(1, 1, 3, 2), 0x80ff0000u); }},
        {"copyPixels", [&](BitmapData& b) { b.copyPixels(*blue, blue->rect(), Point(3, 2)); }},
        {"draw a picture", [&](BitmapData& b) { b.draw(*blue, Matrix(2, 0, 0, 2, 1, 1)); }},
        {"draw a node", [&](BitmapData& b) { b.draw(*square); }},
        {"colorTransform",
         [](BitmapData& b) { b.colorTransform(b.rect(), ColorTransform(0.5, 1, 1, 1, 10)); }},
        {"applyFilter",
         [](BitmapData& b) {
             // Every channel keeps its value and red gains 50. Source and target are the same
             // bitmap, so the filter has to separate the shared pixels before it writes its
             // result.
             ColorMatrixFilter::Values redder{1, 0, 0, 0, 50, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
             b.applyFilter(b, b.rect(), Point(), ColorMatrixFilter(redder));
         }},
        {"tile", [&](BitmapData& b) { b.tile(*blue); }},
        {"mutablePixels", [](BitmapData& b) { b.mutablePixels()[7] = 0xff00ffffu; }},
    };
    // Ten writes, on the clone or the original, for 32-bit and palette pictures, make 40 runs. A
    // new pair is built for each one, since a single write ends the sharing.
    for (const bool palette : {false, true})
        for (const bool writeClone : {true, false})
            for (const auto& [name, write] : writes) {
                SCOPED_TRACE(name + (palette ? ", palette" : "") +
                             (writeClone ? ", the clone" : ", the original"));
                auto original = picture(palette);
                ASSERT_TRUE(original);
                // Makes sure that the palette runs really start from an indexed bitmap; otherwise
                // they would only repeat the 32-bit ones.
                ASSERT_EQ(original->indexed(), palette);
                const auto before = pixelsOf(*original);
                auto clone = original->clone();
                EXPECT_TRUE(clone->sharesPixels());
                EXPECT_EQ(clone->indexed(), palette);
                BitmapData& written = writeClone ? *clone : *original;
                BitmapData& other = writeClone ? *original : *clone;
                // Taken before the write, so that the check at the end can show that writing to
                // one bitmap does not count as a change to the other.
                const std::uint64_t version = other.version();
                write(written);
                // There are just two holders, so once the written one has its own pixels the other
                // is the sole owner of the old ones, and both must report that they share nothing.
                EXPECT_FALSE(written.sharesPixels());
                EXPECT_FALSE(other.sharesPixels());
                EXPECT_NE(pixelsOf(written), before);
                EXPECT_EQ(pixelsOf(other), before);
                EXPECT_EQ(other.indexed(), palette);
                EXPECT_EQ(other.version(), version);
            }
    // Disposing either leaves the other whole.
    auto original = picture(true);
    const auto before = pixelsOf(*original);
    // The clone is a temporary that is disposed and destroyed in this one statement, so the
    // original must not lose pixels that it still holds.
    original->clone()->dispose();
    EXPECT_EQ(pixelsOf(*original), before);
    auto clone = original->clone();
    // The reverse case: the clone outlives the disposed original and, as the last holder, no
    // longer shares.
    original->dispose();
    EXPECT_EQ(pixelsOf(*clone), before);
    EXPECT_FALSE(clone->sharesPixels());
}

// A scaled, moved or mirrored draw (no rotation, no skew) takes the quicker path; it must give
// the same pixels as the general transform, here forced by a skew too small to move any sample.
TEST(BitmapDataDraw, ScaledDrawsMatchTheGeneralTransform) {
    // Alpha, red, green and blue each vary differently with x and y, so a swapped axis, a mirrored
    // row or a misplaced sample gives another colour. The largest values are 240, 240 and 210, so
    // no colour spills into the next byte.
    auto picture = [](bool transparent) {
        auto b = BitmapData::create(5, 4, transparent, 0);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x)
                b->setPixel32(x, y,
                              (std::uint32_t((x * 53 + y * 97) % 256) << 24) | (std::uint32_t(x * 60) << 16) |
                                  (std::uint32_t(y * 80) << 8) | std::uint32_t((x + y) * 30));
        return b;
    };
    // Mixes multipliers with offsets of both signs, so that values pushed past either end of the
    // byte range can be compared between the two paths as well.
    const ColorTransform tint(0.5, 1, 0.8, 0.9, 20, 0, -10, 0);
    struct Case {
        const char* name;
        Matrix matrix;
        std::optional<Rectangle> clip;
        bool smoothing, transparentSource, tinted;
    };
    const Case cases[] = {
        {"enlarged, smoothed", Matrix(7.3, 0, 0, 5.1, 1.25, 2.5), std::nullopt, true, true, false},
        {"enlarged, plain", Matrix(7.3, 0, 0, 5.1, 1.25, 2.5), std::nullopt, false, true, false},
        {"shrunk, smoothed", Matrix(0.37, 0, 0, 0.6, 3.7, 4.2), std::nullopt, true, true, false},
        {"mirrored both ways", Matrix(-4, 0, 0, -3.5, 30.2, 20.7), std::nullopt, true, true, false},
        {"partly off the target", Matrix(9, 0, 0, 9, -11.6, -7.3), std::nullopt, true, true, false},
        {"clipped, opaque source", Matrix(6, 0, 0, 6, 2, 1), Rectangle(4.5, 3.2, 17.1, 11.4), true, false,
         false},
        {"clipped, tinted", Matrix(6, 0, 0, 4, 0.5, 0.5), Rectangle(0, 6, 40, 5), false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto source = picture(c.transparentSource);
        Matrix skewed = c.matrix;
        // Any value other than zero makes the matrix count as skewed. Multiplied by at most a few
        // dozen pixels, 1e-300 is lost when it is added to an ordinary coordinate, so both
        // matrices sample the same points.
        skewed.c = 1e-300;
        // Both targets start from the same part-transparent colour, so the test also compares how
        // the drawn pixels blend with what is below them.
        auto quick = BitmapData::create(40, 30, true, 0x40306090);
        auto general = BitmapData::create(40, 30, true, 0x40306090);
        quick->draw(*source, c.matrix, c.tinted ? &tint : nullptr, c.clip, c.smoothing);
        general->draw(*source, skewed, c.tinted ? &tint : nullptr, c.clip, c.smoothing);
        int drawn = 0, differing = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                // Counts the changed pixels so that two untouched targets cannot pass as equal.
                // The limit is low because of the shrunk case, where 5 * 0.37 by 4 * 0.6 is only
                // about 1.9 by 2.4 pixels.
                drawn += quick->getPixel32(x, y) != 0x40306090u;
                differing += quick->getPixel32(x, y) != general->getPixel32(x, y);
            }
        EXPECT_GT(drawn, 3);
        EXPECT_EQ(differing, 0);
    }
    // A picture of one colour enlarges smoothly to exactly that colour; a clear one to nothing.
    for (const std::uint32_t colour : {0x80123456u, 0xff0a0b0cu, 0x01fffffeu, 0x00ff00ffu}) {
        auto plain = BitmapData::create(3, 3, true, colour);
        auto target = BitmapData::create(20, 20, true, 0);
        target->draw(*plain, Matrix(6.5, 0, 0, 6.5, 0.3, 0.3), nullptr, std::nullopt, true);
        EXPECT_EQ(target->getPixel32(10, 10), colour >> 24 ? colour : 0u) << std::hex << colour;
        // The picture spans 0.3 to 19.8, so this pixel is close to a corner, where smoothing could
        // mix in the clear surroundings; the colour must be as exact here as in the middle.
        EXPECT_EQ(target->getPixel32(1, 18), colour >> 24 ? colour : 0u) << std::hex << colour;
    }
}

TEST_F(Screen, TapsBubbleAndRespectMouseEnabling) {
    auto panel = std::make_shared<Sprite>();
    panel->setName("panel");
    auto button = rect(10, 10, 50, 30, 0xff0000, "ok");
    panel->addChild(button);
    h.stage().addChild(panel);
    std::vector<std::string> log;
    // The listener is on the panel while the event's target is the button, so an entry here proves
    // bubbling. For a tap at (20, 20) the button at x = 10 gives localX 10, and stageX stays 20.
    panel->addEventListener(MouseEvent::CLICK, [&](Event& e) {
        auto* t = static_cast<DisplayObject*>(e.target());
        auto* m = e.as<MouseEvent>();
        log.push_back(t->name() + "@" + std::to_string(int(m->localX)) + "," +
                      std::to_string(int(m->stageX)));
    });
    h.stage().addEventListener(TouchEvent::TOUCH_END, [&](Event& e) {
        log.push_back("end " + std::to_string(e.as<TouchEvent>()->touchPointID));
    });
    h.tap(20, 20);
    // The order matters too: the touch end is sent before the click that is made from the same
    // release.
    EXPECT_EQ(log, (std::vector<std::string>{"end 0", "ok@10,20"}));
    EXPECT_EQ(h.findPath("panel/ok"), button.get());

    log.clear();
    h.tap(150, 80);  // outside: the stage is the target, the panel hears nothing
    EXPECT_EQ(log, (std::vector<std::string>{"end 0"}));

    log.clear();
    // The press is on the button and the release on the empty stage. A click needs both on the
    // same target, so only the touch end is logged.
    h.touchBegin(0, 20, 20);
    h.touchMove(0, 150, 80);  // released elsewhere: no click
    h.touchEnd(0, 150, 80);
    EXPECT_EQ(log, (std::vector<std::string>{"end 0"}));
}

TEST_F(Screen, MultiTouchPointsKeepTheirIds) {
    std::vector<std::string> log;
    for (const char* t : {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END})
        h.stage().addEventListener(t, [&log](Event& e) {
            auto* te = e.as<TouchEvent>();
            // The suffix marks the primary point. That is the first finger down, here number 3,
            // and not the one with the lowest possible number.
            log.push_back(e.type() + std::to_string(te->touchPointID) + (te->isPrimaryTouchPoint ? "p" : ""));
        });
    int mouseDowns = 0;
    h.stage().addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { ++mouseDowns; });
    h.touchBegin(3, 10, 10);
    h.touchBegin(7, 90, 90);
    h.touchMove(7, 80, 80);
    // The primary point ends while 7 is still down; 7 does not take over its role, so its own end
    // is logged without the suffix.
    h.touchEnd(3, 10, 10);
    h.touchEnd(7, 80, 80);
    h.touchMove(7, 1, 1);  // ended points send nothing
    EXPECT_EQ(log, (std::vector<std::string>{"touchBegin3p", "touchBegin7", "touchMove7", "touchEnd3p",
                                             "touchEnd7"}));
    EXPECT_EQ(mouseDowns, 1);  // only the primary point drives the mouse
}

TEST_F(Screen, DragMovesASpriteAndRollEvents) {
    auto knob = rect(0, 0, 20, 20, 0xffffff, "knob");
    h.stage().addChild(knob);
    // startDrag is called from inside the press, while the pointer is at (5, 5) on the knob, and
    // that grip is kept: moving the pointer by (100, 50) moves the knob by the same amount.
    knob->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { knob->startDrag(); });
    h.stage().addEventListener(MouseEvent::MOUSE_UP, [&](Event&) { knob->stopDrag(); });
    std::vector<std::string> roll;
    knob->addEventListener(MouseEvent::ROLL_OVER, [&](Event&) { roll.push_back("over"); });
    knob->addEventListener(MouseEvent::ROLL_OUT, [&](Event&) { roll.push_back("out"); });
    h.drag(5, 5, 105, 55, 4);
    EXPECT_DOUBLE_EQ(knob->x(), 100);
    EXPECT_DOUBLE_EQ(knob->y(), 50);
    // The knob now covers 100 to 120 by 50 to 70, so this move leaves it. It followed the pointer
    // all through the drag, which is why there is a single over and a single out.
    h.mouseMove(190, 5);
    EXPECT_EQ(roll, (std::vector<std::string>{"over", "out"}));
}

TEST_F(Screen, ClipsPlayAndHoldFramesAndLabels) {
    auto clip = std::make_shared<MovieClip>();
    std::vector<MovieClip::Frame> frames;
    // One frame for each colour, each with a single child, so the pixel at (5, 5) tells which
    // frame is on show.
    for (std::uint32_t c : {0xff0000u, 0x00ff00u, 0x0000ffu})
        frames.push_back({rect(0, 0, 10, 10, c)});
    clip->setFrames(std::move(frames), {{"idle", 1}, {"walk", 2}});
    h.stage().addChild(clip);
    EXPECT_EQ(clip->currentFrame(), 1);
    // A clip plays from the moment it has its frames: one step takes it from frame 1 to frame 2
    // without a call to play.
    h.step(1);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clip->currentLabel(), "walk");
    clip->gotoAndStop(3);
    // After gotoAndStop the clip must hold its frame however many steps pass.
    h.step(5);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(clip->currentLabel(), "walk");  // nearest label before
    EXPECT_EQ(clip->currentFrameLabel(), "");
    EXPECT_EQ(rgb(h.pixel(5, 5)), 0x0000ffu);
    clip->gotoAndStop("idle");
    EXPECT_EQ(rgb(h.pixel(5, 5)), 0xff0000u);
    // An unknown label and a frame past the end are both ignored. Had 99 been cut to the last
    // frame, the clip would now be on 3 and not still on 1.
    clip->gotoAndStop("nope");
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 1);
    // Only the current frame's child is attached; the children of the frames visited before have
    // been taken out again.
    EXPECT_EQ(clip->numChildren(), 1);
    // The frame is 10 wide, so a width of 40 is reached by scaling the clip by 4.
    clip->setWidth(40);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 4);
}

TEST_F(Screen, InputFieldTakesFocusAndTyping) {
    auto input = std::make_shared<TextField>();
    input->setType("input");
    input->setWidth(100);
    input->setHeight(30);
    // Only digits are accepted, so typing "a42" leaves "42": the letter is dropped and the rest of
    // the input still goes in.
    input->setRestrict(std::string("0-9"));
    h.stage().addChild(input);
    std::vector<std::string> log;
    input->addEventListener("focusIn", [&](Event&) { log.push_back("in"); });
    input->addEventListener("focusOut", [&](Event&) { log.push_back("out"); });
    h.tap(10, 10);
    EXPECT_EQ(h.stage().focus(), input.get());
    h.type("a42");
    EXPECT_EQ(input->text(), "42");
    // The tap moves the caret in front of the text, so the digit typed next is inserted there and
    // gives "142" and not "421".
    h.tap(2, 10);  // before the first digit
    EXPECT_EQ(input->caretIndex(), 0);
    h.type("1");
    EXPECT_EQ(input->text(), "142");
    h.tap(95, 10);  // past the end
    // The two lookups differ past the end: the caret goes behind the last of the three characters,
    // while no character lies under the point, hence -1.
    EXPECT_EQ(input->caretIndex(), 3);
    EXPECT_EQ(input->getCharIndexAtPoint(95, 10), -1);
    // A tap on the empty stage takes the focus away, which sends the one focusOut in the log.
    h.tap(150, 80);
    EXPECT_EQ(h.stage().focus(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"in", "out"}));  // later taps keep the focus
}

TEST_F(Screen, SkipsWhatCannotShowAndFollowsResizes) {
    // Only x = 10 is on the 200 wide stage. The other two lie fully outside and are culled,
    // together with the node of alpha 0 below, which makes three culled and one drawn.
    for (double x : {-500.0, 10.0, 5000.0})
        h.stage().addChild(rect(x, 10, 20, 20, 0xffffff));
    auto clear = rect(50, 50, 20, 20, 0xffffff);
    clear->setAlpha(0);
    h.stage().addChild(clear);
    // Drawn only to fill the counters read next; the picture itself is not needed.
    h.screenshot();
    const auto& stats = h.backend().context().stats();
    EXPECT_EQ(stats.drawn, 1);
    EXPECT_EQ(stats.culled, 3);

    int resizes = 0;
    h.stage().addEventListener(Event::RESIZE, [&](Event&) { ++resizes; });
    h.stage().setSize(320, 200);
    // Setting the same size again must not send a second resize event.
    h.stage().setSize(320, 200);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(h.screenshot()->width(), 320);
}

TEST_F(Screen, DoubleClickWheelAndKeys) {
    auto target = rect(0, 0, 100, 100, 0xffffff, "t");
    h.stage().addChild(target);
    std::vector<std::string> log;
    for (const char* t : {MouseEvent::CLICK, MouseEvent::DOUBLE_CLICK, MouseEvent::MOUSE_WHEEL})
        target->addEventListener(
            t, [&log](Event& e) { log.push_back(e.type() + std::to_string(e.as<MouseEvent>()->delta)); });
    h.stage().addEventListener("keyDown", [&log](Event& e) {
        auto* k = e.as<platform::events::KeyboardEvent>();
        log.push_back("key" + std::to_string(k->keyCode) + (k->ctrlKey ? "+ctrl" : ""));
    });
    h.tap(10, 10);
    h.tap(10, 10);  // not enabled: two plain clicks
    target->setDoubleClickEnabled(true);
    h.tap(10, 10);
    // The second tap within the time limit sends its own click first and then the double click.
    // The tap before it did not pair with those made while double clicks were off.
    h.tap(10, 10);
    h.advance(1000);
    h.tap(10, 10);  // too late for a double click
    h.app().input().mouseWheel(10, 10, -3);
    h.key(platform::events::Keyboard::L, true);
    h.key(platform::events::Keyboard::BACK);
    EXPECT_EQ(log, (std::vector<std::string>{"click0", "click0", "click0", "click0", "doubleClick0", "click0",
                                             "mouseWheel-3", "key76+ctrl", "key16777238"}));
}

TEST_F(Screen, VectorFillsHolesGradientsLinesAndTiles) {
    auto cover = std::make_shared<Shape>();
    auto& g = cover->graphics();
    g.beginFill(0xffffff);
    g.drawRect(0, 0, 100, 100);
    // The two outlines belong to one fill, so a point inside both is counted twice and left empty:
    // (50, 50) shows the black background and (10, 10) the white square.
    g.drawRoundRect(20, 20, 60, 60, 20);  // same fill: an even-odd hole
    g.endFill();
    g.lineStyle(0, 0x00ff00);
    // y = 10.5 is the middle of pixel row 10, so the line of zero thickness lights that row fully
    // and leaves row 12 dark.
    g.moveTo(120, 10.5);
    g.lineTo(190, 10.5);
    h.stage().addChild(cover);
    auto grad = std::make_shared<Shape>();
    Matrix box;
    // The box is 80 wide and starts at x = 110, like the rectangle drawn with it, so red runs to
    // blue from 110 to 190. The checks near the two ends compare only which colour is stronger,
    // not exact blends.
    box.createGradientBox(80, 20, 0, 110, 40);
    grad->graphics().beginGradientFill("linear", {0xff0000, 0x0000ff}, {1, 1}, {0, 255}, box);
    grad->graphics().drawRect(110, 40, 80, 20);
    h.stage().addChild(grad);
    auto tile = BitmapData::create(2, 2, false, 0xff0000);
    // Makes a checkerboard: (0, 0) and (1, 1) stay red. The pattern repeats every 2 pixels from
    // the shape's origin, so (120, 80) falls on tile pixel (0, 0) and (121, 80) on (1, 0).
    tile->setPixel(1, 0, 0x0000ff);
    tile->setPixel(0, 1, 0x0000ff);
    auto tiled = std::make_shared<Shape>();
    tiled->graphics().beginBitmapFill(tile);
    tiled->graphics().drawRect(110, 70, 40, 20);
    h.stage().addChild(tiled);

    auto shot = h.screenshot();
    EXPECT_EQ(rgb(shot->getPixel32(10, 10)), 0xffffffu);
    EXPECT_EQ(rgb(shot->getPixel32(50, 50)), 0u);  // inside the hole
    EXPECT_EQ(rgb(shot->getPixel32(150, 10)), 0x00ff00u);
    EXPECT_EQ(rgb(shot->getPixel32(150, 12)), 0u);  // a hairline is one pixel
    std::uint32_t left = shot->getPixel32(112, 50), right = shot->getPixel32(188, 50);
    EXPECT_GT((left >> 16) & 0xff, left & 0xff);
    EXPECT_GT(right & 0xff, (right >> 16) & 0xff);
    EXPECT_EQ(rgb(shot->getPixel32(120, 80)), 0xff0000u);
    EXPECT_EQ(rgb(shot->getPixel32(121, 80)), 0x0000ffu);

    // A shape far larger than any texture still draws, coarser, with bounded memory.
    Graphics huge;
    huge.beginFill(0xff0000);
    huge.drawEllipse(0, 0, 30000, 20000);
    Rectangle area;
    // At scale 1 this ellipse would need 600 million pixels. The raster has to stay near 4
    // million, with a little room for rounding its sides up, while area still reports the full
    // extent in the shape's own units.
    auto raster = huge.rasterize(1.0, area);
    ASSERT_TRUE(raster);
    EXPECT_LE(long(raster->width()) * raster->height(), 4L * 1024 * 1024 + 8192);
    EXPECT_GE(area.width, 30000);
}

// Pictures are refused on what their header and chunks say, before any decoder runs: a cut-off
// PNG could make the decoder spin, and a huge declared size would be decoded row by row.
TEST(PictureChecks, CutOrOversizedPicturesAreRefusedBeforeDecoding) {
    std::ifstream in(GAME_SOURCE_DIR "/res/demo/beast0.png", std::ios::binary);
    std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The test cuts 13 bytes off the end and overwrites bytes 16 to 19, so a missing or tiny file
    // has to stop it here.
    ASSERT_GT(png.size(), 60u);
    DisplayLog::setSink([](DisplayLog::Level, const std::string&) {});
    EXPECT_NE(BitmapData::decode(png.data(), png.size(), "whole.png"), nullptr);
    // The closing IEND chunk of a PNG is 12 bytes long, so a cut of 13 removes it and one byte of
    // the checksum before it.
    EXPECT_EQ(BitmapData::decode(png.data(), png.size() - 13, "cut.png"), nullptr);
    std::vector<std::uint8_t> huge = png;
    // The width follows the 8 byte signature and the header chunk's length and type, 4 bytes each,
    // so it starts at offset 16. It is stored high byte first: 0x00003000 is 12288.
    huge[16] = 0x00, huge[17] = 0x00, huge[18] = 0x30, huge[19] = 0x00;  // width 12288
    EXPECT_EQ(BitmapData::decode(huge.data(), huge.size(), "huge.png"), nullptr);
    const std::uint8_t gif[] = {'G',  'I',  'F',  '8', '9', 'a', 0x00,
                                0x20, 0x00, 0x20, 0,   0,   0};  // 8192 x 8192
    EXPECT_EQ(BitmapData::decode(gif, sizeof gif, "huge.gif"), nullptr);
    DisplayLog::setSink(nullptr);
}

// Plain PNGs are decoded straight into the bitmap's pixels; every kind must come out as the
// general decoder (SDL_image, converted to ARGB) gives it, and a damaged one is refused.
TEST(PictureChecks, PngsOfEveryKindDecodeAsTheGeneralDecoderDoes) {
    constexpr int w = 7, h = 5;
    std::vector<std::uint8_t> rgba(w * h * 4);
    // Fills all four channels with changing values, alpha included, so that clear, part clear and
    // nearly solid pixels all occur.
    for (std::size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = std::uint8_t(i * 37 + i / 4 * 11);
    // Builds a PNG of the wanted kind from the RGBA bytes. For the other formats it writes an RGBA
    // file first, reads it back in the new layout and then encodes that; libpng thus does the
    // reduction to grey, to no alpha or to a palette.
    auto encode = [&](png_uint_32 format) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = w;
        image.height = h;
        image.format = PNG_FORMAT_RGBA;
        std::vector<std::uint8_t> px(rgba), colours;
        if (format != PNG_FORMAT_RGBA) {
            // Convert through libpng's own reader so that each format gets its own channel layout.
            std::vector<std::uint8_t> tmp(PNG_IMAGE_SIZE(image));
            png_alloc_size_t n = 0;
            EXPECT_TRUE(png_image_write_get_memory_size(image, n, 0, rgba.data(), 0, nullptr));
            std::vector<std::uint8_t> file(n);
            EXPECT_TRUE(png_image_write_to_memory(&image, file.data(), &n, 0, rgba.data(), 0, nullptr));
            png_image back{};
            back.version = PNG_IMAGE_VERSION;
            EXPECT_TRUE(png_image_begin_read_from_memory(&back, file.data(), n));
            // Set between the two read calls: the first fills in the size and format found in the
            // file, and the buffer sizes below as well as the second call depend on the format
            // wanted here.
            back.format = format;
            // The zeros matter: with no background given, libpng blends onto what the buffer
            // already holds when it drops an alpha channel, so this makes the background black.
            px.assign(PNG_IMAGE_SIZE(back), 0);
            colours.assign(PNG_IMAGE_COLORMAP_SIZE(back), 0);
            EXPECT_TRUE(png_image_finish_read(&back, nullptr, px.data(), 0, colours.data()));
            image.format = format;
            image.colormap_entries = back.colormap_entries;
        }
        const void* map = colours.empty() ? nullptr : colours.data();
        png_alloc_size_t n = 0;
        // The first call only works out the size, and the second writes into a buffer of that
        // size. A row stride of 0 stands for rows without padding.
        EXPECT_TRUE(png_image_write_get_memory_size(image, n, 0, px.data(), 0, map));
        std::vector<std::uint8_t> file(n);
        EXPECT_TRUE(png_image_write_to_memory(&image, file.data(), &n, 0, px.data(), 0, map));
        file.resize(n);
        return file;
    };
    // The reference route: load with SDL_image, convert to ARGB and copy row by row, because a
    // surface's pitch can be wider than its pixels. A file that cannot be loaded gives an empty
    // list, which the callers' size or pixel comparison then catches.
    auto general = [](const std::vector<std::uint8_t>& file) {
        std::vector<std::uint32_t> out;
        SDL_RWops* rw = SDL_RWFromConstMem(file.data(), int(file.size()));
        SDL_Surface* raw = IMG_LoadPNG_RW(rw);
        SDL_RWclose(rw);
        if (!raw) return out;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        for (int y = 0; s && y < s->h; ++y) {
            auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                               y * s->pitch);
            out.insert(out.end(), row, row + s->w);
        }
        SDL_FreeSurface(s);
        SDL_FreeSurface(raw);
        return out;
    };
    for (const auto& [name, format] :
         std::vector<std::pair<std::string, png_uint_32>>{{"RGBA", PNG_FORMAT_RGBA},
                                                          {"RGB", PNG_FORMAT_RGB},
                                                          {"grey", PNG_FORMAT_GRAY},
                                                          {"grey and alpha", PNG_FORMAT_GA},
                                                          {"palette", PNG_FORMAT_RGBA_COLORMAP}}) {
        SCOPED_TRACE(name);
        const auto file = encode(format);
        ASSERT_GT(file.size(), 40u);
        const auto expected = general(file);
        // Fatal, because the loop below indexes into this list by y * w + x.
        ASSERT_EQ(expected.size(), std::size_t(w * h));
        auto got = BitmapData::decode(file.data(), file.size(), name);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->width(), w);
        EXPECT_EQ(got->height(), h);
        // A palette picture is held a byte a pixel until its 32-bit pixels are asked for.
        const bool palette = format == PNG_FORMAT_RGBA_COLORMAP;
        EXPECT_EQ(got->indexed(), palette);
        if (palette) {
            // One index byte for each of the 7 x 5 pixels plus a table of 256 four-byte colours:
            // 35 + 1024 = 1059 bytes.
            EXPECT_EQ(got->pixelBytes(), std::size_t(w * h) + 256 * 4);
        }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(got->getPixel32(x, y), expected[std::size_t(y * w + x)]) << x << "," << y;
        EXPECT_EQ(got->clone()->indexed(), palette);
        // Comes after the checks of the indexed form because pixels() ends that form: the bitmap
        // is then held as 32-bit pixels and takes 35 * 4 = 140 bytes.
        EXPECT_EQ(got->pixels(), expected);
        EXPECT_FALSE(got->indexed());
        EXPECT_EQ(got->pixelBytes(), std::size_t(w * h) * 4);
    }
    // Palettes of 1, 2 and 4 bits a pixel, with some entries clear or part clear: the same pixels.
    for (const int colours : {2, 3, 13}) {
        SCOPED_TRACE(std::to_string(colours) + " colours");
        std::vector<std::uint8_t> map, indices(w * h);
        // Entry 0 is clear, entry 1 half clear and the rest solid. Red wraps past 255 from entry 7
        // on, but green falls by 9 each time and keeps the entries distinct.
        for (int i = 0; i < colours; ++i)
            map.insert(map.end(), {std::uint8_t(40 * i), std::uint8_t(200 - 9 * i), std::uint8_t(17 * i),
                                   std::uint8_t(i == 0   ? 0
                                                : i == 1 ? 0x80
                                                         : 0xff)});
        for (std::size_t i = 0; i < indices.size(); ++i)
            indices[i] = std::uint8_t((i * 5 + i / w) % std::size_t(colours));
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = w;
        image.height = h;
        image.format = PNG_FORMAT_RGBA_COLORMAP;
        image.colormap_entries = png_uint_32(colours);
        png_alloc_size_t n = 0;
        ASSERT_TRUE(png_image_write_get_memory_size(image, n, 0, indices.data(), 0, map.data()));
        std::vector<std::uint8_t> file(n);
        ASSERT_TRUE(png_image_write_to_memory(&image, file.data(), &n, 0, indices.data(), 0, map.data()));
        file.resize(n);
        auto got = BitmapData::decode(file.data(), file.size(), "small palette");
        ASSERT_NE(got, nullptr);
        EXPECT_TRUE(got->indexed());
        EXPECT_EQ(got->pixels(), general(file));
    }
    // A damaged picture data chunk (its checksum no longer matches) is refused with one log line.
    auto bad = encode(PNG_FORMAT_RGBA);
    // Walks the chunks that follow the 8 byte signature. Each has a 4 byte length, high byte
    // first, a 4 byte type, the data and a 4 byte checksum, so the next one starts 12 + len
    // further on.
    for (std::size_t i = 8; i + 12 <= bad.size();) {
        const std::size_t len = std::size_t(bad[i]) << 24 | bad[i + 1] << 16 | bad[i + 2] << 8 | bad[i + 3];
        if (!std::memcmp(&bad[i + 4], "IDAT", 4)) {
            // Changes one byte in the middle of the data and leaves the stored checksum alone, so
            // the two no longer agree.
            bad[i + 8 + len / 2] ^= 0x5A;
            break;
        }
        i += 12 + len;
    }
    std::vector<std::string> logged;
    DisplayLog::setSink([&](DisplayLog::Level, const std::string& line) { logged.push_back(line); });
    EXPECT_EQ(BitmapData::decode(bad.data(), bad.size(), "damaged.png"), nullptr);
    DisplayLog::setSink(nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("cannot decode damaged.png"), std::string::npos) << logged[0];
}

// GIF is not decoded at all (no game picture is one, and fuzzing found the library's GIF decoder
// freeing memory it did not own): a well-formed picture and one whose frame hides inside another's
// data are both refused with a log line.
TEST(PictureChecks, GifPicturesAreRefused) {
    using Bytes = std::vector<std::uint8_t>;
    // A file that cannot be opened gives an empty list, which the size check in the loop catches;
    // otherwise its refusal would look like a pass.
    auto file = [](const char* name) {
        std::ifstream in(std::string(GAME_SOURCE_DIR "/fuzz/corpus/picture_decode_fuzz/") + name,
                         std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const Bytes onePixel = {'G',  'I',  'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0,    0,    0, 0xff, 0xff,
                            0xff, 0x2c, 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 0x44, 0x01, 0, 0x3b};
    std::vector<std::string> logged;
    DisplayLog::setSink([&](DisplayLog::Level, const std::string& line) { logged.push_back(line); });
    for (const auto& [name, bytes] : std::vector<std::pair<std::string, Bytes>>{
             {"one pixel", onePixel}, {"frame inside data blocks", file("frame_inside_data_blocks.gif")}}) {
        SCOPED_TRACE(name);
        ASSERT_GT(bytes.size(), 10u);
        // Cleared for each picture, so that the count of one line applies to this picture alone.
        logged.clear();
        EXPECT_EQ(BitmapData::decode(bytes.data(), bytes.size(), name), nullptr);
        ASSERT_EQ(logged.size(), 1u);
        // The message shows that the refusal comes from recognising the format and not from a
        // failed attempt to decode it.
        EXPECT_NE(logged[0].find("not a PNG or JPEG picture"), std::string::npos) << logged[0];
    }
    DisplayLog::setSink(nullptr);
}

// An auto-sized multiline label grows to the largest box a text field has, 4096 x 4096: one
// pixel more than a bitmap may hold. It draws (cut at the bottom) instead of throwing.
TEST_F(Screen, TextAtTheLargestBoxStillDraws) {
    auto t = std::make_shared<TextField>();
    t->setDefaultTextFormat(TextFormat("wqy", 40, 0xffffff));
    t->setMultiline(true);
    t->setAutoSize("left");
    // 400 wide letters in a line and 200 lines at size 40 go far past 4096 pixels both ways, so
    // the box is held at its limit in width and in height.
    std::string line(400, 'W'), text;
    for (int i = 0; i < 200; ++i)
        text += line + "\n";
    t->setText(text);
    h.stage().addChild(t);
    EXPECT_EQ(t->width(), 4096);
    EXPECT_EQ(t->height(), 4096);
    std::shared_ptr<BitmapData> shot;
    // The shot is assigned inside the macro and declared outside it, so that the checks below can
    // still use it.
    EXPECT_NO_THROW(shot = h.screenshot());
    ASSERT_NE(shot, nullptr);
    int lit = 0;  // ink where the first line is
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 200; ++x)
            lit += (shot->getPixel32(x, y) & 0xff) > 128;
    EXPECT_GT(lit, 200);
}

// A picture scaled far past the screen is cut to what shows before SDL draws it: the software
// renderer would otherwise scale through a buffer as big as the whole 40000 x 40000 destination.
TEST_F(Screen, HugelyScaledPicturesAreCutToTheScreen) {
    auto bmp = BitmapData::create(2, 1, false, 0xff0000);
    // The left pixel is red and the right one blue, so the scaled picture has a single colour
    // border whose place on the screen can be worked out.
    bmp->setPixel32(1, 0, 0xff0000ff);
    struct Case {
        double scaleX, scaleY, x, rotation;
        std::uint32_t left, right;  // at (50, 50) and (150, 50)
    };
    // At scale 20000 the border lies 20000 pixels from x: -19900 + 20000 = 100, or 20100 - 20000 =
    // 100 when mirrored, where blue ends up on the left. The rotation of 0.001 degrees moves it by
    // less than a pixel at that distance, but the picture is no longer aligned with the screen.
    const Case cases[] = {
        {20000, 40000, -19900, 0, 0xff0000, 0x0000ff},  // the red, blue border at x = 100
        {-20000, 40000, 20100, 0, 0x0000ff, 0xff0000},  // mirrored
        {20000, 40000, -19900, 0.001, 0xff0000, 0x0000ff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaleX);
        auto pic = std::make_shared<Bitmap>(bmp);
        pic->setScaleX(c.scaleX);
        pic->setScaleY(c.scaleY);
        pic->setX(c.x);
        // One pixel becomes 40000 high, so starting at -20000 the picture covers the whole height
        // of the stage.
        pic->setY(-20000);
        pic->setRotation(c.rotation);
        h.stage().addChild(pic);
        std::shared_ptr<BitmapData> shot;
        {
            // The inner block limits the watch to this one screenshot. The bound is 64 MB, while a
            // buffer for the full destination would take 40000 * 40000 * 4 bytes, or 6.4 GB.
            testsupport::SdlAllocations watch;
            shot = h.screenshot();
            EXPECT_LT(watch.largest(), std::size_t(64) << 20);
        }
        EXPECT_EQ(rgb(shot->getPixel32(50, 50)), c.left);
        EXPECT_EQ(rgb(shot->getPixel32(150, 50)), c.right);
        // Each picture covers the whole stage, so the old one is taken off before the next case is
        // drawn.
        h.stage().removeChild(pic.get());
    }
}
