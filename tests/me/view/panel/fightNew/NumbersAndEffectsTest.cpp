// The pieces at a unit's place: numbers composed from the digit sheets, floating numbers, the head's
// buff row, the skill effect with its time-outs, and the curtain, which never blocks for good.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "App.h"
#include "me/module/fight/UnitType.h"
#include "me/module/fight/config/BuffConfig.h"
#include "me/module/fight/mivra/NumBmManager.h"
#include "me/module/fight/morv/FightSkill.h"
#include "me/module/fight/morv/FightSkilltext.h"
#include "me/module/fight/morv/NumEffShow.h"
#include "me/view/panel/fightNew/fight/fightUnit/unit/UnitHead.h"
#include "me/view/panel/fightNew/load/UIFightMvAlert.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Component.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/managers/GlidexProxy.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "support/ProjectResources.h"

namespace {

using me::module::fight::mivra::NumBmManager;
using platform::display::BitmapData;
using Bmd = std::shared_ptr<BitmapData>;

// Glyph cells are 4 by 6 pixels and the mark is 10 by 10. The sizes differ on purpose of the
// checks, so that a wrong offset or height changes the result.
constexpr int kCellW = 4, kCellH = 6, kMark = 10;

// Cell i of a sheet of type t is filled with colour 0xFF00ttii, so every copied glyph names its source.
std::uint32_t cellColour(std::int32_t type, int cell) {
    // The low byte holds the cell number plus 1. Type 2, cell 3 gives 0xFF000204, and cell 0 gives
    // a low byte of 1.
    return 0xFF000000u | (std::uint32_t(type) << 8) | std::uint32_t(cell + 1);
}

// Keeps the picture handed out last under each name. The shared pointer lets a test ask a sheet
// whether it was disposed after the manager has let go of it.
std::map<std::string, Bmd> taken;

// Stands in for the battle's pictures by drawing them on request. A name that is neither the mark
// nor one of the sheets gives a null picture.
NumBmManager::Source sheets() {
    return [](const std::string& name) -> Bmd {
        Bmd b;
        if (name == NumBmManager::kMarkPicture) {
            b = BitmapData::create(kMark, kMark, true, 0xFFAABBCC);
        } else {
            // Goes through the sheet types as a run of consecutive numbers, both ends included. A
            // type placed outside Bom to RoundShow would get no sheet here.
            for (std::int32_t t = NumBmManager::Bom; t <= NumBmManager::RoundShow; ++t)
                if (name == NumBmManager::pictureName(t)) {
                    const int n = NumBmManager::glyphCount(t);
                    // The sheet is one row of glyphs on a transparent ground. Its width follows
                    // glyphCount, so a sheet with 13 glyphs would be 52 pixels wide.
                    b = BitmapData::create(kCellW * n, kCellH, true, 0);
                    for (int i = 0; i < n; ++i)
                        b->fillRect({double(i * kCellW), 0, double(kCellW), double(kCellH)},
                                    cellColour(t, i));
                }
        }
        taken[name] = b;
        return b;
    };
}

class NumbersFixture : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        uitest::ui();
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
    }
    void SetUp() override { NumBmManager::getInstance().init(sheets()); }
    // Tweens are ended before the sheets go, so that no number still in flight from one test runs
    // on into the next, or calls a handler whose variables are gone.
    void TearDown() override {
        App::tween().tweens().killAll();
        NumBmManager::getInstance().dispose();
    }
};

// Reads one pixel from each glyph of the finished picture and compares its colour with the cell it
// should come from. Digits sit at their own number, plus at 10, minus at 11 and the slash at 12.
TEST_F(NumbersFixture, NumbersAreComposedFromTheirSheetsCells) {
    struct Case {
        const char* text;
        std::int32_t type;
        bool mark;
        // Expected sizes: "-1234" with the mark is 10 + 5 * 4 = 30 wide and as high as the taller
        // mark, 10. Without it the same text is 20 by 6.
        int width, height, markWidth;
        std::vector<int> cells;  // -1: a transparent cell
    } cases[] = {
        {"-1234", NumBmManager::Bom, true, kMark + 5 * kCellW, kMark, kMark, {11, 1, 2, 3, 4}},
        {"-1234", NumBmManager::Hurt, false, 5 * kCellW, kCellH, 0, {11, 1, 2, 3, 4}},
        // A heal never shows the mark, even when asked.
        {"+55", NumBmManager::Treatment, true, 3 * kCellW, kCellH, 0, {10, 5, 5}},
        {"3/30", NumBmManager::Round, false, 4 * kCellW, kCellH, 0, {3, 12, 3, 0}},
        // The banner's sheet has digits only; other characters leave their cell empty.
        {"7/", NumBmManager::RoundShow, false, 2 * kCellW, kCellH, 0, {7, -1}},
        {"1x", NumBmManager::Hurt, false, 2 * kCellW, kCellH, 0, {1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " on sheet " + std::to_string(c.type));
        auto b = NumBmManager::getInstance().getNumBmd(c.text, c.type, c.mark);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->width(), c.width);
        EXPECT_EQ(b->height(), c.height);
        if (c.markWidth) {
            EXPECT_EQ(b->getPixel32(1, 0), 0xFFAABBCCu);
        }
        // Glyphs are centred on the height of the mark: (10 - 6) / 2 + 1 = 3 is the second row of
        // the glyph. Without a mark the row is simply 1.
        const int y = c.markWidth ? (kMark - kCellH) / 2 + 1 : 1;
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            // Samples one pixel inside each cell, to the right of the mark if there is one. The
            // third glyph after a mark is read at 10 + 2 * 4 + 1 = 19.
            const std::uint32_t got = b->getPixel32(c.markWidth + int(i) * kCellW + 1, y);
            if (c.cells[i] < 0) {
                // Only the alpha byte is looked at, since an empty cell is one that shows nothing,
                // whatever its colour bits are.
                EXPECT_EQ(got >> 24, 0u) << i;
            } else {
                EXPECT_EQ(got, cellColour(c.type, c.cells[i])) << i;
            }
        }
    }
}

TEST_F(NumbersFixture, SheetsAreReleasedBeforeTheNextBattleTakesThem) {
    // Copied before the next init, which replaces the entry in the map. The old and the new sheet
    // can then be compared under the same name.
    const Bmd first = taken.at("hurtNumPic");
    NumBmManager::getInstance().init(sheets());
    EXPECT_TRUE(first->disposed());
    EXPECT_FALSE(taken.at("hurtNumPic")->disposed());
    NumBmManager::getInstance().dispose();
    // After dispose() the manager answers with a null picture, so callers have to check the result
    // before they use it.
    EXPECT_FALSE(NumBmManager::getInstance().getNumBmd("12", NumBmManager::Hurt));
    // A package without the pictures gives no numbers, and nothing breaks.
    NumBmManager::getInstance().init([](const std::string&) { return Bmd(); });
    EXPECT_FALSE(NumBmManager::getInstance().getNumBmd("-12", NumBmManager::Bom, true));
}

// Plays each kind of number to just before and just after its end, and checks that the callback,
// the final place and the removal from the holder come together.
TEST_F(NumbersFixture, FloatingNumbersEndWhereTheyShouldAndRemoveThemselves) {
    using me::module::fight::UnitType;
    struct Case {
        const char* name;
        std::int32_t unitType;
        bool heal;
        double endX, endY;
        double length;
    } cases[] = {
        {"heal", UnitType::Hero, true, 0, -105, 1.5},
        {"damage on the player's unit", UnitType::Hero, false, -60, 0, 0.8},
        {"damage on an enemy", UnitType::Monster, false, 60, 0, 0.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto holder = std::make_shared<platform::display::Sprite>();
        auto number = me::module::fight::morv::NumEffShow::create();
        holder->addChild(number);
        int ended = 0;
        number->play(321, c.unitType, c.heal, false, [&] { ++ended; });
        ASSERT_TRUE(number->bitmap());
        // The bitmap is shifted left by half its width, which centres the number on its own
        // origin: a picture 16 wide would stand at -8.
        EXPECT_DOUBLE_EQ(number->bitmap()->x(), -number->bitmap()->bitmapData()->width() / 2.0);
        // Stops 100 ms short of the end, at 1400 ms for the heal and 700 ms for damage. The next
        // step of 200 ms crosses it by the same margin.
        uitest::ui().harness.advance(int(c.length * 1000) - 100);
        EXPECT_EQ(ended, 0);
        EXPECT_EQ(holder->numChildren(), 1);
        uitest::ui().harness.advance(200);
        EXPECT_EQ(ended, 1);
        EXPECT_DOUBLE_EQ(number->x(), c.endX);
        EXPECT_DOUBLE_EQ(number->y(), c.endY);
        EXPECT_DOUBLE_EQ(number->alpha(), 0);
        EXPECT_EQ(holder->numChildren(), 0);
    }
    // Without sheets a number ends at once, showing nothing.
    NumBmManager::getInstance().dispose();
    auto holder = std::make_shared<platform::display::Sprite>();
    auto number = me::module::fight::morv::NumEffShow::create();
    holder->addChild(number);
    int ended = 0;
    // No time passes between this call and the checks: the handler runs inside play(). A battle
    // waiting for it therefore goes on even without pictures.
    number->play(5, UnitType::Hero, false, true, [&] { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(holder->numChildren(), 0);
}

// Plays three numbers at the same place in the same moment, in a low and a high row. They must
// keep apart from each other and still not climb too far up the screen.
TEST_F(NumbersFixture, NumbersOnTheScreenStackApartAndKeepUnderTheTurnStrip) {
    using me::module::fight::UnitType;
    // Fighters of the bottom and the top row (their feet at 380 and 170 in the scene).
    for (const double feet : {380.0, 170.0}) {
        SCOPED_TRACE(feet);
        auto cell = std::make_shared<platform::display::Sprite>();
        cell->setY(feet);
        auto holder = std::make_shared<platform::display::Sprite>();
        cell->addChild(holder);
        // The cell is hung into the real display tree, so that its numbers have a position on the
        // screen and not just within their holder.
        uitest::ui().main->addChild(cell);
        std::vector<std::shared_ptr<me::module::fight::morv::NumEffShow>> numbers;
        for (int i = 0; i < 3; ++i) {
            numbers.push_back(me::module::fight::morv::NumEffShow::create());
            holder->addChild(numbers.back());
            numbers.back()->play(100 + i, UnitType::Monster);
        }
        uitest::ui().harness.advance(400);  // each at its peak
        // The three texts have equally many digits and come from one sheet, so the height of the
        // first serves for the others too.
        const double height = numbers[0]->bitmap()->bitmapData()->height();
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            // The holder lies at 0 in its cell, so feet plus y is the height in the scene. For the
            // top row at 170 a number may rise by 114 at most, as 170 - 114 = 56.
            EXPECT_GE(feet + numbers[i]->y(), 56) << i;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_GE(std::abs(numbers[i]->y() - numbers[j]->y()), height) << i << " over " << j;
        }
        uitest::ui().harness.advance(500);
        EXPECT_EQ(holder->numChildren(), 0);
        // The main layer is shared between tests and cases; a cell left in it would still be there
        // for the next row.
        uitest::ui().main->removeChild(cell.get());
    }
}

// The picture does not exist, so the timing is shown not to depend on it. The art starts at -45,
// has risen 75 by about a second, and then fades before it leaves.
TEST_F(NumbersFixture, TextArtRisesFadesAndLeavesAfterItsTime) {
    auto holder = std::make_shared<platform::display::Sprite>();
    auto art = me::module::fight::morv::FightSkilltext::create("missing/word.png", holder.get());
    art->play();
    EXPECT_DOUBLE_EQ(art->y(), -45);
    uitest::ui().harness.advance(1050);
    EXPECT_DOUBLE_EQ(art->y(), -120);
    // The test never adds the art itself; being in the holder comes from create() and play(), and
    // so must the removal later on.
    EXPECT_EQ(holder->numChildren(), 1);
    uitest::ui().harness.advance(800);
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_DOUBLE_EQ(art->image()->alpha(), 0);
}

TEST_F(NumbersFixture, BuffIconsFormOneRowInTheOrderTheyFirstCame) {
    using me::view::panel::fightNew::fight::fightUnit::unit::UnitHead;
    using osvan::core::components::Box;
    using osvan::core::components::Component;
    auto head = Component::create<Box>();
    auto buffs = Component::create<Box>();
    // The name has to be set and the child added before UnitHead is built, since this box is where
    // the head puts its icons.
    buffs->setName("buffholder");
    head->addChild(buffs);
    UnitHead h(head);
    const auto buff = [](std::int32_t id, const char* icon) {
        me::module::fight::config::BuffConfig b;
        b.id = id;
        b.icon = icon;
        return b;
    };
    const auto xs = [&] {
        std::vector<double> v;
        for (const auto& i : h.icons())
            v.push_back(i->x());
        return v;
    };
    h.addBuff(buff(1, "a.png"));
    h.addBuff(buff(2, "b.png"));
    h.addBuff(buff(3, "c.png"));
    h.addBuff(buff(2, "b.png"));  // already shown: keeps its place
    h.addBuff(buff(4, ""));       // no icon
    EXPECT_EQ(h.buffIds(), (std::vector<std::int32_t>{1, 2, 3}));
    // An icon's x is its index times the icon size, so the three stand at 0, 1 and 2 sizes. The
    // repeated and the iconless buff take up no place.
    EXPECT_EQ(xs(), (std::vector<double>{0, UnitHead::kIconSize, 2 * UnitHead::kIconSize}));
    EXPECT_DOUBLE_EQ(h.icons()[0]->y(), -UnitHead::kIconSize);
    // Taking out the middle one closes the gap: buff 3 moves from two sizes to one. Removing an id
    // that is not shown, 9, changes nothing.
    h.removeBuff(buff(2, "b.png"));
    h.removeBuff(buff(9, "z.png"));
    EXPECT_EQ(h.buffIds(), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(xs(), (std::vector<double>{0, UnitHead::kIconSize}));
    EXPECT_EQ(buffs->numChildren(), 2);
    h.dispose();
    EXPECT_EQ(buffs->numChildren(), 0);
}

// Covers the ways out for an effect that gives no sign of its own: a time-out for loading, one for
// playing, and a stop from outside, which alone must not call back.
TEST_F(NumbersFixture, ASkillEffectThatNeverLoadsOrEndsStillLetsTheBattleGoOn) {
    using me::module::fight::morv::FightSkill;
    auto effect = FightSkill::create("missing/skill.png", "skill_fire", "play");
    int loaded = 0;
    effect->load([&] { ++loaded; });
    uitest::ui().harness.advance(int(FightSkill::kLoadTimeoutMs) + 100);
    EXPECT_EQ(loaded, 1);
    // A load that timed out counts as loaded, so the waiting battle gets its callback and may go
    // on to play the effect.
    EXPECT_TRUE(effect->loaded());

    auto box9 = std::make_shared<platform::display::Sprite>();
    auto box10 = std::make_shared<platform::display::Sprite>();
    // Translates a place into the container the effect is put in. Places other than 9 and 10 have
    // none and give null.
    const FightSkill::HolderOf holders = [&](std::int32_t pos) -> platform::display::DisplayObjectContainer* {
        return pos == 9 ? box9.get() : pos == 10 ? box10.get() : nullptr;
    };
    int completed = 0;
    effect->Play(9, holders, {}, [&] { ++completed; });
    // The scale tells the side: place 9 plays unmirrored, place 10 below is flipped by -1.
    EXPECT_DOUBLE_EQ(effect->player()->scaleX(), 1);
    EXPECT_EQ(box9->numChildren(), 1);
    uitest::ui().harness.advance(int(FightSkill::kPlayTimeoutMs) + 100);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(box9->numChildren(), 0);

    // The same effect is played a second time after its time-out, without being loaded again.
    effect->Play(10, holders, {}, [&] { ++completed; });
    EXPECT_DOUBLE_EQ(effect->player()->scaleX(), -1);
    effect->onStop();  // a skip: it vanishes without calling back
    uitest::ui().harness.advance(int(FightSkill::kPlayTimeoutMs) + 100);
    // Waiting past the time-out proves that the stop also cancelled it; otherwise the count would
    // now be 2.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(box10->numChildren(), 0);
    effect->dipose();
    EXPECT_FALSE(effect->loaded());
}

TEST_F(NumbersFixture, TheCurtainNeverBlocksTouchesForGood) {
    using me::view::panel::fightNew::load::UIFightMvAlert;
    // One instance serves the whole run, so its state carries over from step to step here, and
    // handled is a running total.
    const auto& curtain = UIFightMvAlert::getInstance();
    int handled = 0;
    // Without animation data: closes and opens at once, and hides.
    UIFightMvAlert::show();
    // The opening is asked for from within the closing's own handler, so the curtain must already
    // accept a new animation at that point. Both handlers have run when the call returns.
    curtain->playCloseAnimal([&] {
        ++handled;
        curtain->playOpenAnimal([&] { ++handled; });
    });
    EXPECT_EQ(handled, 2);
    EXPECT_FALSE(curtain->isShown());
    // Closing a closed curtain and opening an open one run their handlers at once.
    curtain->playCloseAnimal();
    // The call before has already closed the curtain, so there is nothing left to animate. The
    // handler must still run, or its caller would wait for good.
    curtain->playCloseAnimal([&] { ++handled; });
    EXPECT_EQ(handled, 3);
    curtain->playOpenAnimal();
    curtain->playOpenAnimal([&] { ++handled; });
    EXPECT_EQ(handled, 4);

    // Data that never becomes ready: each animation ends after the time-out. The curtain lives for
    // the run, so it plays an armature lent for the case and gets its own back.
    struct LentArmature {
        const std::shared_ptr<UIFightMvAlert>& curtain;
        // Set when lent is created, which is before mv is exchanged below. It relies on the
        // curtain member standing first, as members are initialised in the order they are
        // declared.
        std::shared_ptr<osvan::core::components::SkelvanePlugin> own = curtain->mv;
        // Done in the destructor, so the curtain gets its own armature back however the test's
        // body is left.
        ~LentArmature() { curtain->mv = own; }
    } lent{curtain};
    curtain->mv = osvan::core::components::Component::create<osvan::core::components::SkelvanePlugin>(
        std::string("missing/curtain.png"));
    UIFightMvAlert::show();
    EXPECT_TRUE(curtain->isShown());
    EXPECT_DOUBLE_EQ(curtain->modalAlpha(), 0);
    // The opening starts only when the closing has timed out, so two full time-outs are needed
    // before handled goes up to 5.
    curtain->playCloseAnimal([&] { curtain->playOpenAnimal([&] { ++handled; }); });
    EXPECT_TRUE(curtain->waiting());
    uitest::ui().harness.advance(int(UIFightMvAlert::kAnimationTimeoutMs) + 100);
    EXPECT_TRUE(curtain->isShown());  // closed: the opening runs now
    uitest::ui().harness.advance(int(UIFightMvAlert::kAnimationTimeoutMs) + 100);
    EXPECT_EQ(handled, 5);
    EXPECT_FALSE(curtain->isShown());
    // Hidden and left open, the curtain ends in a state from which the next closing can start.
    EXPECT_TRUE(curtain->isOpening());
}

}  // namespace
