// The items-obtained popup through its command: the entries of the catalog items with their
// pictures, the row of one to four cells, the scrolling 4 × 2 grid with its hint past eight, the
// two-line name of a pill, and closing on the background only.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "URI.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/userface/CmdShowAnygetItem.h"
#include "me/model/island/CatalogFixture.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/mediator/userface/MdiShowAnygetItem.h"
#include "me/view/panel/userface/UIShowAnyGetItem.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/Label.h"
#include "platform/display/Sprite.h"
#include "support/ProjectResources.h"

namespace {

using me::model::vo::map::Model_Gameitem;
using me::view::panel::userface::UIShowAnyGetItem;
using platform::data::Value;

// Each test sends a list of gameitem records to the registered command as a notification, then
// reads the result back from the singleton popup: its entries, its list cells and its cover. SetUp
// loads the sample catalog with one extra stone row and registers the command. The popup and the
// facade outlive a single test, so TearDown hides the one and removes the command from the other
// before the base class tears down. Within a test the popup may stay open between shows, so a
// later show also proves that the earlier contents and layout were replaced.
class ShowAnyGetItemTest : public islandtest::CatalogTest {
  protected:
    void SetUp() override {
        uitest::ui();
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
        Value tables = islandtest::sampleTables();
        // Row 4999 starts from the sample stone 4001 and changes its id and name, which gives the
        // pill test a catalog item with a name longer than two characters.
        Value pill = tables["stone"]["4001"];
        pill.set("id", Value("4999"));
        pill.set("name", Value("元气丹（小）"));
        tables["stone"].set("4999", pill);
        me::model::vo::VoServices::reset();
        islandtest::loadSample(tables);
        me::ApplicationFacade::getInstance()
            .registerCommand<me::controller::command::userface::CmdShowAnygetItem>("CmdShowanyGetItem");
    }
    void TearDown() override {
        popup().hide();
        me::ApplicationFacade::getInstance().removeCommand("CmdShowanyGetItem");
        islandtest::CatalogTest::TearDown();
    }
    static UIShowAnyGetItem& popup() { return *UIShowAnyGetItem::getInstance(); }

    // The id follows from the length of content alone, so records of equal length share it:
    // {"1":1} and {"1":9} are both seven characters long and get id 97.
    static std::shared_ptr<Model_Gameitem> item(const std::string& content,
                                                const std::string& properties = "{}") {
        auto g = std::make_shared<Model_Gameitem>();
        g->id = "9" + std::to_string(content.size());
        g->content = content;
        g->properties = properties;
        return g;
    }
    static void show(const UIShowAnyGetItem::Items& items) {
        me::ApplicationFacade::getInstance().sendNotification(
            "CmdShowanyGetItem", std::make_shared<UIShowAnyGetItem::Items>(items),
            "ShowanyGetItemCommand_show");
        uitest::frame();
    }
    static std::string label(int cell, const char* name) {
        const auto c = popup().resultList->getCell(cell);
        const auto l =
            c ? std::dynamic_pointer_cast<osvan::core::components::Label>(c->getChildByName(name)) : nullptr;
        return l ? l->text() : "<none>";
    }
    // Does nothing unless ITEMS_SCREENSHOT_DIR is set. When it is, the harness also advances 30
    // steps before the picture is saved, so code after a call must not count on the number of
    // frames run so far.
    static void shot(const std::string& name) {
        const char* dir = std::getenv("ITEMS_SCREENSHOT_DIR");
        if (!dir) return;
        uitest::ui().harness.step(30);
        std::filesystem::create_directories(dir);
        uitest::ui().harness.savePng((std::filesystem::path(dir) / (name + ".png")).string());
    }
};

TEST_F(ShowAnyGetItemTest, EntriesTakeTheirPictureByKind) {
    // Each key of content becomes one entry, in the order written and across both records: 2 + 5
    // keys, then the adult pet from properties, make the 8 expected below. Sorting the keys would
    // break the indexed checks, since 4001 comes before 1001.
    show({item(R"({"1":500,"2":10})"),
          item(R"({"3":7,"7":2,"3000":1,"4001":3,"1001":1})",
               R"({"adultpets":[{"type":"3001","currStar":"1","level":"15","count":"1"}]})")});
    ASSERT_TRUE(popup().isShown());
    EXPECT_TRUE(me::ApplicationFacade::getInstance().hasMediator("MdiShowAnygetItem"));
    const auto& e = popup().entries();
    ASSERT_EQ(e.size(), 8u);
    // The size test must come first, because the unsigned subtraction would wrap for a string
    // shorter than the tail. A name ending in "_0_0.png" also ends in "_0.png", so the egg check
    // has to rule out the longer ending as well.
    const auto ends = [](const std::string& s, const std::string& tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    };
    const std::string root = URI::picUrl() + "gameitem/";
    const struct {
        std::string count, picture;
    } want[] = {{"500", root + "80031_bag_1.png"},
                {"10", root + "80033_bag_3.png"},
                {"7", root + "80032_bag_2.png"},
                {"2", root + "yuanbao1.png"}};
    for (std::size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(e[i].cunt, want[i].count) << i;
        EXPECT_EQ(e[i].imgurl, want[i].picture) << i;
    }
    // A pet without stars shows its egg, a starred one its portrait.
    EXPECT_TRUE(ends(e[4].imgurl, "_0.png") && !ends(e[4].imgurl, "_0_0.png")) << e[4].imgurl;
    EXPECT_NE(e[5].imgurl.find("4001"), std::string::npos);  // the stone's own picture
    EXPECT_EQ(e[6].imgurl, "");                              // a building shows no picture
    EXPECT_FALSE(e[6].name.empty());
    EXPECT_TRUE(ends(e[7].imgurl, "_0_0.png")) << e[7].imgurl;
    EXPECT_EQ(label(0, "countName"), "X500");
    EXPECT_EQ(label(1, "countName"), "X10");
    shot("items-seven");
}

TEST_F(ShowAnyGetItemTest, OneRowUpToFourThenAScrollingGridWithAHintPastEight) {
    // All n records name the same catalog id with amounts 1 to n and, up to nine, share one record
    // id. The entry count matching n therefore shows that equal items are not merged.
    const auto things = [](int n) {
        UIShowAnyGetItem::Items items;
        for (int i = 0; i < n; ++i)
            items.push_back(item(R"({"1":)" + std::to_string(i + 1) + "}"));
        return items;
    };
    // The order matters: 0 follows 9 on the same open popup, so the hint has to be switched off
    // again, not just left at its initial state. An empty list takes the 4 × 2 grid, not a row.
    const struct {
        int entries, columns, rows;
        bool hint;
    } cases[] = {{1, 1, 1, false}, {2, 2, 1, false}, {4, 4, 1, false}, {5, 4, 2, false},
                 {8, 4, 2, false}, {9, 4, 2, true},  {0, 4, 2, false}};
    for (const auto& c : cases) {
        show(things(c.entries));
        auto& list = *popup().resultList;
        EXPECT_EQ(popup().entries().size(), static_cast<std::size_t>(c.entries)) << c.entries;
        EXPECT_EQ(list.repeatX(), c.columns) << c.entries;
        EXPECT_EQ(list.repeatY(), c.rows) << c.entries;
        EXPECT_EQ(popup().tipText->visible(), c.hint) << c.entries;
        if (c.rows == 2) {
            EXPECT_EQ(list.width(), UIShowAnyGetItem::kGridWidth) << c.entries;
            EXPECT_EQ(list.height(), UIShowAnyGetItem::kGridHeight) << c.entries;
        } else {
            // The row is its cells wide, centred on the popup.
            EXPECT_LE(list.width(), UIShowAnyGetItem::kGridWidth) << c.entries;
            EXPECT_EQ(list.height() < UIShowAnyGetItem::kGridHeight, true) << c.entries;
            EXPECT_NEAR(list.x() + list.width() / 2, popup().width() / 2, 0.5) << c.entries;
        }
        if (c.entries == 9) shot("items-nine");
    }
}

TEST_F(ShowAnyGetItemTest, PillNamesBreakAfterTwoCharactersAndOnlyTheBackgroundCloses) {
    show({item(R"({"4999":2,"1":5})")});
    // The break counts characters, not bytes: the two before it take six bytes in UTF-8.
    EXPECT_EQ(label(0, "itemName"), "元气\n丹（小）");
    EXPECT_EQ(label(1, "itemName"), "金币");
    // A second show refills in place with one cover.
    show({item(R"({"2":1})")});
    // One entry and not three: the second show drops the two entries of the first.
    ASSERT_EQ(popup().entries().size(), 1u);
    ASSERT_TRUE(popup().closeCover());
    // Index 0 puts the cover beneath the other children of contentBox, so it does not lie over the
    // cells.
    EXPECT_EQ(popup().contentBox->getChildIndex(popup().closeCover().get()), 0);
    popup().tapOn(popup().resultList->getCell(0).get());
    EXPECT_TRUE(popup().isShown());
    popup().tapOn(popup().closeCover().get());
    EXPECT_FALSE(popup().isShown());
    // Closed by itself, the mediator stays and the next show still fills and shows once.
    show({item(R"({"1":1})")});
    EXPECT_TRUE(popup().isShown());
}

}  // namespace
