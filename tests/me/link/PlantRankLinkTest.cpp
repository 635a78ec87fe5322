// The planting contest against the development server: the reward rows of the table, the ranking
// reply in the panel, the lucky line, the time line by the contest windows, the two king popups
// and what a refused reply leaves showing.

#include <string>
#include <utility>
#include <vector>

#include "ExpandLinkHarness.h"
#include "me/controller/command/constant/PlantRankCommandConst.h"
#include "me/controller/command/plantRank/CmdPlantRank.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/PlantRankRewardProxy.h"
#include "me/model/vo/map/FarmPlant.h"
#include "me/view/mediator/plantRank/PlantRankMediator.h"
#include "me/view/panel/plantRank/UIPlantRank.h"
#include "me/view/panel/plantRank/UIZhongzhiHelpAlert.h"
#include "me/view/panel/plantRank/UIZhongzhiLijieAlert.h"
#include "me/view/panel/plantRank/UIZhongzhiWangAlert.h"

namespace linktest {
namespace {

using C = me::controller::command::constant::PlantRankCommandConst;
using me::model::proxy::PlantRankRewardProxy;
using me::view::panel::plantRank::UIPlantRank;
using me::view::panel::plantRank::UIZhongzhiLijieAlert;
using me::view::panel::plantRank::UIZhongzhiWangAlert;

// Runs each case against the development server with the contest command registered and the clock
// and lucky crop fixed, so that countdowns and the lucky line have known values. The panel and the
// popups are singletons that outlive a case. TearDown therefore closes them, and cases that show
// one twice read the same object both times.
class PlantRankLinkTest : public ExpandLinkHarness {
  protected:
    void SetUp() override {
        ExpandLinkHarness::SetUp();
        me::ApplicationFacade::getInstance()
            .registerCommand<me::controller::command::plantRank::CmdPlantRank>(C::PlantRankCommand);
        // The three replies the cases wait for: 6740 is the ranking, 6741 and 6742 fill the two
        // king popups.
        shippedFixtures({"6740", "6741", "6742"});
        user().setTs(1800000000);
        // The id the ranking case looks up again in the plant table for the lucky line. A case
        // that needs another crop sets it before the panel is shown.
        user().fortunatePlant = "2";
    }
    void TearDown() override {
        UIZhongzhiWangAlert::getInstance()->hide();
        UIZhongzhiLijieAlert::getInstance()->hide();
        me::view::panel::plantRank::UIZhongzhiHelpAlert::getInstance()->hide();
        // The hide goes out while the command is still registered, since the command is what
        // handles it. After removeCommand the panel would stay open into the next case.
        me::ApplicationFacade::getInstance().sendNotification(C::PlantRankCommand, Value(),
                                                              C::PlantRankCommand_hide);
        me::ApplicationFacade::getInstance().removeCommand(C::PlantRankCommand);
        ExpandLinkHarness::TearDown();
    }
    bool showPanel() {
        // Counting the calls already made lets a second showing wait for its own reply instead of
        // being satisfied by the first one.
        const std::size_t n = server->calls().size();
        me::ApplicationFacade::getInstance().sendNotification(C::PlantRankCommand, Value(),
                                                              C::PlantRankCommand_show);
        return settle(n + 1);
    }
    static double now() { return user().getNowServerTime(); }
    // Contest windows of the contest's type, relative to the server time now.
    static void windows(const std::vector<std::pair<double, double>>& spans) {
        // Offsets are seconds from now. With now() at 1800000000 the span {-100, 90} becomes
        // "1799999900" to "1800000090". The cast to long long keeps the strings whole, since
        // std::to_string on a double would add six decimals. No spans at all gives an empty table.
        Value t = Value::object();
        int id = 1;
        for (const auto& [from, to] : spans) {
            t.set(std::to_string(id),
                  Value::object({{"id", std::to_string(id)},
                                 {"type", "5"},
                                 {"startTs", std::to_string(static_cast<long long>(now() + from))},
                                 {"endTs", std::to_string(static_cast<long long>(now() + to))}}));
            ++id;
        }
        PlantRankRewardProxy::getInstance().initActive(t);
    }
};

TEST_F(PlantRankLinkTest, TheRewardRowsSkipTheLowestAndShowPetsThenPlaceBands) {
    const auto& rows = PlantRankRewardProxy::getInstance().rewardArr();
    // Asserted rather than expected, because front() on an empty list is undefined.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows.front()->id, "2");
    ASSERT_TRUE(showPanel());
    auto panel = UIPlantRank::getInstance();
    EXPECT_TRUE(panel->isShown());
    EXPECT_TRUE(me::ApplicationFacade::getInstance().hasMediator(
        me::view::mediator::plantRank::PlantRankMediator::NAME));
    // The six rows split evenly: three give one pet to each box and three become text, which is
    // why the bands start at place 4.
    for (const auto& box : {panel->showBox1, panel->showBox2, panel->showBox3})
        EXPECT_EQ(box->numChildren(), 1);
    EXPECT_EQ(panel->txt1->text(), "第4-10名奖励100钻石");
    EXPECT_EQ(panel->txt2->text(), "第11-50名奖励50钻石");
    EXPECT_EQ(panel->txt3->text(), "第51-100名奖励20钻石");
}

TEST_F(PlantRankLinkTest, TheRankingReplyFillsTheListTheLuckyLineAndTheOwnFigures) {
    ASSERT_TRUE(showPanel());
    EXPECT_EQ(lastCallOf(6740)["paras"].size(), 0u);
    auto panel = UIPlantRank::getInstance();
    ASSERT_EQ(panel->rankRows().size(), 5u);
    EXPECT_EQ(panel->rankList->length(), 5);
    EXPECT_EQ(panel->rankRows()[0]["name"].toString(), "种田高手");
    EXPECT_EQ(panel->pointTxt->text(), "860");
    EXPECT_EQ(panel->rankTxt->text(), "12");
    // The name comes from the table by the same id SetUp gave the player, so the expected line
    // follows the table's data.
    const auto crop = me::model::proxy::BuildProxy::getInstance().getFarmPlantById("2");
    ASSERT_TRUE(crop);
    EXPECT_EQ(panel->luckyTxt->text(), "今日种植" + crop->name + "收获仙灵果x2倍");

    // Shown again with the ranking refused: nothing of the last reply is shown as current.
    me::ApplicationFacade::getInstance().sendNotification(C::PlantRankCommand, Value(),
                                                          C::PlantRankCommand_close_btn);
    EXPECT_FALSE(panel->isShown());
    fixture("6740", R"({"err": 503, "result": null})");
    // A refused reply still counts as a settled call, so this succeeds although the ranking brings
    // an error.
    ASSERT_TRUE(showPanel());
    closePopups();
    // The same panel object was filled above, so empty fields here mean they were cleared, not
    // that they were never written.
    EXPECT_EQ(panel->rankList->length(), 0);
    EXPECT_EQ(panel->luckyTxt->text(), "");
    EXPECT_EQ(panel->pointTxt->text(), "");
    EXPECT_EQ(panel->rankTxt->text(), "");
}

TEST_F(PlantRankLinkTest, AnUnknownLuckyCropLeavesTheLineEmpty) {
    user().fortunatePlant = "4242";
    ASSERT_TRUE(showPanel());
    EXPECT_EQ(UIPlantRank::getInstance()->luckyTxt->text(), "");
    // The points show that the reply arrived and was applied, so the empty line comes from the
    // unknown crop alone.
    EXPECT_EQ(UIPlantRank::getInstance()->pointTxt->text(), "860");
}

TEST_F(PlantRankLinkTest, TheTimeLineFollowsTheRunningWindow) {
    // Both ends of a window are exclusive. Left-over units are dropped: 1.5 days is 129600 seconds
    // and reads as one day, while exactly 86400 seconds still reads as 24 hours. With two windows
    // running, the one that began 200 seconds ago wins over the first listed, hence one day and
    // not ninety seconds.
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> spans;
        const char* caption;
        const char* left;  // none: hidden
    } cases[] = {
        {"a day and a half left", {{-100, 1.5 * 86400}}, "比赛截止日期:", "剩余:1天"},
        {"exactly one day left", {{-100, 86400}}, "比赛截止日期:", "剩余:24小时"},
        {"ninety seconds left", {{-100, 90}}, "比赛截止日期:", "剩余:1分30秒"},
        {"starting now is not running", {{0, 1000}}, "比赛尚未开始", nullptr},
        {"ending now is not running", {{-1000, 0}}, "比赛尚未开始", nullptr},
        {"no window", {}, "比赛尚未开始", nullptr},
        {"the earlier of two running", {{-100, 90}, {-200, 1.5 * 86400}}, "比赛截止日期:", "剩余:1天"},
    };
    auto panel = UIPlantRank::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        windows(c.spans);
        panel->fillPanel();
        // Called by hand, as no clock time passes inside a round. The remaining time is thus
        // counted from the same now() that windows() used.
        panel->timeTick();
        EXPECT_EQ(panel->timeLable->text(), c.caption);
        EXPECT_EQ(panel->timeTxt->visible(), c.left != nullptr);
        // A null caption must not reach the text comparison.
        if (c.left) {
            EXPECT_EQ(panel->timeTxt->text(), c.left);
        }
    }
}

TEST_F(PlantRankLinkTest, TheTimeLineTicksOnceASecondWhileShown) {
    ASSERT_TRUE(showPanel());
    auto panel = UIPlantRank::getInstance();
    windows({{-100, 90}});
    panel->fillPanel();
    // Blanked so that the next text can come only from the timer, not from fillPanel.
    panel->timeTxt->setText("");
    advance(1000);
    EXPECT_EQ(panel->timeTxt->text(), "剩余:1分29秒");
    advance(1000);
    EXPECT_EQ(panel->timeTxt->text(), "剩余:1分28秒");
    me::ApplicationFacade::getInstance().sendNotification(C::PlantRankCommand, Value(),
                                                          C::PlantRankCommand_close_btn);
    // Blanked once more after closing. Two further seconds must leave it empty, which shows that
    // the tick stopped with the panel.
    panel->timeTxt->setText("");
    advance(2000);
    EXPECT_EQ(panel->timeTxt->text(), "");
}

TEST_F(PlantRankLinkTest, TheKingPopupsFillFromTheirRepliesAndAreClearedAtEachShowing) {
    // A running total shared by both popups: every showing adds one call, so ++n waits for exactly
    // that showing's reply.
    std::size_t n = server->calls().size();
    auto kings = UIZhongzhiWangAlert::show();
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6741);
    EXPECT_EQ(kings->nametxt1->text(), "种田高手");
    EXPECT_EQ(kings->nametxt3->text(), "仙灵果王");
    kings->hide();
    // Two entries fill two lines; the third stays as the showing left it, empty.
    fixture("6741", R"({"err": 0, "result": [{"name": "甲"}, {"name": "乙"}]})");
    // The returned pointer is dropped because show() hands out the singleton that kings already
    // holds.
    UIZhongzhiWangAlert::show();
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(kings->nametxt1->text(), "甲");
    EXPECT_EQ(kings->nametxt2->text(), "乙");
    EXPECT_EQ(kings->nametxt3->text(), "");
    kings->hide();
    // Refused: no name of an earlier reply shows as current.
    fixture("6741", R"({"err": 503, "result": null})");
    UIZhongzhiWangAlert::show();
    ASSERT_TRUE(settle(++n));
    closePopups();
    EXPECT_EQ(kings->nametxt1->text(), "");

    // The second popup repeats the pattern: filled by a good reply, then shown again with a
    // refusal that must leave its list empty.
    auto terms = UIZhongzhiLijieAlert::show();
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6742);
    ASSERT_EQ(terms->rows().size(), 4u);
    EXPECT_EQ(terms->rankList->length(), 4);
    terms->hide();
    fixture("6742", R"({"err": 503, "result": null})");
    UIZhongzhiLijieAlert::show();
    ASSERT_TRUE(settle(++n));
    closePopups();
    EXPECT_EQ(terms->rankList->length(), 0);
}

TEST_F(PlantRankLinkTest, TheRulesPopupShowsThePlantingHelpAsHtml) {
    auto rules = me::view::panel::plantRank::UIZhongzhiHelpAlert::show();
    // No call is waited for, as the text is there as soon as show() returns.
    EXPECT_TRUE(rules->isShown());
    EXPECT_TRUE(rules->myText->isHtml());
    EXPECT_NE(rules->myText->text().find("幸运作物"), std::string::npos);
}

}  // namespace
}  // namespace linktest
