// The lotteries against the development server, on the configuration and player of the account
// "lucky" (and "lotteryover", "refused"): the draws' windows, tickets taken and prizes credited only
// when the server accepts, the purchase offered for a shortfall, and windows that never stay locked.

#include <fstream>
#include <sstream>
#include <string>

#include "MenuLinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/controller/command/huodong/CmdPanelChouJiang.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/view/panel/huodong/UIGoumaidaojuAlert.h"
#include "me/view/panel/huodong/UIPanelChouJiang.h"
#include "osvan/core/components/Label.h"
#include "platform/events/MouseEvent.h"

namespace linktest {
namespace {

using me::controller::command::huodong::CmdPanelChouJiang;
using me::view::panel::huodong::UIGoumaidaojuAlert;
using me::view::panel::huodong::UIPanelChouJiang;

constexpr double kWindowStart = 1766700000, kWindowEnd = 1767300000, kLuckyClock = 1766750400;

Value shippedJson(const std::string& name) {
    std::ifstream in(std::string(DEVSERVER_FIXTURES_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return platform::data::Json::parse(text.str());
}

// A tap on the named child anywhere below a window, as the pointer gives it.
bool tapNamed(platform::display::DisplayObjectContainer& from, const std::string& name) {
    for (int i = 0; i < from.numChildren(); ++i) {
        auto c = from.getChildAt(i);
        if (!c) continue;
        if (c->name() == name) {
            c->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK));
            return true;
        }
        if (auto* box = dynamic_cast<platform::display::DisplayObjectContainer*>(c.get()))
            if (tapNamed(*box, name)) return true;
    }
    return false;
}

class LotteryLinkTest : public MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        islandtest::loadSample(
            me::constant::game::GameConfigReply::unpack(shippedJson("6002@lucky.json")["result"]));
        shippedFixtures({"6708", "6708@refused", "6722", "6722@refused", "6709", "6709@refused", "6734",
                         "6734@refused", "6748", "6748@refused", "6749", "6749@refused"});
        auto& users = me::model::proxy::UserProxy::getInstance();
        users.map = me::model::vo::map::DragMap::fromServer(shippedJson("6001@lucky.json")["result"]["map"]);
        island = users.map;
        as("lucky", kLuckyClock);
        user().setGold(80000);
        user().setCash(200);
        auto& links = users.links();
        links.confirmActiveItem = [](std::int32_t t, std::int32_t n, std::function<void()> ok) {
            UIGoumaidaojuAlert::show(t, n, std::move(ok));
        };
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<CmdPanelChouJiang>("PanelChouJiangCommand");
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        f.sendNotification("PanelChouJiangCommand", Value::array(), "PanelChouJiangCommand_hide");
        f.removeCommand("PanelChouJiangCommand");
        UIGoumaidaojuAlert::getInstance()->hide();
        me::model::proxy::UserProxy::getInstance().links().confirmActiveItem = nullptr;
        closePopups();
        if (warning().isShown()) warning().hide();
        islandtest::loadSample();
        MenuLinkHarness::TearDown();
    }
    void as(const std::string& account, double clock) {
        user() = me::model::vo::Player();
        user().openid = Value(account);
        user().setTs(clock);
    }
    static void daily(const char* type, const Value& body = Value::array()) {
        me::ApplicationFacade::getInstance().sendNotification("PanelChouJiangCommand", body, type);
    }
    std::int32_t stored(const std::string& id) const {
        const auto s = island->getStoreStoneMapItemById(id);
        return s ? s->count : 0;
    }
    static void tap(const std::string& name) { ASSERT_TRUE(tapNamed(window(), name)) << name; }
    static UIPanelChouJiang& window() { return *UIPanelChouJiang::getInstance(); }
    static std::string label(const std::shared_ptr<osvan::core::components::Label>& l) {
        return l ? l->text() : "<none>";
    }
};

TEST_F(LotteryLinkTest, DrawsOnlyInsideTheWindowAndTheWarningClosesTheWindow) {
    struct Case {
        const char* name;
        double clock;
        const char* refusal;
    };
    for (const Case c : {Case{"at the start", kWindowStart, ""},
                         Case{"a second before", kWindowStart - 1, CmdPanelChouJiang::kNotOpen},
                         Case{"at the end", kWindowEnd, CmdPanelChouJiang::kOver},
                         Case{"a second before the end", kWindowEnd - 1, ""}})
        EXPECT_EQ(CmdPanelChouJiang::windowRefusal(c.clock, static_cast<std::int64_t>(kWindowStart),
                                                   static_cast<std::int64_t>(kWindowEnd)),
                  c.refusal)
            << c.name;

    // "lotteryover" lives after every window: nothing is sent, OK closes the window, input is back.
    as("lotteryover", 1767400000);
    daily("PanelChouJiangCommand_show");
    ASSERT_TRUE(window().isShown());
    const std::size_t n = server->calls().size();
    tap("oneBtn");
    ASSERT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), CmdPanelChouJiang::kOver);
    EXPECT_FALSE(window().blocked());
    warning().pressOk();
    EXPECT_FALSE(window().isShown());
    EXPECT_EQ(server->calls().size(), n);
    EXPECT_EQ(stored("45408"), 3);
}

TEST_F(LotteryLinkTest, DailyDrawTakesTicketsAndCreditsPrizesAtTheReply) {
    daily("PanelChouJiangCommand_show");
    ASSERT_TRUE(window().isShown());
    EXPECT_EQ(label(window().lbl_45408txt), "3");
    EXPECT_EQ(label(window().fiveCostTXT), "3/5");
    EXPECT_EQ(window().pool.size(), 10u) << "the daily row's tag";

    // Three tickets and a five-draw: the purchase of the two missing, nothing drawn, still usable.
    const std::size_t n = server->calls().size();
    tap("fiveBtn");
    ASSERT_TRUE(UIGoumaidaojuAlert::getInstance()->isShown());
    EXPECT_EQ(label(UIGoumaidaojuAlert::getInstance()->lbl_buyNum), "2");
    EXPECT_EQ(server->calls().size(), n);
    EXPECT_FALSE(window().blocked());
    UIGoumaidaojuAlert::getInstance()->tapOn("cancelBtn");

    // One ticket: 6708 with ["t",1]; the ticket goes and 8050 (10 diamonds) is paid at the reply.
    const double cash = user().cash();
    tap("oneBtn");
    EXPECT_TRUE(window().blocked());
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6708)["paras"]), R"(["t",1])");
    EXPECT_EQ(stored("45408"), 2);
    EXPECT_EQ(user().cash(), cash + 10);
    EXPECT_EQ(window().result, std::vector<std::string>{"8050"});
    EXPECT_TRUE(window().resultBox->visible());
    EXPECT_FALSE(window().blocked());
    EXPECT_EQ(label(window().oneCostTXT), "2/1");
    tap("continueBtn");
    EXPECT_TRUE(window().awardBox->visible());
}

TEST_F(LotteryLinkTest, RefusedOrEmptyDrawsChangeNothingAndUnlockTheWindow) {
    struct Case {
        const char* name;
        const char* account;
        const char* reply;
    };
    for (const Case c : {Case{"refused by the server", "refused", nullptr},
                         Case{"an empty prize list", "lucky", R"({"err": 0, "result": {"itemArr": []}})"},
                         Case{"no result", "lucky", R"({"err": 0, "result": null})"}}) {
        SCOPED_TRACE(c.name);
        as(c.account, kLuckyClock);
        if (c.reply) fixture("6708", c.reply);
        daily("PanelChouJiangCommand_show");
        const std::size_t n = server->calls().size();
        const double cash = user().cash();
        tap("oneBtn");
        ASSERT_TRUE(settle(n + 1));
        closePopups();
        EXPECT_EQ(stored("45408"), 3);
        EXPECT_EQ(user().cash(), cash);
        EXPECT_FALSE(window().blocked());
        EXPECT_FALSE(window().resultBox->visible());
        daily("PanelChouJiangCommand_hide");
    }
}

}  // namespace
}  // namespace linktest
