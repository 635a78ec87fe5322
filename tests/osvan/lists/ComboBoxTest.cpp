// The combo box: its drop-down's size and side, the scroll to the choice, choosing by a tap, and
// the drop-down closing when the combo goes.
#include <gtest/gtest.h>

#include "osvan/UiHarness.h"
#include "osvan/core/components/Button.h"
#include "osvan/core/components/ComboBox.h"
#include "osvan/core/components/List.h"

using namespace osvan::core::components;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;

namespace {

class ComboBoxTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { uitest::ui(); }
    // Makes a 120 by 24 combo at x 100 and runs a frame so it is laid out. The y can be chosen
    // because it decides on which side the drop-down fits.
    std::shared_ptr<ComboBox> combo(const std::string& labels, double y = 100) {
        auto c = Component::create<ComboBox>();
        c->setSize(120, 24);
        c->setLabels(labels);
        c->setPosition(100, y);
        stage().addChild(c);
        made.push_back(c);
        uitest::frame();
        return c;
    }
    void TearDown() override {
        for (auto& m : made)
            stage().removeChild(m.get());
    }
    static platform::display::Stage& stage() { return uitest::ui().harness.stage(); }
    std::vector<std::shared_ptr<ComboBox>> made;
};

TEST_F(ComboBoxTest, DropDownShowsAtMostVisibleNumRows) {
    auto few = combo("a,b,c");
    EXPECT_DOUBLE_EQ(few->dropHeight(), 3 * few->rowHeight());
    auto many = combo("0,1,2,3,4,5,6,7,8,9");
    // Ten labels, but the height stops at six rows; the list still holds all ten.
    EXPECT_DOUBLE_EQ(many->dropHeight(), 6 * many->rowHeight());
    many->setIsOpen(true);
    // While open, the list is a child of the stage and not of the combo, so it does not go away by
    // itself with the combo.
    EXPECT_EQ(many->list()->parent(), &stage());
    EXPECT_EQ(many->list()->length(), 10);
}

TEST_F(ComboBoxTest, OpensBelowOrAboveWhicheverFits) {
    auto top = combo("a,b,c", 100);
    top->setIsOpen(true);
    // Just below the combo: its y of 100 plus its height of 24.
    EXPECT_EQ(top->list()->y(), 124);
    top->setIsOpen(false);
    auto low = combo("a,b,c", 700);
    low->setIsOpen(true);
    // Above, the list's bottom edge meets the combo's top at 700.
    EXPECT_DOUBLE_EQ(low->list()->y(), 700 - low->dropHeight());
}

TEST_F(ComboBoxTest, OpeningScrollsToTheChoice) {
    // Six of the ten rows show, so the furthest start is 10 - 6 = 4, and choice 7 stops there.
    // Choice 2 can stand at the top, and no choice starts at 0.
    struct Case {
        int choice, start;
    } cases[] = {{7, 4}, {-1, 0}, {2, 2}};
    for (auto k : cases) {
        auto c = combo("0,1,2,3,4,5,6,7,8,9");
        c->setSelectedIndex(k.choice);
        c->setIsOpen(true);
        uitest::frame();
        EXPECT_EQ(c->list()->startIndex(), k.start) << k.choice;
        c->setIsOpen(false);
    }
}

TEST_F(ComboBoxTest, TappingARowChoosesItAndCloses) {
    auto c = combo("apple,pear,plum");
    std::vector<int> chosen;
    c->selectHandler =
        Handler::make([&](const HandlerArgs& a) { chosen.push_back(std::any_cast<int>(a[0])); });
    uitest::ui().harness.tap(150, 110);  // the face button
    uitest::frame();
    ASSERT_TRUE(c->isOpen());
    // The list begins at 124, so one and a half rows further down is the middle of the second row,
    // index 1.
    uitest::ui().harness.tap(150, 124 + c->rowHeight() * 1.5);
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_EQ(c->selectedLabel(), "pear");
    EXPECT_EQ(c->button()->label(), "pear");
    EXPECT_FALSE(c->isOpen());
    // New labels first drop the choice, with its events.
    c->setLabels("x,y");
    EXPECT_EQ(chosen.back(), -1);
    // An array as data source replaces the labels, while the plain number further down picks the
    // row with that index.
    c->setDataSource(Value::array({Value("x"), Value("y"), Value("z")}));
    EXPECT_EQ(c->labels(), "x,y,z");
    c->setDataSource(Value(2));
    EXPECT_EQ(c->selectedLabel(), "z");
}

TEST_F(ComboBoxTest, APressOutsideClosesAndRemovingTheComboTakesItsDropDownAway) {
    auto c = combo("a,b,c");
    c->setIsOpen(true);
    // This point lies outside both the combo and its open list.
    uitest::ui().harness.tap(900, 600);
    EXPECT_FALSE(c->isOpen());
    c->setIsOpen(true);
    stage().removeChild(c.get());
    EXPECT_FALSE(c->isOpen());
    // Removing the combo has to take the list off the stage too, or it would stay there without an
    // owner.
    EXPECT_EQ(c->list()->parent(), nullptr);
}

}  // namespace
