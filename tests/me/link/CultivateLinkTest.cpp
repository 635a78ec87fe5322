// Cultivation against the development server: single, automatic and refused qi injections; the
// breakthrough and the soaring, won and lost, with the money and the warehouse after each; the
// automatic run that its panel's hide stops.

#include <memory>
#include <string>

#include "GrowthLinkHarness.h"
#include "me/controller/command/xiulian/CmdPetCultivate.h"
#include "me/controller/command/xiulian/CmdPetInjection.h"
#include "me/controller/command/xiulian/CmdPetSoaring.h"
#include "me/model/proxy/GameProxy.h"
#include "me/view/panel/danyao/UIDanyaoguize.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "me/view/panel/xiulian/CultivateBody.h"
#include "me/view/panel/xiulian/UIPanelPetCultivate.h"
#include "me/view/panel/xiulian/UIPanelPetInjection.h"
#include "me/view/panel/xiulian/UIPanelPetSoaring.h"
#include "support/NotificationRecorder.h"

namespace linktest {
namespace {

using me::view::panel::xiulian::CultivateBody;
using me::view::panel::xiulian::UIPanelPetCultivate;
using me::view::panel::xiulian::UIPanelPetInjection;
using me::view::panel::xiulian::UIPanelPetSoaring;
using testsupport::NotificationRecorder;

// Fixture for the cultivation panels. A test builds a pet, opens a panel by notification, taps its
// controls, waits until the server's call count reaches an expected total, then compares the pet,
// the stock and the gold. The facade, the panels and the soaring hook are reached through static
// access and outlive a test, so what SetUp installs TearDown has to take down.
class CultivateLinkTest : public GrowthLinkHarness {
  protected:
    // The tables are read from disk and unpacked on the first call only; the function-local static
    // keeps them, so the returned reference stays valid for later tests.
    static const Value& cultivatorTables() {
        static const Value tables = [] {
            std::ifstream in(std::filesystem::path(DEVSERVER_FIXTURES_DIR) / "6002@cultivator.json",
                             std::ios::binary);
            // The extra parentheses around the first iterator are needed: without them the line
            // would declare a function instead of building a string.
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            return me::constant::game::GameConfigReply::unpack(platform::data::Json::parse(text)["result"]);
        }();
        return tables;
    }
    // The base set-up runs first because the steps below use the harness's island, user and
    // fixtures. Gold and cash get known starting amounts; tests that check the price set the gold
    // again themselves.
    void SetUp() override {
        GrowthLinkHarness::SetUp();
        islandtest::loadSample(cultivatorTables());
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<me::controller::command::xiulian::CmdPetInjection>("CmdPetInjection");
        // This command goes by a notification name that differs from its class name. The opening,
        // hiding and removal below must use the same string to reach it.
        f.registerCommand<me::controller::command::xiulian::CmdPetSoaring>("ConstCmdPetSoar");
        f.registerCommand<me::controller::command::xiulian::CmdPetCultivate>("CmdPetCultivate");
        // The standing answer for single and automatic injections. Calls 6216 and 6217 get theirs
        // inside the tests, which need both outcomes.
        fixture("6215", R"({"err": 0, "result": "succeed"})");
        user().setGold(18000);
        user().setCash(40);
        homePoints = 0;
        // The hook is static but captures this fixture object, so it must not outlive the test;
        // TearDown resets it.
        UIPanelPetSoaring::changeHomePoint = [this](const PetVo&) { ++homePoints; };
    }
    // The hide notifications are sent while the commands are still registered; once the commands
    // are removed, nothing registered here would carry them to the panels.
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        f.sendNotification("CmdPetInjection", Value(), "CmdPetInjection_hide");
        f.sendNotification("ConstCmdPetSoar", Value(), "ConstCmdPetSoar_hide");
        for (const char* name : {"CmdPetInjection", "ConstCmdPetSoar", "CmdPetCultivate"})
            f.removeCommand(name);
        UIPanelPetSoaring::changeHomePoint = nullptr;
        GrowthLinkHarness::TearDown();
    }
    // Builds a pet at a given phase and node. With no qi argument the pet starts from an empty
    // object, and an element missing from it reads as 0. Tests keep the returned pointer and read
    // the results of a call from it.
    std::shared_ptr<PetVo> cultivated(const std::string& index, const std::string& species,
                                      std::int32_t phases, std::int32_t node, Value qi = Value::object()) {
        auto p = pet(index, species, 4 * 30);
        p->phases = phases;
        p->node = node;
        p->vigourValue = std::move(qi);
        return p;
    }
    // The body holds the same shared pet as the test, not a copy, so what the panel writes to it
    // shows up in the test's own pointer.
    void open(const char* name, const char* type, const std::shared_ptr<PetVo>& p) {
        auto body = std::make_shared<CultivateBody>();
        body->pet = p;
        me::ApplicationFacade::getInstance().sendNotification(name, body, type);
    }
    static std::shared_ptr<UIPanelPetInjection> injection() { return UIPanelPetInjection::getInstance(); }
    static std::shared_ptr<UIPanelPetSoaring> soaring() { return UIPanelPetSoaring::getInstance(); }
    // Counts every call the server has received so far, whatever its number. Tests therefore take
    // a starting value after opening the panel and compare against that plus the calls they
    // expect.
    std::size_t calls() const { return server->calls().size(); }

    int homePoints = 0;
};

TEST_F(CultivateLinkTest, SingleInjectionsMirrorTheElixirAndTheQi) {
    // Node 12 of phase 2: 90 qi split 60/40, so 54 and 36; wood is full already.
    auto p = cultivated("2", "3005", 2, 12, Value::object({{"e", 44}, {"p", 36}}));
    stones("46001", 3);
    open("CmdPetInjection", "CmdPetInjection_show", p);
    ASSERT_TRUE(injection()->isShown());
    EXPECT_EQ(injection()->needSpiritArr(), (std::vector<std::int32_t>{54, 36}));
    EXPECT_FALSE(injection()->breakShown());

    // Wood's own elixir while wood is full: a warning, no call.
    stones("49001", 1);
    // Taken after the panel opened, so only calls caused by the taps below can move the count.
    std::size_t n = calls();
    injection()->tapCell("zhuruList", 4, false);
    EXPECT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), UIPanelPetInjection::kElementFull);
    closePopups();
    EXPECT_EQ(calls(), n);

    // The add mark opens where to get the elixir; nothing is sent.
    NotificationRecorder getAway({"CmdItemGetAway"});
    // The last argument tells a tap on the add mark (true) from a tap on the elixir itself
    // (false).
    injection()->tapCell("zhuruList", 2, true);
    EXPECT_EQ(getAway.types(), (std::vector<std::string>{"ConstCmdItemGetAway_show"}));
    EXPECT_EQ(calls(), n);

    injection()->tapCell("zhuruList", 0, false);
    // The expected total is raised before waiting, so settle gets the count that includes this
    // injection. The assertion stops the test here if the call never came, since the next line
    // reads it.
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6215)["paras"]), R"(["2","46001","e"])");
    EXPECT_EQ(UIPanelPetInjection::qiOf(*p, "e"), 54);  // 44 + 10
    EXPECT_EQ(stoneCount("46001"), 2);
    // At opening the first element had 44 of 54, so the breakthrough stayed hidden. Now 54 of 54
    // and 36 of 36 are both full, and it appears without reopening the panel.
    EXPECT_TRUE(injection()->breakShown());
}

// A tap on an elixir the warehouse lacks still asks the server, which judges the stock; an accepted
// injection takes nothing out of an empty warehouse.
TEST_F(CultivateLinkTest, AnElixirNotHeldIsSentAllTheSame) {
    // No elixirs are added in this test, so the injection has to raise the qi from 4 to 14 while
    // the stock stays at 0 rather than going below it.
    auto p = cultivated("2", "3005", 2, 12, Value::object({{"e", 4}, {"p", 0}}));
    open("CmdPetInjection", "CmdPetInjection_show", p);
    ASSERT_EQ(stoneCount("46001"), 0);
    NotificationRecorder getAway({"CmdItemGetAway"});
    std::size_t n = calls();
    injection()->tapCell("zhuruList", 0, false);
    ASSERT_TRUE(settle(++n));
    EXPECT_TRUE(getAway.types().empty());
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6215)["paras"]), R"(["2","46001","e"])");
    EXPECT_EQ(UIPanelPetInjection::qiOf(*p, "e"), 14);
    EXPECT_EQ(stoneCount("46001"), 0);
}

TEST_F(CultivateLinkTest, AutomaticRunInjectsTheHighestGradesFirstAndARefusalChangesNothing) {
    // Node 1: 60 qi for the one element; 40 + 10 + 10 fill it and the third 10 stays.
    auto p = cultivated("1", "3000", 1, 1);
    stones("46002", 1);
    stones("46001", 3);
    open("CmdPetInjection", "CmdPetInjection_show", p);
    const std::size_t n = calls();
    injection()->press("yijianzhuruBtn");
    // Waits on two conditions: the panel must have ended its run, and no reply may be outstanding.
    // Either alone could hold before the last injection has been mirrored.
    ASSERT_TRUE(
        pumpQueued([&] { return !injection()->running() && queue().connection().callsInFlight() == 0; }));
    // One call per elixir: one 46002 worth 40 and two 46001 worth 10 each make 60, so the
    // remaining 46001 is not sent.
    EXPECT_EQ(calls(), n + 3);
    EXPECT_EQ(UIPanelPetInjection::qiOf(*p, "e"), 60);
    EXPECT_EQ(stoneCount("46002"), 0);
    EXPECT_EQ(stoneCount("46001"), 1);
    EXPECT_TRUE(injection()->breakShown());
    EXPECT_FALSE(warning().isShown());

    // A refused single injection: neither the warehouse nor the qi changes, and the next tap sends.
    auto q = cultivated("3", "3000", 1, 2);
    open("CmdPetInjection", "CmdPetInjection_show", q);
    // The fault is queued before the tap because it replaces the answer to the next call. It is
    // used up by that one call, so the second tap below gets the normal answer again.
    server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword));
    injection()->tapCell("zhuruList", 0, false);
    // The base count still dates from before the automatic run: three calls of that run plus the
    // refused one, which also counts as received.
    ASSERT_TRUE(settle(n + 4));
    closePopups();
    EXPECT_EQ(UIPanelPetInjection::qiOf(*q, "e"), 0);
    EXPECT_EQ(stoneCount("46001"), 1);
    injection()->tapCell("zhuruList", 0, false);
    ASSERT_TRUE(settle(n + 5));
    EXPECT_EQ(UIPanelPetInjection::qiOf(*q, "e"), 10);
    EXPECT_EQ(stoneCount("46001"), 0);
}

// One injection of 10 leaves 50 of the 60 qi open and two elixirs in stock, so the run would have
// reason to go on; only the hidden panel ends it.
TEST_F(CultivateLinkTest, AnAutomaticRunStopsWhenItsPanelHides) {
    auto p = cultivated("1", "3000", 1, 1);
    stones("46001", 3);
    open("CmdPetInjection", "CmdPetInjection_show", p);
    const std::size_t n = calls();
    // Holding the reply keeps the first call in flight, which lets the panel be hidden between
    // sending and answer.
    server->pushFault(holdFault());
    injection()->press("yijianzhuruBtn");
    // Waits only for the request to arrive. Waiting for the call to finish would not work here, as
    // its reply is held until the release below.
    ASSERT_TRUE(pumpUntil([&] { return calls() >= n + 1; }));
    me::ApplicationFacade::getInstance().sendNotification("CmdPetInjection", Value(), "CmdPetInjection_hide");
    server->release();
    ASSERT_TRUE(
        pumpQueued([&] { return queue().connection().callsInFlight() == 0 && !injection()->running(); }));
    // Gives a run that was still alive time to send its next call; without this the count could be
    // compared too early to show anything.
    advance(3000);
    // The late reply is mirrored; no second call follows.
    EXPECT_EQ(calls(), n + 1);
    EXPECT_EQ(UIPanelPetInjection::qiOf(*p, "e"), 10);
    EXPECT_EQ(stoneCount("46001"), 2);
}

TEST_F(CultivateLinkTest, BreakthroughWonAndLost) {
    // Node 12 full: one breakthrough elixir, level 11 and 2000 gold.
    for (const char* result : {"succeed", "fail"}) {
        // Both answers carry err 0: a lost breakthrough is still an accepted call and is paid for,
        // unlike the refused one after the loop.
        fixture("6217", std::string(R"({"err": 0, "result": ")") + result + "\"}");
        auto p = cultivated("2", "3005", 2, 12, Value::object({{"e", 54}, {"p", 36}}));
        stones("6701", 2);
        // Exactly the price, so the gold must end at 0 whether the attempt is won or lost.
        user().setGold(2000);
        NotificationRecorder refreshed({"CmdPetCultivate"});
        open("CmdPetInjection", "CmdPetInjection_show", p);
        ASSERT_TRUE(injection()->breakShown()) << result;
        ASSERT_TRUE(injection()->breakBox().canBreak()) << result;
        const std::size_t n = calls();
        injection()->press("breakBtn");
        ASSERT_TRUE(settle(n + 1)) << result;
        EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6217)["paras"]), R"(["2","6701"])");
        // One side is made a std::string so that the texts are compared; two character pointers
        // would compare addresses.
        EXPECT_EQ(p->node, result == std::string("succeed") ? 13 : 12) << result;
        EXPECT_EQ(UIPanelPetInjection::qiOf(*p, "e") + UIPanelPetInjection::qiOf(*p, "p"), 0) << result;
        EXPECT_EQ(stoneCount("6701"), 1) << result;
        EXPECT_EQ(user().gold(), 0) << result;
        EXPECT_FALSE(injection()->isShown()) << result;
        EXPECT_EQ(refreshed.types(), (std::vector<std::string>{"CmdPetCultivate_refresh"})) << result;
        // The round leaves one elixir and its pet behind. Emptying both lists lets the next round
        // reuse pet index 2 and count its own stock.
        island->petArr().clear();
        island->storeStones().clear();
    }
    // A refused breakthrough keeps everything, the panel included.
    auto p = cultivated("2", "3005", 2, 12, Value::object({{"e", 54}, {"p", 36}}));
    stones("6701", 1);
    user().setGold(2000);
    open("CmdPetInjection", "CmdPetInjection_show", p);
    const std::size_t n = calls();
    // The loop's last fixture answers "fail", which would empty the qi and take the gold. The
    // unchanged values below show that the error came back instead.
    server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword));
    injection()->press("breakBtn");
    ASSERT_TRUE(settle(n + 1));
    closePopups();
    EXPECT_EQ(p->node, 12);
    EXPECT_EQ(UIPanelPetInjection::qiOf(*p, "e"), 54);
    EXPECT_EQ(stoneCount("6701"), 1);
    EXPECT_EQ(user().gold(), 2000);
    EXPECT_TRUE(injection()->isShown());
}

TEST_F(CultivateLinkTest, SoaringWonAndLost) {
    // Out of phase 3: three soaring elixirs, level 22, 15000 gold.
    for (const char* result : {"succeed", "fail"}) {
        fixture("6216", std::string(R"({"err": 0, "result": ")") + result + "\"}");
        auto p = cultivated("3", "3001", 3, 28);
        stones("6702", 3);
        user().setGold(15000);
        // SetUp zeroes the counter once per test, not per round, so the lost round would otherwise
        // still see the won round's point.
        homePoints = 0;
        open("ConstCmdPetSoar", "ConstCmdPetSoar_show", p);
        ASSERT_TRUE(soaring()->isShown()) << result;
        ASSERT_TRUE(soaring()->conditions().canSoar()) << result;
        const std::size_t n = calls();
        soaring()->press("soarBtn");
        ASSERT_TRUE(settle(n + 1)) << result;
        const bool won = result == std::string("succeed");
        // A won soaring moves only the phase, from 3 to 4; the node stays at 28 either way, and
        // elixirs and gold are spent in both cases.
        EXPECT_EQ(p->phases, won ? 4 : 3) << result;
        EXPECT_EQ(p->node, 28) << result;
        EXPECT_EQ(stoneCount("6702"), 0) << result;
        EXPECT_EQ(user().gold(), 0) << result;
        EXPECT_FALSE(soaring()->isShown()) << result;
        // The homeland score follows a won soaring only.
        EXPECT_EQ(homePoints, won ? 1 : 0) << result;
        EXPECT_EQ(UIPanelPetCultivate::getInstance()->lastType(), "feisheng") << result;
        island->petArr().clear();
        island->storeStones().clear();
    }
}

TEST_F(CultivateLinkTest, RulesPopupTextsAndTaps) {
    using me::view::panel::danyao::UIDanyaoguize;
    using me::view::panel::novice::UITriggerGuide;
    const auto rules = UIDanyaoguize::getInstance();
    // Supplies the rule text as markup before text 6 is shown. The popup must then treat that text
    // as HTML, and drop back to plain text when text 0 is shown in the same open popup.
    me::model::proxy::GameProxy::getInstance().initGlobalParas(
        Value::object({{"InheritedRule", "<p>传承规则</p>"}}));
    rules->showTextInfo(6);
    ASSERT_TRUE(rules->isShown());
    ASSERT_TRUE(rules->infoText);
    EXPECT_TRUE(rules->infoText->isHtml());
    rules->showTextInfo(0);
    EXPECT_FALSE(rules->infoText->isHtml());
    EXPECT_DOUBLE_EQ(rules->infoText->height(), 516);
    // The panel's own area keeps it; the text counts as outside.
    rules->tapOn("playerInfoBox");
    EXPECT_TRUE(rules->isShown());
    rules->tapOn("infoText");
    EXPECT_FALSE(rules->isShown());
    // The arrow moves the building guide on at its step; without a guide it only closes.
    rules->showTextInfo(4);
    // The guide's state is static, so the test puts it at the wanted step by hand instead of
    // playing through the guide.
    UITriggerGuide::isOpenNovice = true;
    UITriggerGuide::num = UITriggerGuide::BloodSacrificeStep4;
    rules->tapOn("arrow");
    // Its last step points at the blood-sacrifice panel's close button, which is not open here:
    // the guide has ended.
    EXPECT_FALSE(UITriggerGuide::isOpenNovice);
    EXPECT_EQ(UITriggerGuide::num, 0);
    EXPECT_FALSE(rules->isShown());
    // Clears the static guide state again, so the second arrow tap runs without a guide and later
    // tests don't inherit one.
    UITriggerGuide::isOpenNovice = false;
    UITriggerGuide::num = 0;
    rules->showTextInfo(2);
    rules->tapOn("arrow");
    EXPECT_EQ(UITriggerGuide::num, 0);
    EXPECT_FALSE(rules->isShown());
}

}  // namespace
}  // namespace linktest
