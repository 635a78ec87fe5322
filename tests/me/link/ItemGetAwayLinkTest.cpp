// The where-to-get dialog on the alchemist's tables: each source's availability (buildings, the
// alchemist level, the activity windows at their bounds), a tap on an unavailable source showing
// its note, a tap on an available one opening its screen before the opener closes, and the OK.

#include <memory>
#include <string>
#include <vector>

#include "AlchemistTables.h"
#include "MenuLinkHarness.h"
#include "me/controller/command/userface/CmdItemGetAway.h"
#include "me/model/vo/Player.h"
#include "me/view/mediator/userface/MdiItemGetAway.h"
#include "me/view/panel/userface/UIItemGetAway.h"
#include "me/view/panel/xiulian/CultivateBody.h"
#include "support/NotificationRecorder.h"

namespace linktest {
namespace {

using me::view::panel::userface::UIItemGetAway;
using testsupport::NotificationRecorder;
using Entries = std::vector<UIItemGetAway::Entry>;

// The two bounds lie 3600 apart, and both count as outside the window.
constexpr double kBucketStart = 1'766'800'000;
constexpr double kBucketEnd = 1'766'803'600;

class ItemGetAwayLinkTest : public MenuLinkHarness {
  protected:
    // The base set-up comes first, then the alchemist tables replace the sample. Each test starts
    // at level 3 and at a time 10 past the opening bound, so the bucket activity is open unless
    // the test moves the clock.
    void SetUp() override {
        MenuLinkHarness::SetUp();
        islandtest::loadSample(alchemistTables());
        me::ApplicationFacade::getInstance()
            .registerCommand<me::controller::command::userface::CmdItemGetAway>("CmdItemGetAway");
        user().liandanshiLevel = 3;
        user().setTs(kBucketStart + 10);
    }
    // The hide is sent while its command is still registered, as afterwards nothing would handle
    // it and the dialog could stay up. The default sample is loaded last, so later suites do not
    // run on the alchemist tables.
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        f.sendNotification("CmdItemGetAway", Value(), "ConstCmdItemGetAway_hide");
        f.removeCommand("CmdItemGetAway");
        MenuLinkHarness::TearDown();
        islandtest::loadSample();
    }
    static UIItemGetAway& dialog() { return *UIItemGetAway::getInstance(); }
    // Goes through the show command, as an opener would. The callback is the opener's own close
    // and may be left empty. The dialog need not be up afterwards: an item missing from the
    // catalog leaves it hidden.
    void open(const std::string& id, std::function<void()> close = {}) {
        auto body = std::make_shared<me::view::panel::xiulian::CultivateBody>();
        body->itemId = id;
        body->closeCallback = std::move(close);
        me::ApplicationFacade::getInstance().sendNotification("CmdItemGetAway", body,
                                                              "ConstCmdItemGetAway_show");
    }
    // Meant for a single source, as only the first entry's note is returned. An empty note means
    // the source is available, so an empty list yields "?" to keep the two apart.
    static std::string noteOf(const std::string& id, const std::string& source) {
        for (const auto& e : UIItemGetAway::entriesOf(id, source))
            return e.note;
        return "?";
    }
};

// The comma-separated sources come back as entries in the same order. A name the dialog does not
// know gets an empty note, so it counts as available. At level 3 the furnace source still names
// the missing building.
TEST_F(ItemGetAwayLinkTest, EachSourceNamesWhatIsMissing) {
    // An empty island: every building is missing, whatever the level.
    EXPECT_EQ(UIItemGetAway::entriesOf("46001", "丹药炼制,桶桶有礼,蛋蛋忧伤,神血萃取,银花台,种植园,别处"),
              (Entries{{"丹药炼制", "需要建造炼丹炉"},
                       {"桶桶有礼", ""},
                       {"蛋蛋忧伤", "需要蛋蛋忧伤活动开启"},
                       {"神血萃取", "需要建造祭血塔"},
                       {"银花台", "需要建造百花台"},
                       {"种植园", "需要建造种植园"},
                       {"别处", ""}}));
    place("10020", "314", "1", 0);
    place("10021", "315", "1", 0);
    place("10022", "319", "1", 0);
    place("10023", "317", "1", 0);
    for (const char* source : {"神血萃取", "金花台", "玉花台", "种植园"})
        EXPECT_EQ(noteOf("68001", source), "") << source;
    // The flight elixir's formula comes at level 6; level 3 lacks it, 6 and above have it.
    struct Case {
        const char* id;
        std::int32_t level;
        const char* note;
    };
    // 6702 is tried at 5 and 6 to pin the step between refused and allowed. 66003 is refused even
    // at 9, and with a different note, so the two refusals must not be merged.
    for (const Case& c :
         {Case{"46001", 3, ""}, Case{"6702", 3, "需要炼丹大师"}, Case{"6702", 5, "需要炼丹大师"},
          Case{"6702", 6, ""}, Case{"6702", 9, ""}, Case{"66003", 9, "需要更高炼丹师等级"}}) {
        user().liandanshiLevel = c.level;
        EXPECT_EQ(noteOf(c.id, "丹药炼制"), c.note) << c.id << " at " << c.level;
    }
}

TEST_F(ItemGetAwayLinkTest, AnActivityCountsOnlyInsideItsWindow) {
    for (const double t : {kBucketStart, kBucketStart + 1, kBucketEnd - 1, kBucketEnd}) {
        // A fresh player for each time keeps anything from the previous round out. The clock must
        // be set after this, since the assignment replaces it.
        user() = me::model::vo::Player();
        user().setTs(t);
        // Both comparisons are strict: the opening bound itself gives the note, one later gives
        // none, and the closing bound gives the note again.
        const bool inside = t > kBucketStart && t < kBucketEnd;
        EXPECT_EQ(noteOf("46001", "桶桶有礼"), inside ? "" : UIItemGetAway::kNoBucket) << t;
    }
}

TEST_F(ItemGetAwayLinkTest, TapsOpenTheSourceThenCloseTheOpener) {
    NotificationRecorder screens({"ConstBaihuatai", "ConstDanfurnace", "CmdPlantation"});
    std::vector<std::string> order;
    place("10021", "315", "1", 0);
    island->storeStones().clear();
    // The callback records how many screen notifications had been seen when it ran. "closed:1"
    // thus proves the screen opened first; the reverse order would give "closed:0".
    open("68001", [&] { order.push_back("closed:" + std::to_string(screens.seen.size())); });
    ASSERT_TRUE(dialog().isShown());
    EXPECT_EQ(dialog().ItemName->text(), "百花露");
    EXPECT_EQ(dialog().ItemCunts->text(), "0") << "none stored";

    // The plantation is missing: its note, and the dialog and the opener stay.
    dialog().tapSource(3);
    EXPECT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), UIItemGetAway::kNoPlantation);
    // The warning is closed by itself, to show that the dialog beneath it was not closed by the
    // refused tap.
    closePopups();
    EXPECT_TRUE(dialog().isShown());
    EXPECT_TRUE(order.empty());

    dialog().tapSource(1);
    ASSERT_EQ(screens.types(), (std::vector<std::string>{"ConstBaihuatai_show"}));
    EXPECT_EQ(platform::data::Json::stringify(screens.seen[0].body), R"(["金花台","68001"])");
    EXPECT_FALSE(dialog().isShown());
    EXPECT_FALSE(
        me::ApplicationFacade::getInstance().hasMediator(me::view::mediator::userface::MdiItemGetAway::NAME));
    EXPECT_EQ(order, (std::vector<std::string>{"closed:1"})) << "after the source opened";

    // The furnace opens with the item's formula; the plantation with the island's plantation.
    place("10020", "314", "1", 0);
    auto plantation = place("10023", "317", "1", 0);
    // The island scene keeps its plantation once drawn.
    auto& scene = *me::view::scene::SceneBase::getInstance();
    // A raw pointer to a building this test owns. It is set back to null below, before the test's
    // own reference goes out of scope.
    scene.platationBuilding = plantation.get();
    open("46001");
    // One tap sends two notifications, the furnace's show and then its choice of formula, so the
    // list grows by two here.
    dialog().tapSource(0);
    open("46001");
    // Called directly instead of through a tap, so this step checks only which screen the source
    // name leads to and what body it carries.
    me::controller::command::userface::CmdItemGetAway::openSource("种植园", "46001");
    ASSERT_EQ(screens.types(), (std::vector<std::string>{"ConstBaihuatai_show", "ConstDanfurnace_show",
                                                         "ConstDanfurnace_ChooseEnd", "CmdPlantation_show"}));
    const auto body = screens.seen[3].typed.as<me::view::scene::SceneBody>();
    ASSERT_TRUE(body && body->buildings.size() == 1);
    EXPECT_EQ(body->buildings[0].get(), plantation.get());
    scene.platationBuilding = nullptr;

    // OK closes the dialog alone.
    order.clear();
    // The callback must not run on OK: the dialog goes away while its opener stays, unlike after a
    // tap on an available source.
    open("68001", [&] { order.push_back("closed"); });
    dialog().tapOk();
    EXPECT_FALSE(dialog().isShown());
    EXPECT_TRUE(order.empty());
}

// The mediator is checked as well as the dialog, so a refused item leaves nothing registered
// behind a hidden window.
TEST_F(ItemGetAwayLinkTest, AnItemTheCatalogLacksOpensNothing) {
    open("99999");
    EXPECT_FALSE(dialog().isShown());
    EXPECT_FALSE(
        me::ApplicationFacade::getInstance().hasMediator(me::view::mediator::userface::MdiItemGetAway::NAME));
}

}  // namespace
}  // namespace linktest
