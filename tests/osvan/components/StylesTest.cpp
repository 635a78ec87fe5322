// Nine-slice scaling, frame cutting, the default lists filled from texts, and the asset store.
#include <gtest/gtest.h>

#include "osvan/UiHarness.h"
#include "osvan/core/components/Styles.h"
#include "osvan/core/managers/AssetManager.h"
#include "osvan/core/managers/LangManager.h"
#include "osvan/core/utils/BitmapUtils.h"
#include "osvan/core/utils/StringUtils.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ResourcePackageWriter.h"
#include "support/PalettePng.h"

using osvan::core::components::Styles;
using osvan::core::utils::BitmapUtils;
using osvan::core::utils::PropKind;
using osvan::core::utils::StringUtils;
using platform::data::Value;
using platform::display::BitmapData;

namespace {

// A 40 x 40 source whose 10-pixel border cells each have their own colour, and whose centre is
// striped so that tiling can be told from stretching.
std::shared_ptr<BitmapData> gridSource() {
    auto b = BitmapData::create(40, 40, true, 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const int col = x < 10 ? 0 : x < 30 ? 1 : 2, row = y < 10 ? 0 : y < 30 ? 1 : 2;
            std::uint32_t c = 0xFF000000 | static_cast<std::uint32_t>((col * 3 + row + 1) * 0x1F1F1F);
            if (col == 1 && row == 1) c = (x % 2) ? 0xFFFFFFFF : 0xFF000000;
            b->setPixel32(x, y, c);
        }
    return b;
}

// A 6 x 2 PNG of one colour.
const std::vector<std::uint8_t>& tinyPng() {
    static const std::vector<std::uint8_t> png = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x7b,
        0x5d, 0xad, 0x5e, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x30,
        0x4e, 0x9b, 0xf9, 0x1f, 0x1b, 0x66, 0xc0, 0x25, 0x01, 0x00, 0x82, 0x32, 0x1a, 0x4d, 0x6e,
        0x60, 0xb2, 0xae, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    return png;
}

}  // namespace

TEST(BitmapUtils, NineSliceKeepsCornersStretchesOrTilesTheRest) {
    auto src = gridSource();
    const Value plain = StringUtils::fillArray(Styles::defaultSizeGrid, "10,10,10,10", PropKind::Real);
    const Value tiled = StringUtils::fillArray(Styles::defaultSizeGrid, "10,10,10,10,1", PropKind::Real);
    auto a = BitmapUtils::scale9Bmd(src, plain, 100, 60);
    auto t = BitmapUtils::scale9Bmd(src, tiled, 100, 60);
    ASSERT_EQ(a->width(), 100);
    ASSERT_EQ(a->height(), 60);
    // Corners copied as they are.
    EXPECT_EQ(a->getPixel32(2, 2), src->getPixel32(2, 2));
    EXPECT_EQ(a->getPixel32(97, 57), src->getPixel32(37, 37));
    EXPECT_EQ(t->getPixel32(97, 2), src->getPixel32(37, 2));
    // Tiled centre: a 20-pixel period starting at the cell's corner (10, 10).
    for (int x = 10; x < 90; x += 7)
        EXPECT_EQ(t->getPixel32(x, 30), src->getPixel32(10 + (x - 10) % 20, 15));
    // Stretched edge strips keep their one colour (away from the smoothed cell edges).
    for (int x = 19; x < 82; x += 9)
        EXPECT_EQ(a->getPixel32(x, 5), src->getPixel32(20, 5));
    for (int y = 19; y < 42; y += 7)
        EXPECT_EQ(a->getPixel32(95, y), src->getPixel32(35, 20));
    // At or below the borders the whole source is scaled plainly.
    auto small = BitmapUtils::scale9Bmd(src, plain, 15, 15);
    EXPECT_EQ(small->width(), 15);
    // The same size gives the source itself.
    EXPECT_EQ(BitmapUtils::scale9Bmd(src, plain, 40, 40), src);
}

TEST(BitmapUtils, ClipsAreCutRowByRowAndLeftoverPixelsBelongToNoFrame) {
    auto strip = BitmapData::create(100, 30, true, 0);
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 30; ++y)
            strip->setPixel32(x, y, 0xFF000000 | static_cast<std::uint32_t>(x));
    auto frames = BitmapUtils::createClips(strip, 3, 1);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2]->width(), 33);
    EXPECT_EQ(frames[1]->getPixel32(0, 0), 0xFF000000u | 33);
    EXPECT_EQ(frames[2]->getPixel32(32, 0), 0xFF000000u | 98);
    EXPECT_TRUE(BitmapUtils::createClips(nullptr, 3, 1).empty());

    // A palette strip's frames keep its bytes: the very pixels of the frames of its 32-bit twin.
    auto few = BitmapData::create(100, 30, true, 0);
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 30; ++y)
            few->setPixel32(x, y,
                            (x + 2 * y) % 5 == 0
                                ? 0u
                                : 0x80000000u * std::uint32_t(y % 2) + 0x7F00FF00u * std::uint32_t(x % 3));
    const auto file = testsupport::palettePng(*few);
    auto palette = BitmapData::decode(file.data(), file.size(), "strip");
    ASSERT_TRUE(palette && palette->indexed());
    auto twin = palette->clone();
    twin->mutablePixels();
    ASSERT_FALSE(twin->indexed());
    for (const auto& [columns, rows] : {std::pair{3, 1}, std::pair{4, 3}, std::pair{1, 1}}) {
        const auto plain = BitmapUtils::createClips(twin, columns, rows);
        const auto kept = BitmapUtils::createClips(palette, columns, rows);
        ASSERT_EQ(kept.size(), plain.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_TRUE(kept[i]->indexed());
            EXPECT_TRUE(kept[i]->transparent());
            ASSERT_EQ(kept[i]->width(), plain[i]->width());
            ASSERT_EQ(kept[i]->height(), plain[i]->height());
            EXPECT_EQ(kept[i]->pixels(), plain[i]->pixels()) << columns << "x" << rows << " frame " << i;
        }
    }
}

TEST(StringUtils, FillArrayFillsACopyOfTheDefaultsFromTheLeft) {
    const Value def = Value::array({0, 0, 0, 0});
    EXPECT_TRUE(StringUtils::fillArray(def, "5,6").equals(Value::array({"5", "6", 0, 0})));
    EXPECT_TRUE(StringUtils::fillArray(def, "5,6", PropKind::Int).equals(Value::array({5, 6, 0, 0})));
    EXPECT_TRUE(StringUtils::fillArray(def, "1,2,3,4,5", PropKind::Int).equals(Value::array({1, 2, 3, 4})));
    EXPECT_TRUE(StringUtils::fillArray(def, "true,x").equals(Value::array({true, "x", 0, 0})));
    const Value copy = StringUtils::fillArray(def, "");
    EXPECT_TRUE(copy.equals(def));
    EXPECT_FALSE(copy.sameRef(def));
    EXPECT_EQ(StringUtils::rectToString(platform::display::Rectangle{1, 2, 3.5, 4}), "1,2,3.5,4");
}

TEST(AssetStore, NamedPicturesAreCachedAndMissingNamesLogged) {
    uitest::ui();
    platform::display::ResourcePackageWriter w;
    w.addBitmap("skin_btn", tinyPng());
    auto& asset = App::asset();
    ASSERT_TRUE(asset.loadPackage(w.bytes(), "test package"));
    EXPECT_TRUE(asset.hasClass("skin_btn"));
    auto a = asset.getBitmapData("skin_btn");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getPixel32(1, 1), 0xFF336699u);
    EXPECT_EQ(a->width(), 6);
    EXPECT_EQ(asset.getBitmapData("skin_btn"), a);
    auto frames = asset.getClips("skin_btn", 3, 1);
    EXPECT_EQ(frames.size(), 3u);
    EXPECT_EQ(asset.getClips("skin_btn", 1, 1), frames);  // keyed by name alone
    asset.disposeBitmapData("skin_btn");
    EXPECT_TRUE(a->disposed());
    EXPECT_NE(asset.getBitmapData("skin_btn"), a);
    EXPECT_EQ(asset.getBitmapData("no_such_skin"), nullptr);
    EXPECT_TRUE(uitest::logged("[error][osvan.core.managers::AssetManager]Miss Asset: no_such_skin"));
}

// What a name's picture is when only a package's names count: none for a name no package
// defines, even when a picture is cached under it; the cached one for a defined name.
TEST(AssetStore, DefinedPictureIsTheClassCheckAndThePictureInOneLookUp) {
    uitest::ui();
    platform::display::ResourcePackageWriter w;
    for (const char* name : {"fresh", "asked", "covered", "disposed", "uncached"})
        w.addBitmap(name, tinyPng());
    osvan::core::managers::AssetManager asset;
    ASSERT_TRUE(asset.loadPackage(w.bytes(), "test package"));
    const auto own = BitmapData::create(3, 3, true, 0xFF00FF00u);
    asset.cacheBitmapData("loose", own);  // cached, but no package's name
    asset.cacheBitmapData("covered", own);
    const auto asked = asset.getBitmapData("asked");
    const auto gone = asset.getBitmapData("disposed");
    asset.disposeBitmapData("disposed");
    ASSERT_TRUE(asked && gone);

    enum class Want { None, Own, Asked, Fresh };
    const struct {
        const char* name;
        bool cache;
        Want want;
    } cases[] = {
        {"fresh", true, Want::Fresh},    {"fresh", true, Want::Fresh},     {"asked", true, Want::Asked},
        {"covered", true, Want::Own},    {"loose", true, Want::None},      {"missing", true, Want::None},
        {"disposed", true, Want::Fresh}, {"uncached", false, Want::Fresh}, {"uncached", false, Want::Fresh},
    };
    std::shared_ptr<BitmapData> firstFresh;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = asset.definedBitmapData(c.name, c.cache);
        // The same answer as the class check followed by the picture.
        EXPECT_EQ(got.has_value(), asset.hasClass(c.name));
        if (c.want == Want::None) {
            EXPECT_FALSE(got);
            continue;
        }
        ASSERT_TRUE(got && *got);
        if (c.want == Want::Own) {
            EXPECT_EQ(*got, own);
        }
        if (c.want == Want::Asked) {
            EXPECT_EQ(*got, asked);
        }
        if (c.want == Want::Fresh) {
            EXPECT_NE(*got, own);
            EXPECT_NE(*got, gone);
            EXPECT_FALSE((*got)->disposed());
            EXPECT_EQ((*got)->width(), 6);
            // Asked again, a cached name's picture is the first one.
            if (std::string_view(c.name) == "fresh") {
                if (firstFresh) {
                    EXPECT_EQ(*got, firstFresh);
                }
                firstFresh = *got;
            }
        }
        // A cached picture is the one the store gives from then on; an uncached one is made anew.
        if (c.cache) {
            EXPECT_EQ(asset.getBitmapData(c.name), *got);
        } else {
            EXPECT_NE(asset.getBitmapData(c.name, false), *got);
        }
    }
    EXPECT_FALSE(uitest::logged("Miss Asset: missing"));
    EXPECT_FALSE(uitest::logged("Miss Asset: loose"));
}

TEST(LangManager, TheCodeStandsForAMissingTextAndEachArgumentFillsItsFirstPlaceholder) {
    osvan::core::managers::LangManager lang;
    EXPECT_EQ(lang.getLang("{0} and {0}", {"a"}), "a and {0}");
    lang.data.set("hi", Value("你好 {1} {0}"));
    lang.data.set("empty", Value(""));
    EXPECT_EQ(lang.getLang("hi", {"x", "y"}), "你好 y x");
    EXPECT_EQ(lang.getLang("empty"), "empty");
}
