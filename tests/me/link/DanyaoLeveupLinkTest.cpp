// The alchemist level-up popup on the alchemist's tables: a rise of two levels shown one step per
// tap with the bonus before and after and the formulas of the level, the pause between steps, the
// list's origin by the number of formulas, a call without a rise, and a hide dropping a pending step.

#include <string>
#include <vector>

#include "AlchemistTables.h"
#include "MenuLinkHarness.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/danyao/UIDanyaoLeveup.h"

namespace linktest {
namespace {

using me::view::panel::danyao::UIDanyaoLeveup;
using Ids = std::vector<std::string>;

class DanyaoLeveupLinkTest : public MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        islandtest::loadSample(alchemistTables());
    }
    void TearDown() override {
        if (popup().isShown()) popup().hide();
        MenuLinkHarness::TearDown();
        islandtest::loadSample();
    }
    static UIDanyaoLeveup& popup() { return *UIDanyaoLeveup::getInstance(); }
};

TEST_F(DanyaoLeveupLinkTest, ARiseShowsEachLevelGainedOneTapAtATime) {
    user().liandanshiLevel = 4;
    popup().ShowPanl(2);
    ASSERT_TRUE(popup().isShown());
    EXPECT_EQ(popup().shownLevel(), 3);
    EXPECT_EQ(popup().curSeccesText->text(), "2%");
    EXPECT_EQ(popup().nextSeccesText->text(), "4%");
    EXPECT_EQ(popup().formulas(), Ids{"46002"});
    EXPECT_EQ(popup().titleImg->skin(), "png.common2.fanyaochenghu2");

    // The bare list does not advance; a formula cell does, after a pause with the content hidden.
    popup().tapOn("jiesuoList");
    EXPECT_TRUE(popup().bgBox->visible());
    popup().tapOn("nameText");
    EXPECT_FALSE(popup().bgBox->visible());
    advance(100);
    EXPECT_TRUE(popup().bgBox->visible());
    EXPECT_EQ(popup().shownLevel(), 4);
    EXPECT_EQ(popup().curSeccesText->text(), "4%");
    EXPECT_EQ(popup().nextSeccesText->text(), "6%");
    EXPECT_EQ(popup().formulas(), Ids{"6701"});
    popup().tapOn("");
    EXPECT_FALSE(popup().isShown());
}

TEST_F(DanyaoLeveupLinkTest, NoRiseShowsNothingAndAHideDropsThePendingStep) {
    user().liandanshiLevel = 3;
    for (const int from : {3, 5}) {
        popup().ShowPanl(from);
        EXPECT_FALSE(popup().isShown()) << from;
    }
    user().liandanshiLevel = 5;
    popup().ShowPanl(3);
    popup().tapOn("");
    popup().hide();
    advance(200);
    EXPECT_FALSE(popup().isShown());
    EXPECT_EQ(popup().shownLevel(), 4);
}

TEST_F(DanyaoLeveupLinkTest, AShortRowOfFormulasStandsCentred) {
    using O = UIDanyaoLeveup::Origin;
    const std::vector<std::pair<std::size_t, O>> cases = {{1, {357, 266}}, {2, {310, 266}}, {3, {260, 266}},
                                                          {4, {219, 266}}, {5, {219, 226}}, {9, {219, 226}}};
    for (const auto& [n, origin] : cases)
        EXPECT_EQ(UIDanyaoLeveup::listOrigin(n), origin) << n;
}

}  // namespace
}  // namespace linktest
