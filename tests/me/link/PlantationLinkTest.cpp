// The herb garden against the development server: its rules as tables (the experience bar, the
// speed-up price, the price text, the locked plot's text, the crops a planter level unlocks), and
// plots through a growth cycle on the manual clock, each call changing the garden, the purse, the
// warehouse and the planter only on the server's success.

#include <string>

#include "MenuLinkHarness.h"
#include "me/controller/command/constant/ConstCmdPlantation.h"
#include "me/controller/command/plantation/CmdPlantation.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/vo/map/PlantationBuilding.h"
#include "me/view/panel/plantation/UIPlantYuanGet.h"
#include "me/view/panel/plantation/UIPlantation.h"
#include "me/view/panel/plantation/UIPlantationzhongzhi.h"
#include "me/view/panel/plantation/UIPlantyuanHelp.h"
#include "me/view/panel/plantation/UIPlantyuanYilan.h"
#include "me/view/panel/plantation/UIZhongzhishiLeveup.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace linktest {
namespace {

using me::model::vo::map::PlantationBuilding;
using me::view::panel::plantation::UIPlantation;
using me::view::panel::plantation::UIPlantationzhongzhi;
using me::view::panel::plantation::UIPlantYuanGet;
using me::view::panel::plantation::UIPlantyuanHelp;
using me::view::panel::plantation::UIPlantyuanYilan;
using me::view::panel::plantation::UIZhongzhishiLeveup;
using me::view::scene::SceneBody;
using P = me::controller::command::constant::ConstCmdPlantation;

// Error code of the fault pushed in front of the planting call in the refused case.
constexpr int kQuiet = me::rpc::ErrCode::err_interact_requestcount;
// The planting reply of the growth cycle carries this same number as its startime, so the crop
// starts exactly now and shows a full hour. Change both together.
constexpr double kNow = 1'766'800'000;

// The sample with two garden levels, three planter levels (level 0 without experience), crops
// and their items; "99999" names no item and "51003" no crop row.
Value gardenTables() {
    // Starts from the shared sample so that the rest of the game's tables stay in place, then adds
    // the garden's own rows.
    Value t = islandtest::sampleTables();
    // Copies building 1022 so that a garden row has every field a building row has, and overrides
    // what makes it a garden. The clone is edited, which leaves 1022 unchanged for the second
    // garden.
    auto garden = [&](const char* id, const char* name, const char* unlock, const char* next) {
        Value g = t["builditems"]["1022"].clone();
        g["id"] = id;
        g["name"] = name;
        g["subcategoryId"] = "317";
        // The properties field is a string that holds JSON, not a nested object, so "2" becomes
        // the text {"unlockNum":2}.
        g["properties"] = std::string(R"({"unlockNum":)") + unlock + "}";
        g["upgrades_to"] = next;
        t["builditems"][id] = g;
    };
    // The first garden opens two plots and leads to the second, which opens four and ends the
    // chain with "-1". Texts of locked plots are found by following this chain.
    garden("1050", "一级种植园", "2", "1051");
    garden("1051", "二级种植园", "4", "-1");
    // Level 0 asks for no experience, which exercises the full bar. Level 3 names an unknown item
    // and one crop twice, so the cases can tell whether entries are dropped or merged.
    t["Plantation"] = platform::data::Json::parse(R"({
        "0": {"leve": "0", "name": "见习种植师", "exp": "0", "unlockitem": "51001,99999,51003"},
        "1": {"leve": "1", "name": "初级种植师", "exp": "100", "unlockitem": "51002"},
        "2": {"leve": "2", "name": "中级种植师", "exp": "300", "unlockitem": ""},
        "3": {"leve": "3", "name": "高级种植师", "exp": "600", "unlockitem": "51001,51002,51003,99999,51001"},
        "4": {"leve": "4", "name": "特级种植师", "exp": "900", "unlockitem": "51002"},
        "5": {"leve": "5", "name": "宗师种植师", "exp": "1200", "unlockitem": ""}})");
    // Item 51003 has no row here, so it can be listed but not planted. The prices frame the purse
    // of 1000 set in SetUp: 500 is affordable, 20000 is not.
    t["Plantationzuowu"] = platform::data::Json::parse(R"({
        "51001": {"id": "51001", "name": "月见草", "time": "3600", "getcunts": "3", "exp": "20", "gold": "500"},
        "51002": {"id": "51002", "name": "灵芝", "time": "7200", "getcunts": "2", "exp": "40", "gold": "20000"}})");
    // Type 22 is offered under tab 1 of the planting popup and type 23 under tab 2.
    for (const char* row :
         {R"({"id": "51001", "name": "月见草", "type": "22", "img_name": "stone/51001"})",
          R"({"id": "51002", "name": "灵芝", "type": "23", "img_name": "stone/51002"})",
          R"({"id": "51003", "name": "无名草", "type": "22", "img_name": "stone/51003"})"}) {
        const Value v = platform::data::Json::parse(row);
        t["stone"][v["id"].toString()] = v;
    }
    return t;
}

// Puts one first-level garden on the island and drives it through notifications and button
// presses. The planter starts at level 1 with 50 experience and a purse of 1000 gold. Cases read
// the outcome from the building, the user, the warehouse and the drawn cells.
class PlantationLinkTest : public MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        // Must come before the building lookup below, since row 1050 exists only in these tables.
        islandtest::loadSample(gardenTables());
        me::ApplicationFacade::getInstance()
            .registerCommand<me::controller::command::plantation::CmdPlantation>(P::CmdPlantation);
        user().setTs(kNow);
        user().setGold(1000);
        user().setCash(10);
        user().plantingDivisionLevel = 1;
        user().plantingDivisionExp = 50;
        auto r = me::model::proxy::BuildProxy::getInstance().getItemBuildById("1050");
        ASSERT_TRUE(r);
        // This index is what the planting call sends as its first parameter, so it reappears as
        // "40" in the growth cycle.
        r->index = "40";
        r->bx = 20;
        r->by = 20;
        r->petVoArr = std::make_shared<std::vector<std::shared_ptr<me::model::vo::PetVo>>>();
        island->addBuild(r);
        // The map hands back a general building, so the cast proves that the row was recognised as
        // a garden. A failed assertion here skips the test body, while TearDown still runs.
        garden_ = std::dynamic_pointer_cast<PlantationBuilding>(map->mapBuilding(r));
        ASSERT_TRUE(garden_);
    }
    void TearDown() override {
        // Sent before the command is removed below, as the command handles the hiding.
        send(P::CmdPlantation_hide, std::make_shared<SceneBody>());
        UIPlantationzhongzhi::getInstance()->hide();
        UIPlantYuanGet::getInstance()->hide();
        UIZhongzhishiLeveup::getInstance()->hide();
        UIPlantyuanYilan::getInstance()->hide();
        UIPlantyuanHelp::getInstance()->hide();
        me::ApplicationFacade::getInstance().removeCommand(P::CmdPlantation);
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
        // The tables are shared by the whole test program, so the plain sample goes back in for
        // whichever suite runs next.
        islandtest::loadSample();
        MenuLinkHarness::TearDown();
    }

    static void send(const char* type, std::shared_ptr<SceneBody> body) {
        me::ApplicationFacade::getInstance().sendNotification(P::CmdPlantation, std::move(body), type);
    }
    // Returns void because ASSERT_TRUE needs that. A failure ends this helper but not the calling
    // case.
    void open() {
        auto body = std::make_shared<SceneBody>();
        body->buildings.push_back(garden_);
        body->values = Value::array({23});
        send(P::CmdPlantation_show, body);
        ASSERT_TRUE(panel()->isShown());
    }
    static std::shared_ptr<UIPlantation> panel() { return UIPlantation::getInstance(); }
    // Searches by id since plots may arrive in any order. The reference points into the building's
    // list and should be read before the list is replaced. A static null value keeps the reference
    // valid when no plot matches.
    const Value& plot(std::int32_t id) const {
        for (const auto& p : garden_->plantyuanArrByBuild.asArray())
            if (p["id"].toInt() == id) return p;
        static const Value none;
        return none;
    }
    // Reads a label inside a named box, or directly in the cell when box is null. Any missing step
    // gives "?", so a missing label can't pass for an empty text.
    std::string cellText(std::int32_t position, const char* box, const char* label) {
        auto cell = panel()->plantationList->getCell(position);
        if (!cell) return "?";
        auto holder =
            box ? std::dynamic_pointer_cast<osvan::core::components::Component>(cell->getChildByName(box))
                : std::static_pointer_cast<osvan::core::components::Component>(cell);
        auto l =
            holder ? std::dynamic_pointer_cast<osvan::core::components::Label>(holder->getChildByName(label))
                   : nullptr;
        return l ? l->text() : "?";
    }
    // False for a missing child as well as for a hidden one. A negative check therefore says "not
    // seen", not "present but hidden".
    bool cellShows(std::int32_t position, const char* name) {
        auto cell = panel()->plantationList->getCell(position);
        auto c = cell ? cell->getChildByName(name) : nullptr;
        return c && c->visible();
    }
    // The clocks on, and the frame that draws what changed.
    void later(std::int64_t ms) {
        advance(ms);
        uitest::frame();
    }
    // Counts one command over the whole case, which is how a double tap is shown to send a single
    // call.
    std::size_t callsOf(std::int64_t cmd) const {
        std::size_t n = 0;
        for (const auto& c : server->calls())
            if (c["cmd"].toInt() == cmd) ++n;
        return n;
    }
    // Plants the first crop of the flower tab into the plot at that position.
    void plantFirstFlower(std::int32_t position) {
        // Position counts cells from 0, while plot ids start at 1. At planter level 1 the first
        // entry of the flower tab is 51001, priced 500.
        panel()->press("jia_btn", position);
        ASSERT_TRUE(UIPlantationzhongzhi::getInstance()->isShown());
        UIPlantationzhongzhi::getInstance()->choose(0);
    }
    std::int32_t stored(const char* id) const {
        // A kind that isn't stored reads as 0.
        const auto item = island->getStoreStoneMapItemById(id);
        return item ? item->count : 0;
    }

    // The mapped building whose plot list the cases read, and replace when they need another
    // starting state. Set in SetUp.
    std::shared_ptr<PlantationBuilding> garden_;
};

// The functions tested here are static and need neither server nor island, so this is a plain
// TEST.
TEST(PlantationRulesTest, ExperienceBarSpeedUpPriceAndPriceText) {
    // Experience over the row's requirement, capped at 1: 50 of 100 gives 0.5 and 150 of 100 gives
    // 1. A row of zero or less counts as full, which also avoids dividing by zero.
    const struct {
        double exp;
        std::int32_t rowExp;
        double fraction;
    } bars[] = {{0, 0, 1}, {50, 0, 1}, {50, -5, 1}, {50, 100, 0.5}, {150, 100, 1}, {0, 100, 0}};
    for (const auto& c : bars)
        EXPECT_DOUBLE_EQ(UIPlantation::expFraction(c.exp, c.rowExp), c.fraction) << c.exp;
    // One unit for every hour begun: 3600 seconds cost 1, one second more costs 2, 59 seconds
    // still cost 1, and nothing left costs nothing.
    const std::pair<std::int32_t, std::int32_t> costs[] = {{3600, 1}, {3601, 2}, {59, 1}, {7200, 2}, {0, 0}};
    for (const auto& [left, cost] : costs)
        EXPECT_EQ(UIPlantation::speedUpCost(left), cost) << left;
    // Only whole multiples of 10000 are shortened, so 20000 becomes 2万 while 15000 and 10001 keep
    // their digits and lose no precision. Zero stays "0".
    const std::pair<std::int32_t, const char*> prices[] = {
        {20000, "2万"}, {100000, "10万"}, {15000, "15000"}, {10001, "10001"}, {5000, "5000"}, {0, "0"}};
    for (const auto& [gold, text] : prices)
        EXPECT_EQ(UIPlantationzhongzhi::priceText(gold), text) << gold;
}

TEST_F(PlantationLinkTest, LockedPlotNamesTheLevelThatUnlocksItAndUnlockedCropsSkipUnknownIds) {
    const auto& r = *garden_->itemBuild();
    // The second argument is a position counted from 0. The first garden covers 0 and 1, the
    // second reaches up to 3, so position 4 lies beyond the chain and the text has no garden name.
    EXPECT_EQ(UIPlantation::lockedText(r, 2), "需要\n二级种植园");
    EXPECT_EQ(UIPlantation::lockedText(r, 3), "需要\n二级种植园");
    EXPECT_EQ(UIPlantation::lockedText(r, 4), "需要\n");

    // Joining the ids checks members, order and count in one comparison.
    const auto ids = [](const std::vector<UIPlantationzhongzhi::Item>& items) {
        std::string s;
        for (const auto& i : items)
            s += i->id + ";";
        return s;
    };
    // Crops add up over the levels: 51001 comes from level 0 and is still offered at level 1. From
    // the same level 0 list, 99999 has no item and 51003 has no crop row, so both are left out.
    EXPECT_EQ(ids(UIPlantationzhongzhi::unlockedCrops(1, 1)), "51001;");
    EXPECT_EQ(ids(UIPlantationzhongzhi::unlockedCrops(1, 2)), "51002;");
    // 51002 is unlocked at level 1, so a planter at level 0 finds the second tab empty.
    EXPECT_EQ(ids(UIPlantationzhongzhi::unlockedCrops(0, 2)), "");
}

// The garden's buttons open the help and the planter overview; the overview lists every level in
// level order with the crops the item table knows, eight at most, and takes the table afresh at
// every show, a reused cell showing just what its new row fills.
TEST_F(PlantationLinkTest, HelpAndOverviewOpenFromTheirButtonsAndTheOverviewListsEveryLevel) {
    using platform::events::MouseEvent;
    open();
    panel()->help_btn->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    const auto help = UIPlantyuanHelp::getInstance();
    ASSERT_TRUE(help->isShown());
    EXPECT_TRUE(help->isModal());
    help->closed_btn->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    EXPECT_FALSE(help->isShown());

    panel()->yilan_btn->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    const auto overview = UIPlantyuanYilan::getInstance();
    ASSERT_TRUE(overview->isShown());
    EXPECT_TRUE(overview->isModal());
    // The list draws its cells in the frame, so they can be read only after it.
    uitest::frame();
    // Writes a row as its title and the eight places, with "-" for a place that is hidden or
    // missing. A name left over in a reused cell would show up in this text.
    const auto places = [&](std::int32_t position) {
        auto cell = overview->itemlist->getCell(position);
        std::string s;
        if (!cell) return std::string("?");
        if (auto l =
                std::dynamic_pointer_cast<osvan::core::components::Label>(cell->getChildByName("leveName")))
            s += l->text() + ":";
        for (int k = 1; k <= UIPlantyuanYilan::kPlaces; ++k) {
            auto place = cell->getChildByName("item" + std::to_string(k));
            auto name =
                place ? std::dynamic_pointer_cast<osvan::core::components::Label>(
                            std::static_pointer_cast<osvan::core::components::Box>(place)->getChildByName(
                                "itemName"))
                      : nullptr;
            s += place && place->visible() && name ? name->text() + "," : "-,";
        }
        return s;
    };
    // The background image marks every second row, starting with the first.
    const auto striped = [&](std::int32_t position) {
        auto cell = overview->itemlist->getCell(position);
        return cell && cell->getChildByName("bgimg")->visible();
    };
    ASSERT_EQ(overview->rows().size(), 6u);
    // The unknown 99999 leaves a gap in its place instead of pulling 51003 forward. Here 51003 is
    // named although it can't be planted, because the overview asks the item table and not the
    // crop table.
    EXPECT_EQ(places(0), "见习种植师:月见草,-,无名草,-,-,-,-,-,");
    EXPECT_EQ(places(1), "初级种植师:灵芝,-,-,-,-,-,-,-,");
    // The repeated 51001 is listed both times and 99999 again leaves its gap.
    EXPECT_EQ(places(3), "高级种植师:月见草,灵芝,无名草,-,月见草,-,-,-,");
    EXPECT_TRUE(striped(0));
    EXPECT_FALSE(striped(1));
    EXPECT_TRUE(striped(2));
    overview->closed_btn->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    EXPECT_FALSE(overview->isShown());

    // A new table: its first row names nine crops and shows the first eight, in the same cell.
    me::model::proxy::DanMedicineProxy::getInstance().initZhongzhiInfo(platform::data::Json::parse(R"({
        "1": {"leve": "1", "name": "初级种植师", "exp": "100", "unlockitem": "51002"},
        "0": {"leve": "0", "name": "见习种植师", "exp": "0",
              "unlockitem": "51002,51001,51003,51002,51001,51003,51002,51001,51003"}})"));
    panel()->yilan_btn->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    uitest::frame();
    // The new table lists level 1 before level 0, yet level 0 must come out first, so the order
    // comes from the level and not from the table.
    ASSERT_EQ(overview->rows().size(), 2u);
    EXPECT_EQ(places(0), "见习种植师:灵芝,月见草,无名草,灵芝,月见草,无名草,灵芝,月见草,");
    // Seven empty places in a cell that was filled before: nothing of the earlier table may
    // remain.
    EXPECT_EQ(places(1), "初级种植师:灵芝,-,-,-,-,-,-,-,");
}

TEST_F(PlantationLinkTest, LevelRowWithoutExperienceShowsAFullBar) {
    user().plantingDivisionLevel = 0;
    user().plantingDivisionExp = 30;
    open();
    EXPECT_EQ(panel()->nameText->text(), "见习种植师");
    EXPECT_DOUBLE_EQ(panel()->expMc->value(), 1);
    // The text prints the raw numbers even though the bar treats a requirement of 0 as full.
    EXPECT_EQ(panel()->expText->text(), "30/0");
}

TEST_F(PlantationLinkTest, PlotThroughAGrowthCycleOnTheManualClock) {
    // The planted plot comes back with status 2 and the crop; an empty one has status 1. The start
    // time equals the test clock, so the full 3600 seconds remain.
    fixture("6119", R"({"err": 0, "result": {"result": true,
        "plantdata": {"id": 1, "status": 2, "zuowuid": 51001, "startime": 1766800000}}})");
    // The reply raises the planter from 1 to 2, which lets the case check that the popup still
    // knows the level before the harvest.
    fixture("6121", R"({"err": 0, "result": {"result": true, "plantdata": {"id": 1, "status": 1},
        "getinfo": {"item": 51001, "cunts": 3}, "plantingDivisionLevel": 2, "plantingDivisionExp": 10,
        "addexp": 20, "count": 0}})");
    open();
    // All four plots are shown although the garden opens two. The third, at position 2, carries
    // the text of the garden that unlocks it.
    ASSERT_EQ(panel()->plots().size(), 4u);
    EXPECT_TRUE(cellShows(2, "noOpenText"));
    EXPECT_EQ(cellText(2, nullptr, "noOpenText"), "需要\n二级种植园");

    plantFirstFlower(0);
    // A second tap while the planting is on its way sends nothing.
    panel()->press("jia_btn", 0);
    EXPECT_FALSE(UIPlantationzhongzhi::getInstance()->isShown());
    // The price isn't taken when the call goes out, only once the server has confirmed the
    // planting.
    EXPECT_EQ(user().gold(), 1000);
    // Opening the garden made no call, so the planting is the first of the case.
    ASSERT_TRUE(settle(1));
    uitest::frame();
    EXPECT_EQ(callsOf(6119), 1u);
    // The parameters are the building's index, the crop, the plot's id and the price.
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6119)["paras"]), R"(["40",51001,1,500])");
    EXPECT_EQ(user().gold(), 500);
    EXPECT_EQ(plot(1)["status"].toInt(), 2);
    EXPECT_TRUE(cellShows(0, "status1Box"));
    EXPECT_FALSE(cellShows(0, "shouhuo_btn"));
    EXPECT_EQ(cellText(0, "status1Box", "timeText"), "01:00:00");

    later(1'800'000);
    EXPECT_EQ(cellText(0, "status1Box", "timeText"), "00:30:00");
    // Not ripe yet: the harvest sends nothing.
    panel()->press("shouhuo_btn", 0);
    // Two half hours make the crop's 3600 seconds, and it is ripe at that exact moment, not one
    // second later. The call count below also covers the early press above.
    later(1'800'000);
    EXPECT_TRUE(cellShows(0, "shouhuo_btn"));
    EXPECT_FALSE(cellShows(0, "status1Box"));
    EXPECT_EQ(callsOf(6121), 0u);

    // Pressed twice before any reply: the plot is busy after the first press, so one harvest goes
    // out.
    panel()->press("shouhuo_btn", 0);
    panel()->press("shouhuo_btn", 0);
    // The warehouse, like the purse, waits for the reply.
    EXPECT_EQ(stored("51001"), 0);
    ASSERT_TRUE(settle(2));
    uitest::frame();
    EXPECT_EQ(callsOf(6121), 1u);
    EXPECT_EQ(stored("51001"), 3);
    EXPECT_EQ(user().plantingDivisionLevel, 2);
    EXPECT_EQ(user().plantingDivisionExp, 10);
    EXPECT_EQ(plot(1)["status"].toInt(), 1);
    EXPECT_TRUE(panel()->plantationList->getCell(0)->getChildByName("itemBg"));
    ASSERT_TRUE(UIPlantYuanGet::getInstance()->isShown());
    // The user already stands at level 2 here, while the popup keeps the level from before the
    // harvest as its starting point.
    EXPECT_EQ(UIPlantYuanGet::getInstance()->startLevel(), 1);
    EXPECT_TRUE(UIPlantYuanGet::getInstance()->getBox2->visible());
}

TEST_F(PlantationLinkTest, RefusedOrUnsuccessfulCallsChangeNothingAndGiveThePlotBack) {
    // The replies without success still carry a plot of status 2. If the garden took plantdata
    // without looking at the flag, the status check below would catch it.
    struct Case {
        const char* name;
        const char* reply;
        bool fault;
    } cases[] = {
        {"refused", R"({"err": 0, "result": {"result": true}})", true},
        {"not a success", R"({"err": 0, "result": {"result": false, "plantdata": {"id": 1, "status": 2}}})",
         false},
        {"no flag", R"({"err": 0, "result": {"plantdata": {"id": 1, "status": 2}}})", false},
    };
    open();
    std::size_t n = 0;
    for (const auto& c : cases) {
        fixture("6119", c.reply);
        // The error is queued for the next call, so it has to be pushed before the planting.
        if (c.fault) server->pushFault(errFault(kQuiet));
        plantFirstFlower(0);
        ASSERT_TRUE(settle(++n)) << c.name;
        closePopups();
        EXPECT_EQ(user().gold(), 1000) << c.name;
        EXPECT_EQ(plot(1)["status"].toInt(), 1) << c.name;
        // The next round plants the same plot, so a plot left busy would also stall the rest of
        // the loop.
        EXPECT_FALSE(panel()->busy(1)) << c.name;
    }
}

TEST_F(PlantationLinkTest, CropDearerThanThePurseIsRefusedBeforeAnyCall) {
    // The crop costs 500, so the purse is 100 short.
    user().setGold(400);
    open();
    plantFirstFlower(0);
    // Gives a wrongly sent call time to reach the server. Without it the count below could be zero
    // too early.
    advance(100);
    EXPECT_EQ(callsOf(6119), 0u);
    EXPECT_EQ(warning().text(), "金币不足");
    EXPECT_FALSE(panel()->busy(1));
}

TEST(PlanterLevelTextTest, LongCropNamesBreakAfterTheirSecondCharacter) {
    // The limit is counted in characters, not in UTF-8 bytes: four characters stay on one line and
    // five are split after the second.
    const std::pair<const char*, const char*> cases[] = {
        {"月见草", "月见草"}, {"四个字的", "四个字的"}, {"五个字的草", "五个\n字的草"}, {"", ""}};
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(UIZhongzhishiLeveup::cropName(name), shown) << name;
}

TEST_F(PlantationLinkTest, LevelUpScreenPresentsEachNewLevelOneTapEach) {
    auto screen = UIZhongzhishiLeveup::getInstance();
    user().plantingDivisionLevel = 2;
    // The argument is the level before the harvest. It equals the current level, so there is
    // nothing to present.
    screen->ShowPanl(2);
    EXPECT_FALSE(screen->isShown());

    user().plantingDivisionLevel = 5;
    // From 2 to 5 there are three levels to present: 3, 4 and 5.
    screen->ShowPanl(2);
    ASSERT_TRUE(screen->isShown());
    EXPECT_EQ(screen->shownLevel(), 3);
    // The title is the one of the level reached, not of the level left.
    const auto title = [&] { return screen->titleImg->skin().value_or(""); };
    EXPECT_EQ(title(), "png.common2.plant_chenghu_3");
    // Level 3 lists five ids, and all five count here, the unknown one and the repeated one
    // included.
    EXPECT_EQ(screen->crops().size(), 5u);
    uitest::frame();
    // Each tap is followed by 150 ms of clock time and a frame, so the screen has moved on before
    // it is read.
    const auto tapScreen = [&] {
        screen->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK));
        later(150);
    };
    for (const std::int32_t level : {4, 5}) {
        tapScreen();
        ASSERT_TRUE(screen->isShown()) << level;
        EXPECT_EQ(screen->shownLevel(), level);
        EXPECT_EQ(title(), "png.common2.plant_chenghu_" + std::to_string(level));
        // The box must be visible again once the next level is shown.
        EXPECT_TRUE(screen->bgBox->visible());
    }
    // Level 5 was the last one reached, so this tap closes the screen.
    tapScreen();
    EXPECT_FALSE(screen->isShown());
}

TEST_F(PlantationLinkTest, AHarvestedResourceIsCreditedToItsCounterNotTheWarehouse) {
    // The counter is a plain function pointer, which works because the lambdas below capture
    // nothing.
    struct Case {
        const char* item;
        double (*counter)();
        double gained;
    };
    // Item "1" pays into gold, "3" into food and "2" into cash. Cash is converted to double to fit
    // the shared signature.
    const Case cases[] = {
        {"1", [] { return user().gold(); }, 200},
        {"3", [] { return user().food(); }, 50},
        {"2", [] { return static_cast<double>(user().cash()); }, 5},
    };
    user().setFood(100);
    std::size_t n = server->calls().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // The amount goes through int because std::to_string on a double would write 200.000000.
        fixture("6121",
                std::string(R"({"err": 0, "result": {"result": true, "plantdata": {"id": 1, "status": 1},
            "getinfo": {"item": )") +
                    c.item + R"(, "cunts": )" + std::to_string(static_cast<int>(c.gained)) + "}}}");
        // A start time of 1000 lies far before the test clock, so the crop is ripe at once. The
        // plot is set anew each round, since the harvest reply empties it.
        garden_->plantyuanArrByBuild =
            platform::data::Json::parse(R"([{"id": 1, "status": 2, "zuowuid": 51001, "startime": 1000}])");
        open();
        const double before = c.counter();
        // Comparing the number of stored kinds catches a resource that was added to the warehouse
        // as a new entry.
        const std::size_t kinds = island->storeStones().size();
        panel()->press("shouhuo_btn", 0);
        ASSERT_TRUE(settle(++n));
        EXPECT_EQ(c.counter(), before + c.gained);
        EXPECT_EQ(island->storeStones().size(), kinds) << "nothing went to the warehouse";
        auto popup = UIPlantYuanGet::getInstance();
        ASSERT_TRUE(popup->isShown());
        EXPECT_TRUE(popup->getBox1->visible()) << "the gain is shown";
        // A popup left open would let the next round's isShown check pass without a new harvest.
        popup->hide();
        // Closing the garden makes the next open() start from the plot list set for that round.
        send(P::CmdPlantation_hide, nullptr);
    }
}

TEST_F(PlantationLinkTest, HarvestThatRaisesThePlanterOpensTheLevelUpScreenWhenThePopupCloses) {
    // Level 8 lies above the highest row of the table, 5. That makes this the case where the popup
    // leaves out its planter box.
    fixture("6121", R"({"err": 0, "result": {"result": true, "plantdata": {"id": 2, "status": 1},
        "getinfo": {"item": 51002, "cunts": 1}, "plantingDivisionLevel": 8, "addexp": 30}})");
    garden_->plantyuanArrByBuild = platform::data::Json::parse(R"([
        {"id": 3, "status": 0}, {"id": 2, "status": 2, "zuowuid": 51002, "startime": 1000}, {"id": 1, "status": 1}])");
    open();
    // Plots arrive in any order and are shown by id; the building's own list ends up sorted.
    EXPECT_EQ(garden_->plantyuanArrByBuild[0]["id"].toInt(), 1);
    EXPECT_EQ(panel()->plots()[1]["id"].toInt(), 2);
    // Position 1 is plot 2 after sorting, although it was second of three in the reply's reversed
    // order as well; the check above ties the position to the id.
    panel()->press("shouhuo_btn", 1);
    ASSERT_TRUE(settle(1));
    auto popup = UIPlantYuanGet::getInstance();
    ASSERT_TRUE(popup->isShown());
    // From the top level on the popup shows the crop alone.
    EXPECT_TRUE(popup->getBox1->visible());
    EXPECT_FALSE(popup->getBox2->visible());
    popup->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK));
    EXPECT_FALSE(popup->isShown());
    ASSERT_TRUE(UIZhongzhishiLeveup::getInstance()->isShown());
    // The presentation begins at the level after the old one, 1, not at the 8 the reply names.
    EXPECT_EQ(UIZhongzhishiLeveup::getInstance()->shownLevel(), 2);
}

}  // namespace
}  // namespace linktest
