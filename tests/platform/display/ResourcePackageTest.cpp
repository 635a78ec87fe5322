#include "platform/display/ResourcePackage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayLog.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/MovieClip.h"
#include "platform/display/ResourcePackageWriter.h"

using namespace platform::display;

namespace {

// PNG bytes of a w x h picture filled with one colour.
std::vector<std::uint8_t> png(int w, int h, std::uint32_t argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    // A fixed 64 KiB buffer: the memory stream cannot grow it, so a test picture has to encode to
    // less than that.
    std::vector<std::uint8_t> out(1 << 16);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), int(out.size()));
    // The 0 leaves the stream open, since its position is read next to learn how many bytes were
    // written.
    IMG_SavePNG_RW(s, rw, 0);
    out.resize(std::size_t(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

struct Package : ::testing::Test {
    std::vector<std::string> errors;
    void SetUp() override {
        // The sink holds this fixture's address, so TearDown must replace it before the fixture is
        // destroyed. Messages of every level are gathered.
        DisplayLog::setSink([this](DisplayLog::Level, const std::string& m) { errors.push_back(m); });
    }
    void TearDown() override { DisplayLog::setSink(nullptr); }

    std::vector<std::uint8_t> sample() {
        ResourcePackageWriter w;
        w.addBitmap("ui.Red", png(4, 3, 0xffff0000));
        w.addBitmap("ui.Blue", png(2, 2, 0xff0000ff));
        ResourcePackage::Clip clip;
        // Three frames with one, two and no pictures. Labels count frames from 1, so "end" at 3 is
        // the empty last frame.
        clip.frames = {{{"ui.Red", 0, 0}}, {{"ui.Blue", 5, 6}, {"ui.Red", 1, 1}}, {}};
        clip.labels = {{"start", 1}, {"end", 3}};
        w.addClip("ui.Anim", clip);
        return w.bytes();
    }
};

}  // namespace

TEST_F(Package, RoundTripOfPicturesAndClips) {
    auto bytes = sample();
    auto pkg = ResourcePackage::parse(bytes.data(), bytes.size());
    ASSERT_TRUE(pkg);
    // Names come back sorted, not in the order they were added (Red, Blue, Anim).
    EXPECT_EQ(pkg->names(), (std::vector<std::string>{"ui.Anim", "ui.Blue", "ui.Red"}));
    auto red = pkg->bitmapData("ui.Red");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->width(), 4);
    EXPECT_EQ(red->getPixel32(1, 1), 0xffff0000u);
    EXPECT_EQ(pkg->bitmapData("ui.Red"), red);  // decoded once, shared

    auto node = pkg->createInstance("ui.Anim");
    auto* clip = dynamic_cast<MovieClip*>(node.get());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->totalFrames(), 3);
    clip->gotoAndStop("end");
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->numChildren(), 2);
    // Frame 2 lists ui.Blue at (5, 6) first, so child 0 has x = 5.
    EXPECT_DOUBLE_EQ(clip->getChildAt(0)->x(), 5);
    EXPECT_TRUE(dynamic_cast<Bitmap*>(pkg->createInstance("ui.Blue").get()));
    EXPECT_EQ(pkg->createInstance("ui.Missing"), nullptr);
    // Counts the whole test's messages: the missing name accounts for one, so the lookups that
    // succeed must log nothing.
    EXPECT_TRUE(errors.size() == 1);
}

TEST_F(Package, CorruptInputIsRefusedWithAReason) {
    auto good = sample();
    // Every truncation and single-byte flip of the header and tables fails cleanly or parses.
    for (std::size_t n = 0; n < good.size(); ++n) {
        EXPECT_NO_THROW((void)ResourcePackage::parse(good.data(), n)) << n;
        EXPECT_EQ(ResourcePackage::parse(good.data(), n), nullptr) << n;
    }
    // Only the absence of a throw is checked here, because a flipped byte, such as a letter in a
    // name, can still leave a package that parses.
    for (std::size_t i = 0; i < 64 && i < good.size(); ++i) {
        auto bad = good;
        bad[i] ^= 0xff;
        EXPECT_NO_THROW((void)ResourcePackage::parse(bad.data(), bad.size())) << i;
    }
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"magic", {'X', 'R', 'P', 'K', 0, 1, 0, 0, 0, 0}},
        {"version", {'D', 'R', 'P', 'K', 0, 9, 0, 0, 0, 0}},
        {"huge count", {'D', 'R', 'P', 'K', 0, 1, 0xff, 0xff, 0xff, 0xff}},
        {"huge entry", {'D', 'R', 'P', 'K', 0, 1, 0, 0, 0, 1, 1, 0, 1, 'a', 0xff, 0xff, 0xff, 0xff}},
        {"unknown kind", {'D', 'R', 'P', 'K', 0, 1, 0, 0, 0, 1, 9, 0, 1, 'a', 0, 0, 0, 0}},
    };
    for (auto& c : cases) {
        // The truncations and flips above may have logged too, and each case must add exactly one
        // message of its own.
        errors.clear();
        EXPECT_EQ(ResourcePackage::parse(c.bytes.data(), c.bytes.size(), "x.rpk"), nullptr) << c.what;
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_NE(errors[0].find("x.rpk"), std::string::npos);
    }
    // A clip naming a picture the package does not have.
    ResourcePackageWriter w;
    ResourcePackage::Clip clip;
    clip.frames = {{{"nope", 0, 0}}};
    w.addClip("c", clip);
    auto bytes = w.bytes();
    // The writer accepts the dangling name; it is parsing that refuses it.
    EXPECT_THROW(ResourcePackage::parseOrThrow(bytes.data(), bytes.size()), ResourcePackageError);
    EXPECT_EQ(ResourcePackage::load("/nonexistent.rpk"), nullptr);
}

TEST_F(Package, BrokenPictureDrawsAsPlaceholder) {
    ResourcePackageWriter w;
    // The package still parses, as a picture's bytes are decoded only when it is asked for.
    w.addBitmap("bad", {0x89, 'P', 'N', 'G', 1, 2, 3});
    w.addFont("NotAFont", {1, 2, 3, 4});
    auto bytes = w.bytes();
    auto pkg = ResourcePackage::parse(bytes.data(), bytes.size());
    ASSERT_TRUE(pkg);
    auto b = pkg->bitmapData("bad");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->width(), 32);
    EXPECT_EQ(pkg->registerFonts(), 0);
    // One message for the picture and one for the font.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_THROW(w.addBitmap("bad", {}), ResourcePackageError);  // duplicate name
}

// Pictures no one but the package holds are kept within their byte bound, the least recently asked
// going first; a held one is never dropped and stays the very picture asked again.
TEST_F(Package, IdlePicturesAreKeptWithinTheirBoundAndHeldOnesStay) {
    constexpr std::size_t kPicture = 8 * 8 * 4;
    ResourcePackageWriter w;
    for (int i = 0; i < 5; ++i)
        w.addBitmap("p" + std::to_string(i), png(8, 8, 0xff000000u | std::uint32_t(i * 40)));
    auto bytes = w.bytes();
    auto pkg = ResourcePackage::parse(bytes.data(), bytes.size());
    ASSERT_TRUE(pkg);
    // Room for two pictures of 256 bytes each, 512 in all.
    pkg->setIdleDecodedBudget(2 * kPicture);
    auto held = pkg->bitmapData("p0");
    // The returned pointer is dropped at once, leaving p1 idle; the weak pointer watches it
    // without holding it.
    std::weak_ptr<BitmapData> first = pkg->bitmapData("p1");
    pkg->bitmapData("p2");
    pkg->bitmapData("p1");  // asked again: now the most recent
    pkg->bitmapData("p3");  // over the bound: p2 goes, the oldest idle one
    EXPECT_EQ(pkg->idleDecodedBytes(), 2 * kPicture);
    EXPECT_FALSE(first.expired());
    pkg->bitmapData("p4");
    // p4 pushes out p1, by now asked longer ago than p3; p2, decoded anew, then pushes out p3.
    pkg->bitmapData("p2");
    EXPECT_TRUE(first.expired());
    EXPECT_LE(pkg->idleDecodedBytes(), 2 * kPicture);
    EXPECT_EQ(pkg->bitmapData("p0"), held);
    // Decoded again when asked: the same pixels.
    auto again = pkg->bitmapData("p1");
    ASSERT_TRUE(again);
    // p1 was filled with blue 1 * 40 = 0x28.
    EXPECT_EQ(again->getPixel32(3, 3), 0xff000028u);
    EXPECT_TRUE(errors.empty());
}

// A package's font is registered from the package's own bytes, which stay alive with the registry
// after the package goes.
TEST_F(Package, AFontOutlivesItsPackage) {
    std::ifstream in(FontRegistry::defaultFallbackPath(), std::ios::binary);
    ASSERT_TRUE(in);
    // The extra parentheses keep this from being read as a function declaration.
    std::vector<std::uint8_t> font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ResourcePackageWriter w;
    w.addFont("PackagedFont", font);
    auto bytes = w.bytes();
    auto pkg = ResourcePackage::parse(bytes.data(), bytes.size());
    ASSERT_TRUE(pkg);
    EXPECT_EQ(pkg->registerFonts(), 1);
    // Dropped before the font is first looked up, so the glyph and metrics below cannot lean on a
    // living package.
    pkg.reset();
    auto& fonts = FontRegistry::instance();
    const FontRegistry::Font* f = fonts.font("PackagedFont", 23, false, false);
    ASSERT_TRUE(f);
    EXPECT_GT(fonts.glyph(f, U'\u4e2d').advance, 0);
    EXPECT_GT(fonts.metrics(f).height, 0);
}
