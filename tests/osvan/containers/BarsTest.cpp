// Progress, star and level-star bars over library skins of known sizes (48 px stars, a 64 px
// background).
#include <gtest/gtest.h>

#include "osvan/UiHarness.h"
#include "osvan/core/components/AutoBitmap.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/LevelStarBar.h"
#include "osvan/core/components/ProgressBar.h"
#include "osvan/core/components/StarBar.h"
#include "platform/display/ResourcePackageWriter.h"
#include "support/ProjectResources.h"

using namespace osvan::core::components;

namespace {

// The macro is joined to the literal at compile time, so it has to be a string literal itself. The
// closing slash matters because file names are appended directly.
const std::string kComp = GAME_SOURCE_DIR "/res/skins/comp/";

class BarsTest : public ::testing::Test {
  protected:
    // Runs once for the suite, and the harness is started before the store is used. The part after
    // the dollar sign separates a bar's extra pictures from its base skin, so the names must stay
    // in step with those the bars look up.
    static void SetUpTestSuite() {
        uitest::ui();
        platform::display::ResourcePackageWriter w;
        w.addBitmap("t.bg", testsupport::readBytes(kComp + "img_tipbg.png"));
        w.addBitmap("t.bg$bar", testsupport::readBytes(kComp + "img_tipbg.png"));
        w.addBitmap("t.star", testsupport::readBytes(kComp + "btn_blue.png"));
        w.addBitmap("t.star$bar", testsupport::readBytes(kComp + "btn_yellow.png"));
        w.addBitmap("t.star$1", testsupport::readBytes(kComp + "btn_yellow.png"));
        w.addBitmap("t.star$2", testsupport::readBytes(kComp + "btn_close.png"));
        App::asset().loadPackage(w.bytes(), "bar skins");
    }
    // The bitmaps a star bar drew, in order, as the picture each shows: 's'un (56 px), 'm'oon,
    // 'f'ull, 'e'mpty.
    static std::string cellsOf(Component& bar) {
        // Pictures are compared by pointer, not by pixels. That works because the store caches
        // them by name, and it is also what tells 'm' from 'f', as both names are loaded from the
        // same yellow file.
        auto yellow = App::asset().getBitmapData("t.star$bar");
        auto blue = App::asset().getBitmapData("t.star");
        auto sun = App::asset().getBitmapData("t.star$2");
        auto moon = App::asset().getBitmapData("t.star$1");
        std::string s;
        for (int i = 0; i < bar.numChildren(); ++i) {
            auto* b = dynamic_cast<AutoBitmap*>(bar.getChildAt(i).get());
            // A child of another kind gives up the whole string, so the comparison fails whatever
            // was drawn before it.
            if (!b) return "?";
            s += b->bitmapData() == sun      ? 's'
                 : b->bitmapData() == moon   ? 'm'
                 : b->bitmapData() == yellow ? 'f'
                 : b->bitmapData() == blue   ? 'e'
                                             : '?';
        }
        return s;
    }
};

TEST_F(BarsTest, ProgressValueClampsAndFillsAFractionOfTheWidth) {
    auto p = Component::create<ProgressBar>("t.bg");
    struct Case {
        double in, stored;
    } clamps[] = {{1.7, 1}, {-0.2, 0}, {0.3, 0.3}};
    // Values outside 0 to 1 are stored as the nearer end: 1.7 becomes 1 and -0.2 becomes 0.
    for (auto c : clamps) {
        p->setValue(c.in);
        EXPECT_DOUBLE_EQ(p->value(), c.stored) << c.in;
    }
    p->setWidth(200);
    p->setValue(0.25);
    // The new width reaches the bar at the next frame, when both changes are applied together: 200
    // * 0.25 = 50.
    uitest::frame();
    EXPECT_DOUBLE_EQ(p->bar()->width(), 50);
    // The two 6-pixel borders are kept whole and only the space between them is scaled: 12 + (200
    // - 12) * 0.5 = 106.
    p->setSizeGrid("6,0,6,0");
    p->setValue(0.5);
    uitest::frame();
    EXPECT_DOUBLE_EQ(p->bar()->width(), 106);
    EXPECT_TRUE(p->bar()->visible());
    // An empty bar is hidden, as its borders alone would otherwise still show 12 pixels.
    p->setValue(0);
    uitest::frame();
    EXPECT_FALSE(p->bar()->visible());
}

TEST_F(BarsTest, ProgressLabelIsCentredThenTakesTheWidth) {
    auto p = Component::create<ProgressBar>("t.bg");
    p->setLabel("3/10");
    uitest::frame();
    // The 100-wide label is wider than the 64-wide background, so centring starts it to the left
    // of the bar: -18 + 1.5 = -16.5.
    EXPECT_EQ(p->barLabel()->x(), (64 - 100) / 2.0 + 1.5);
    p->setWidth(200);
    uitest::frame();
    EXPECT_EQ(p->barLabel()->width(), 200);
    EXPECT_EQ(p->barLabel()->text(), "3/10");
}

TEST_F(BarsTest, StarBarFillsTheFirstCellsAndLowersEverySecondColumn) {
    // A fraction does not fill a cell: 2.5 of 3 gives two full ones. Cells are listed row by row,
    // so 4 of 2 x 3 fills the first row and one cell of the second.
    struct Case {
        int row, column;
        double value;
        const char* cells;
    } cases[] = {{1, 3, 2.5, "ffe"}, {2, 3, 4, "ffffee"}, {1, 3, 0, "eee"}};
    for (auto c : cases) {
        auto s = Component::create<StarBar>("t.star");
        s->setRow(c.row);
        s->setColumn(c.column);
        s->setValue(c.value);
        s->setVerticalSpace(5);
        uitest::frame();
        EXPECT_EQ(cellsOf(*s), c.cells) << c.value;
        // The vertical space is a shift for every second column, not a gap between rows. Child 1
        // is in the first row and sits at 5; child 4 is below it at 48 + 5; child 2 is in the
        // third column at 2 * 48.
        if (c.row == 2) {
            EXPECT_EQ(s->getChildAt(1)->y(), 5);
            EXPECT_EQ(s->getChildAt(4)->y(), 48 + 5);
            EXPECT_EQ(s->getChildAt(2)->x(), 96);
        }
    }
}

TEST_F(BarsTest, LevelStarBarCountsInItsBase) {
    // The value is split into digits of the base, largest first: 21 in base 4 is 16 + 4 + 1, so
    // one sun, one moon and one star. 5.5 counts as 5, which is 4 + 1. Here 'e' is the plain star
    // worth one, not an empty cell. A base of 0 draws nothing.
    struct Case {
        double value;
        int base;
        const char* cells;
    } cases[] = {{21, 4, "sme"}, {16, 4, "s"}, {3, 4, "eee"}, {0, 4, ""}, {5.5, 4, "me"}, {5, 0, ""}};
    for (auto c : cases) {
        auto s = Component::create<LevelStarBar>("t.star");
        s->setReplace(c.base);
        s->setValue(c.value);
        uitest::frame();
        EXPECT_EQ(cellsOf(*s), c.cells) << c.value << " base " << c.base;
    }
    // The base is left at its default, which also splits 21 into three pictures.
    auto s = Component::create<LevelStarBar>("t.star");
    s->setValue(21);
    s->setSpaceX(2);
    uitest::frame();
    ASSERT_EQ(s->numChildren(), 3);
    // Each picture starts after the real width of the one before it plus the space, and the sun is
    // 56 wide, not 48: 58, then 58 + 48 + 2 = 108.
    EXPECT_EQ(s->getChildAt(1)->x(), 56 + 2);
    EXPECT_EQ(s->getChildAt(2)->x(), 56 + 2 + 48 + 2);
}

}  // namespace
