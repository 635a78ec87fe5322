// The guild against the development server: every guild call's arguments and reply, the refused
// account, the membership that changes between two calls, the journal, the applications and the
// logout; the guild card of the HUD, the recommended guilds, the list's pages, search and
// applying, the hub and the hall by role, each on the stage of the UI harness.

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "MenuLinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdEditGuildName.h"
#include "me/controller/command/constant/ConstCmdFoundGuild.h"
#include "me/controller/command/constant/ConstCmdHallGuild.h"
#include "me/controller/command/constant/ConstCmdListGuild.h"
#include "me/controller/command/constant/ConstCmdManaApplyGuild.h"
#include "me/controller/command/constant/ConstCmdMapGuild.h"
#include "me/controller/command/constant/ConstCmdNoteGuild.h"
#include "me/controller/command/constant/ConstCmdRankGuild.h"
#include "me/controller/command/constant/ConstCmdRmdGuild.h"
#include "me/controller/command/guild/CmdEditGuildName.h"
#include "me/controller/command/guild/CmdFoundGuild.h"
#include "me/controller/command/guild/CmdHallGuild.h"
#include "me/controller/command/guild/CmdListGuild.h"
#include "me/controller/command/guild/CmdManaApplyGuild.h"
#include "me/controller/command/guild/CmdMapGuild.h"
#include "me/controller/command/guild/CmdNoteGuild.h"
#include "me/controller/command/guild/CmdRankGuild.h"
#include "me/controller/command/guild/CmdRmdGuild.h"
#include "me/controller/command/userface/CmdPlayerOperateFace.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/vo/guild/GuildPageVo.h"
#include "me/model/vo/guild/HallGuildVo.h"
#include "me/model/vo/guild/InfoLogGuild.h"
#include "me/model/vo/guild/UserGuildModel.h"
#include "me/view/panel/guild/UIEditGuildName.h"
#include "me/view/panel/guild/UIFoundGuild.h"
#include "me/view/panel/guild/UIHallGuild.h"
#include "me/view/panel/guild/UIListGuild.h"
#include "me/view/panel/guild/UIManaApplyGuild.h"
#include "me/view/panel/guild/UIMapGuild.h"
#include "me/view/panel/guild/UINoteGuild.h"
#include "me/view/panel/guild/UIRankGuild.h"
#include "me/view/panel/guild/UIRmdGuild.h"
#include "osvan/core/components/Label.h"
#include "platform/display/TextField.h"
#include "platform/events/FocusEvent.h"
#include "platform/events/MouseEvent.h"

namespace linktest {
namespace {

using me::model::proxy::GuildProxy;
using me::view::panel::guild::UIEditGuildName;
using me::view::panel::guild::UIFoundGuild;
using me::view::panel::guild::UIHallGuild;
using me::view::panel::guild::UIListGuild;
using me::view::panel::guild::UIManaApplyGuild;
using me::view::panel::guild::UIMapGuild;
using me::view::panel::guild::UINoteGuild;
using me::view::panel::guild::UIRankGuild;
using me::view::panel::guild::UIRmdGuild;
using platform::events::MouseEvent;
namespace K = me::controller::command::constant;
namespace cg = me::controller::command::guild;

// Fixture of the guild tests. A notification or a proxy call sends numbered requests, a reply file
// picked by that number and by the account in openid answers, and the test then reads the proxy's
// caches or the panels. Proxies, panels and the facade are singletons that outlive a test, so what
// a test registers or caches has to be undone in TearDown or at the end of the test itself.
class GuildLinkTest : public MenuLinkHarness {
  protected:
    // The base comes first because user() and the fixture helpers used below belong to the
    // harness. CmdEditGuildName and PlayerOperateCommand are not registered here; the few tests
    // that need them register and remove them themselves.
    void SetUp() override {
        MenuLinkHarness::SetUp();
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<cg::CmdRmdGuild>(K::ConstCmdRmdGuild::CmdRmdGuild);
        f.registerCommand<cg::CmdListGuild>(K::ConstCmdListGuild::CmdListGuild);
        f.registerCommand<cg::CmdMapGuild>(K::ConstCmdMapGuild::CmdMapGuild);
        f.registerCommand<cg::CmdHallGuild>(K::ConstCmdHallGuild::CmdHallGuild);
        f.registerCommand<cg::CmdRankGuild>(K::ConstCmdRankGuild::CmdRankGuild);
        f.registerCommand<cg::CmdNoteGuild>(K::ConstCmdNoteGuild::CmdNoteGuild);
        f.registerCommand<cg::CmdFoundGuild>(K::ConstCmdFoundGuild::CmdFoundGuild);
        f.registerCommand<cg::CmdManaApplyGuild>(K::ConstCmdManaApplyGuild::CmdManaApplyGuild);
        // A plain number is the reply for whoever asks; a name such as 7323@guildless replies to
        // that account alone and wins over the plain one. The reply to 7318, the membership, is
        // added per account by as().
        shippedFixtures({"7303", "7304", "7309", "7321", "7314", "7301", "7302", "7313", "7317", "7320",
                         "7327", "7328", "7330", "7323@guildless"});
        // The accounts share 青龙会 (1001): its members and record as its chairman and vice see them.
        shippedFixtureAs("7319@guildchair", "7319");
        // The vice chairman's view of the guild becomes the plain reply to 7323, while guildless
        // keeps the reply of its own loaded above.
        shippedFixtureAs("7323@guildvice", "7323");
        // The member cap by guild level. The expectations on counts lean on it: a guild of level 1
        // shows "5/20", the hall's guild of level 2 shows "7/30", and a level without a row, such
        // as 9, shows the bare count.
        GuildProxy::getInstance().initGuildLevelInfo(platform::data::Json::parse(
            R"({"1": {"id": "1", "maxnum": "20"}, "2": {"id": "2", "maxnum": "30"}, "3": {"id": "3", "maxnum": "40"}})"));
        // A fixed clock, in seconds, so that dates and the board's cool-down come out the same on
        // each run. It lies a little over two days after 1767000000, the login time the hall test
        // expects as 2025/12/29.
        user().setTs(1767200000);
    }
    // Undoes SetUp in reverse: the screens go in the opposite order of their commands'
    // registration, then the caches, then the harness.
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        for (const auto& [name, hide] :
             {std::pair{K::ConstCmdManaApplyGuild::CmdManaApplyGuild,
                        K::ConstCmdManaApplyGuild::CmdManaApplyGuild_hide},
              std::pair{K::ConstCmdFoundGuild::CmdFoundGuild, K::ConstCmdFoundGuild::CmdFoundGuild_hide},
              std::pair{K::ConstCmdNoteGuild::CmdNoteGuild, K::ConstCmdNoteGuild::CmdNoteGuild_hide},
              std::pair{K::ConstCmdRankGuild::CmdRankGuild, K::ConstCmdRankGuild::CmdRankGuild_hide},
              std::pair{K::ConstCmdHallGuild::CmdHallGuild, K::ConstCmdHallGuild::CmdHallGuild_hide},
              std::pair{K::ConstCmdMapGuild::CmdMapGuild, K::ConstCmdMapGuild::CmdMapGuild_hide},
              std::pair{K::ConstCmdListGuild::CmdListGuild, K::ConstCmdListGuild::CmdListGuild_hide},
              std::pair{K::ConstCmdRmdGuild::CmdRmdGuild, K::ConstCmdRmdGuild::CmdRmdGuild_hide}}) {
            // The hide has to go out before the command is removed, because the command is what
            // receives it. The other way round, a panel left open by a failed test would still be
            // on show in the next one.
            f.sendNotification(name, Value::array(), hide);
            f.removeCommand(name);
        }
        // The logins, guild records and global parameters live in singletons. Without these resets
        // a price or a minimum level set by one test would still hold in the next.
        GuildProxy::getInstance().resetLoginState();
        me::model::proxy::GameProxy::getInstance().reset();
        MenuLinkHarness::TearDown();
    }
    // Logs in as the account: its own fixtures answer.
    void as(const std::string& account) {
        // Changes who is asking, not what is cached: the proxy keeps the former account's
        // membership until membership() fetches the new one. Some tests use that gap to play a
        // player whose cached guild is out of date.
        user().openid = Value(account);
        // The string built here lives until the end of the full statement, so the pointer is good
        // for the duration of the call and must not be kept beyond it.
        shippedFixtures({("7318@" + account).c_str()});
    }
    // Fetches the account's membership into the proxy's cache, which the guild screens consult for
    // the viewer's guild and role. Returns whether the reply arrived.
    bool membership() {
        // settle() takes the total of calls since the start of the test, not an increment. The
        // count is therefore read before the request goes out; read afterwards, it could already
        // include the request and the wait would be for one call too many.
        const std::size_t n = server->calls().size();
        GuildProxy::getInstance().getUserGuildInfo(Value("key"), Value("pf"), {});
        return settle(n + 1);
    }
    // Sends a notification and waits for the server calls it is expected to cause. Pass 0 for a
    // step that stays on the client: the target is then the total already reached, and the caller
    // compares server->calls().size() where it matters that nothing was sent.
    bool send(const char* name, const char* type, const Value& body = Value::array(), std::size_t calls = 1) {
        const std::size_t n = server->calls().size();
        me::ApplicationFacade::getInstance().sendNotification(name, body, type);
        return settle(n + calls);
    }
    // The same for commands whose body is a typed object, such as a GuildModel or a HallGuildVo,
    // handed over as a shared pointer instead of a Value.
    template <class T>
    bool sendTyped(const char* name, const char* type, std::shared_ptr<T> body, std::size_t calls = 1) {
        const std::size_t n = server->calls().size();
        me::ApplicationFacade::getInstance().sendNotification(name, body, type);
        return settle(n + calls);
    }
    // A null component fails the test here rather than crashing on the dispatch. ASSERT_TRUE
    // leaves this helper, not the calling test, so the lines after a click still run.
    static void click(const std::shared_ptr<osvan::core::components::Component>& c) {
        ASSERT_TRUE(c);
        c->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    }
    static std::string text(const std::shared_ptr<osvan::core::components::Box>& cell, const char* name) {
        auto l = std::dynamic_pointer_cast<osvan::core::components::Label>(cell->getChildByName(name));
        return l ? l->text() : "<none>";
    }
    // The hall of the account, shown with its seven members and every reply in.
    std::shared_ptr<UIHallGuild> openHall(const std::string& account, bool hub = false) {
        // The steps have a fixed order: the account, its membership, the hub if wanted, then the
        // hall. The hall's controls depend on the role in the membership, so opening it before
        // that reply would show another role's buttons.
        as(account);
        // Replies for the hall's actions, loaded up front. The @refused ones stay idle until a
        // test sets openid to "refused", which lets the hall open normally and only its later
        // actions fail.
        shippedFixtures({"7307", "7308", "7315", "7316", "7322", "7326", "7329", "7333", "7307@refused",
                         "7308@refused", "7308@guildchair", "7315@refused", "7316@refused", "7322@refused",
                         "7326@refused", "7329@refused", "7329@guildmember", "7333@refused"});
        EXPECT_TRUE(membership());
        advance(1000);
        // Puts the hub beneath the hall, for the tests in which leaving the guild has to close
        // both screens.
        if (hub) {
            EXPECT_TRUE(
                sendTyped("CmdMapGuild", "CmdMapGuild_show", GuildProxy::getInstance().userGuildInfo()));
            EXPECT_TRUE(UIMapGuild::getInstance()->isShown());
            advance(1000);
        }
        auto hall = UIHallGuild::getInstance();
        EXPECT_TRUE(send("CmdHallGuild", "CmdHallGuild_show"));
        // How many calls an opening makes depends on the role, since officers also fetch the
        // number of applications. The wait is therefore for the final state: seven rows, nothing
        // queued and nothing in flight. A reply still under way would otherwise disturb the call
        // counts of the test that follows.
        EXPECT_TRUE(run([&] {
            return hall->isShown() && hall->memberList->length() == 7 && queue().queueLength() == 0 &&
                   queue().connection().callsInFlight() == 0;
        }));
        uitest::frame();
        return hall;
    }
    // False both for a child that is hidden and for a name the row does not have. A negative
    // expectation therefore says nothing about the spelling of the name; pair it with a positive
    // one where that matters.
    static bool shown(const std::shared_ptr<osvan::core::components::Box>& cell, const char* name) {
        auto c = cell->getChildByName(name);
        return c && c->visible();
    }
};

// A table with one row per proxy call: a label, the call, its command number and the exact JSON of
// its arguments. Adding a call to the proxy means adding a row here. The declaration change takes
// no callback, so it is tested apart, below the table.
TEST_F(GuildLinkTest, EveryCallSendsItsArgumentsAndHandsOnTheReply) {
    auto& p = GuildProxy::getInstance();
    const Value k("key"), pf("pf");
    using Done = std::function<void(const Value&)>;
    // Adapts callbacks of differing signatures to the table's single form. It drops whatever the
    // proxy passes and reports the label instead, which shows that the callback ran. Calls that
    // hand on the raw reply take the table's callback directly.
    const auto echo = [](const char* name, const Done& done) {
        // The label and the callback are captured by value, because the reply arrives after echo()
        // has returned and a reference to its parameter would dangle by then.
        return [name, done](auto&&...) { done(Value::object({{"echo", name}})); };
    };
    // The arguments are compared as text, so their order and type count: approving "p1" must send
    // the JSON true and not "true" or 1, and SearchById must send its id as a string, unlike the
    // calls that take a numeric guild id.
    const CallCase cases[] = {
        {"list", [&](Done d) { p.getGuildList(2, echo("list", d)); }, 7301, "[2]"},
        {"apply", [&](Done d) { p.ApplyForGuild(1001, d); }, 7302, "[1001]"},
        {"approve", [&](Done d) { p.Approve(1001, "p1", true, pf, echo("approve", d)); }, 7303,
         R"([1001,"p1",true,"pf"])"},
        {"create", [&](Done d) { p.Create("名", "言", k, pf, d); }, 7304, R"(["名","言","key","pf"])"},
        {"fire", [&](Done d) { p.FireMember(1001, "m5", d); }, 7307, R"([1001,"m5"])"},
        {"dismiss", [&](Done d) { p.DissMiss(1001, k, pf, d); }, 7308, R"([1001,"key","pf"])"},
        {"note", [&](Done d) { p.LeaveMessage(1001, "你好", k, pf, echo("note", d)); }, 7309,
         R"([1001,"你好","key","pf"])"},
        {"donate", [&](Done d) { p.Donate(1001, 8047, d); }, 7310, "[1001,8047]"},
        {"lottery", [&](Done d) { p.Lottery(1001, d); }, 7311, "[1001]"},
        {"water", [&](Done d) { p.WaterTree(1001, d); }, 7312, "[1001]"},
        {"journal", [&](Done d) { p.GetJournal(1001, echo("journal", d)); }, 7313, "[1001]"},
        {"rank", [&](Done d) { p.GetRank(echo("rank", d)); }, 7314, "[]"},
        {"quit", [&](Done d) { p.Quit(1001, d); }, 7316, "[1001]"},
        {"applies", [&](Done d) { p.GetApplyList(1001, echo("applies", d)); }, 7317, "[1001]"},
        {"member", [&](Done d) { p.getUserGuildInfo(k, pf, echo("member", d)); }, 7318, R"(["key","pf"])"},
        {"members", [&](Done d) { p.GetMembers(1001, k, pf, echo("members", d)); }, 7319,
         R"([1001,"key","pf"])"},
        {"search", [&](Done d) { p.SearchById("1001", echo("search", d)); }, 7320, R"(["1001"])"},
        {"board", [&](Done d) { p.GetMessageBoard(1001, echo("board", d)); }, 7321, "[1001]"},
        {"transfer", [&](Done d) { p.TransferChair(1001, "guildvice", d); }, 7322, R"([1001,"guildvice"])"},
        {"info", [&](Done d) { p.GetGuildInfo(1001, echo("info", d)); }, 7323, "[1001]"},
        {"speedup", [&](Done d) { p.SpeedUpDonateCoolingdown("46001", 2, d); }, 7324, R"(["46001",2])"},
        {"gather", [&](Done d) { p.GatherTree(1001, d); }, 7325, "[1001]"},
        {"rename", [&](Done d) { p.ModifyName(1001, "新名", k, pf, d); }, 7326,
         R"([1001,"新名","key","pf"])"},
        {"rmdList", [&](Done d) { p.GetRecommendationData(echo("rmdList", d)); }, 7327, "[]"},
        {"recommend", [&](Done d) { p.Recommend(1001, echo("recommend", d)); }, 7328, "[1001]"},
        {"quickOn", [&](Done d) { p.EnableQuickIn(1001, 1, d); }, 7329, "[1001,1]"},
        {"quickIn", [&](Done d) { p.QuickIn(1001, d); }, 7330, "[1001]"},
        {"pool", [&](Done d) { p.LottertyMain(1001, d); }, 7331, "[1001]"},
        {"refresh", [&](Done d) { p.LottertyRefreshRewardItems(1001, d); }, 7332, "[1001]"},
        {"vice", [&](Done d) { p.SetGuildViceChairMan(1001, "m5", d); }, 7333, R"([1001,"m5"])"},
    };
    expectEachCall(cases);

    // The declaration change answers the hall in both cases.
    std::vector<Value> backs;
    // Stands in for the hall's command and collects the bodies of the answer to a declaration
    // change. It holds a plain pointer to backs, which is declared before it and outlives it, as
    // the mediator is removed before the test ends.
    struct Spy : platform::mvc::Mediator {
        std::vector<Value>* out;
        explicit Spy(std::vector<Value>* o) : platform::mvc::Mediator("GuildDeclareSpy"), out(o) {}
        std::vector<std::string> listNotificationInterests() const override { return {"CmdHallGuild"}; }
        void handleNotification(const platform::mvc::Notification& n) override {
            if (n.getType() == "CmdHallGuild_back_edit") out->push_back(n.getBody());
        }
    };
    auto& f = me::ApplicationFacade::getInstance();
    // The real command listens to the same notification name. With it removed, the answer reaches
    // the spy alone and no hall has to be open.
    f.removeCommand(K::ConstCmdHallGuild::CmdHallGuild);
    f.registerMediator(std::make_shared<Spy>(&backs));
    fixture("7315", R"({"err": 0, "result": {}})");
    std::size_t n = server->calls().size();
    p.ModifyDeclare(1001, "宣言", k, pf);
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(7315)["paras"]), R"([1001,"宣言","key","pf"])");
    // Error 215 is the refusal of a word. Unlike other errors it is handed back to the hall, so
    // that the editor can react to it.
    fixture("7315", R"({"err": 215, "msg": "坏词", "result": null})");
    p.ModifyDeclare(1001, "坏词", k, pf);
    ASSERT_TRUE(settle(++n));
    f.removeMediator("GuildDeclareSpy");
    // Restored before the first assertion that could end the test, since TearDown sends its hide
    // to this command and then removes it.
    f.registerCommand<cg::CmdHallGuild>(K::ConstCmdHallGuild::CmdHallGuild);
    ASSERT_EQ(backs.size(), 2u);
    // The body starts with a flag: false when the declaration was taken, true when a word in it
    // was refused, in which case a text follows.
    EXPECT_EQ(platform::data::Json::stringify(backs[0]), "[false]");
    EXPECT_EQ(platform::data::Json::stringify(backs[1]), R"([true,"坏词"])");
}

// Loads a good membership, turns the replies into refusals, and checks three things: no callback
// runs, no cache is replaced or filled, and the two screens that open on a reply stay shut.
TEST_F(GuildLinkTest, ARefusedCallChangesNoCacheAndOpensNoScreen) {
    as("guildchair");
    ASSERT_TRUE(membership());
    auto& p = GuildProxy::getInstance();
    const auto before = p.userGuildInfo();
    ASSERT_TRUE(before && before->haveGuild());
    // Stores the refusals under the plain numbers, so that the account guildchair receives them
    // without a change of openid.
    for (const char* code :
         {"7301", "7313", "7317", "7318", "7319", "7320", "7323", "7327", "7328", "7330", "7302"})
        shippedFixtureAs(std::string(code) + "@refused", code);
    // An account's own reply wins over the plain one. While this file exists, guildchair would go
    // on receiving its good membership and the refused 7318 would never be used.
    std::filesystem::remove(root / "fixtures" / "7318@guildchair.json");
    bool called = false;
    // Takes arguments of any type and number, so one marker serves the eight calls with their
    // different callbacks.
    const auto mark = [&](auto&&...) { called = true; };
    std::size_t n = server->calls().size();
    p.getUserGuildInfo(Value(), Value(), mark);
    p.GetGuildInfo(1001, mark);
    p.GetMembers(1001, Value(), Value(), mark);
    p.GetApplyList(1001, mark);
    p.GetRecommendationData(mark);
    p.getGuildList(1, mark);
    p.SearchById("1001", mark);
    p.GetJournal(1001, mark);
    // One round for each of the eight requests above. The popups are closed in between so that the
    // message of one refusal does not cover the next round, and the clock moves on so that the
    // next queued request can follow.
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(settle(++n));
        closePopups();
        advance(1000);
    }
    EXPECT_FALSE(called);
    // Compares the pointer and not the contents: the cached object must still be the very one
    // fetched before the refusals.
    EXPECT_EQ(p.userGuildInfo(), before);
    // These four were not loaded before the refusals, so a null here shows that a refusal does not
    // leave an empty record behind that other code would take for loaded data.
    EXPECT_FALSE(p.guildinfo());
    EXPECT_FALSE(p.members());
    EXPECT_FALSE(p.applylist());
    EXPECT_FALSE(p.rmdGuildArr());
    // The screens stay closed.
    EXPECT_TRUE(send("CmdRmdGuild", "CmdRmdGuild_show"));
    closePopups();
    EXPECT_FALSE(UIRmdGuild::getInstance()->isShown());
    advance(1000);
    EXPECT_TRUE(send("CmdListGuild", "CmdListGuild_show"));
    closePopups();
    EXPECT_FALSE(UIListGuild::getInstance()->isShown());
}

// The account guildleft gets two different replies to the same question: a member at first, no
// guild at the second asking. This stands for a player who is removed between two calls.
TEST_F(GuildLinkTest, TheMembershipAnswersInTurnAndALogoutEmptiesTheCaches) {
    as("guildleft");
    ASSERT_TRUE(membership());
    auto& p = GuildProxy::getInstance();
    EXPECT_TRUE(p.userGuildInfo()->haveGuild());
    ASSERT_TRUE(membership());
    EXPECT_FALSE(p.userGuildInfo()->haveGuild());

    std::size_t n = server->calls().size();
    // An empty callback is allowed. The proxy fills its cache from the reply all the same, which
    // is what the checks below rely on.
    p.GetGuildInfo(1001, {});
    p.GetMembers(1001, Value(), Value(), {});
    p.GetApplyList(1001, {});
    p.GetRecommendationData({});
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(settle(++n));
        advance(1000);
    }
    ASSERT_TRUE(p.guildinfo() && p.members() && p.applylist() && p.rmdGuildArr());
    // Three applications, one dealt with: two stay, in reply order.
    ASSERT_EQ(p.applylist()->size(), 2u);
    EXPECT_EQ((*p.applylist())[0]->oid, "p1");
    EXPECT_EQ((*p.applylist())[1]->oid, "p3");
    // The reset is called on the user's proxy and not on the guild's, to prove that a logout
    // reaches the guild caches. Otherwise the next account to log in would see the former player's
    // guild.
    me::model::proxy::UserProxy::getInstance().resetLoginState();
    EXPECT_FALSE(p.userGuildInfo());
    EXPECT_FALSE(p.guildinfo());
    EXPECT_FALSE(p.members());
    EXPECT_FALSE(p.applylist());
    EXPECT_FALSE(p.rmdGuildArr());
    // Zero means that no cool-down runs, so the next account may post on the board at once.
    EXPECT_EQ(p.noteTimer(), 0);
}

// The proxy's own edits of its cached guild and member list, made after a reply without fetching
// again. They send nothing; the two calls in this test only load the data to edit.
TEST_F(GuildLinkTest, LocalChangesOfTheGuildAndItsMembers) {
    auto& p = GuildProxy::getInstance();
    // No member list fetched yet: adding a member does nothing.
    p.addMember(std::make_shared<me::model::vo::guild::UserGuildModel>());
    EXPECT_FALSE(p.members());
    std::size_t n = server->calls().size();
    p.GetGuildInfo(1001, {});
    p.GetMembers(1001, Value(), Value(), {});
    ASSERT_TRUE(settle(n + 1));
    advance(1000);
    ASSERT_TRUE(settle(n + 2));
    ASSERT_EQ(p.guildinfo()->viceChairmen(), (std::vector<std::string>{"guildvice", "guildvice2"}));
    // A reference into the proxy's own list, so it follows the additions and removals below. Row 1
    // is still guildvice after "m5" is fired, because that row lies behind it.
    const auto& members = *p.members();
    ASSERT_EQ(members.size(), 7u);
    // A third vice is refused while two hold the office; a vice is withdrawn.
    p.editViceChairman(*members[3]);
    EXPECT_EQ(p.guildinfo()->viceChairmen().size(), 2u);
    p.editViceChairman(*members[1]);
    EXPECT_EQ(p.guildinfo()->viceChairmen(), (std::vector<std::string>{"guildvice2"}));
    p.editViceChairman(*members[3]);
    EXPECT_EQ(p.guildinfo()->viceChairmen(), (std::vector<std::string>{"guildvice2", "guildmember"}));
    p.addMember(std::make_shared<me::model::vo::guild::UserGuildModel>());
    EXPECT_EQ(p.members()->size(), 8u);
    p.fireMemberData("m5");
    EXPECT_EQ(p.members()->size(), 7u);
    // The cached guild holds the chairman's id and name side by side, so a transfer has to change
    // both or the screens would show the new id with the old name.
    p.reassignChairman(*members[1]);
    EXPECT_EQ(p.guildinfo()->chairman_id, "guildvice");
    EXPECT_EQ(p.guildinfo()->chairman_name, "青锋");
}

// The HUD's card decides by a fresh membership: without a guild it leads to the recommended
// guilds, with one to the hub.
TEST_F(GuildLinkTest, TheGuildCardOpensTheRecommendedGuildsOrTheHub) {
    // The card works only with the guilds switched on and the player at the minimum level; 20
    // against 15 passes both.
    me::model::proxy::GameProxy::getInstance().initGlobalParas(platform::data::Json::parse(
        R"({"Guild_IsOpen": "1", "Guild_Join_LeastLevel": "15", "Guild_Recommendation_JoinGift_Id": "9005"})"));
    user().level = 20;
    auto& f = me::ApplicationFacade::getInstance();
    f.registerCommand<me::controller::command::userface::CmdPlayerOperateFace>("PlayerOperateCommand");
    as("guildless");
    // Two calls are expected: the membership, which is asked afresh at each tap, and then the data
    // of the screen it selects. No membership() is needed before it for that reason.
    ASSERT_TRUE(send("PlayerOperateCommand", "CmdPlayerOperateFace_guild", Value::array(), 2));
    ASSERT_TRUE(run([] { return UIRmdGuild::getInstance()->isShown(); }));
    EXPECT_EQ(lastCallOf(7318)["cmd"].toInt(), 7318);
    auto rmd = UIRmdGuild::getInstance();
    ASSERT_EQ(rmd->guilds().size(), 4u);
    // guildless has applied to 1003, the third row.
    EXPECT_TRUE(rmd->guilds()[2]->isApplying);
    EXPECT_FALSE(rmd->useHeroBox->visible());
    EXPECT_TRUE(rmd->foundBtn->visible());
    // The first screen is closed before the account changes, so that the hub's appearance below is
    // the result of the second tap.
    send("CmdRmdGuild", "CmdRmdGuild_hide", Value::array(), 0);

    as("guildchair");
    ASSERT_TRUE(send("PlayerOperateCommand", "CmdPlayerOperateFace_guild", Value::array(), 2));
    ASSERT_TRUE(run([] { return UIMapGuild::getInstance()->isShown(); }));
    // TearDown does not know this command, so the test that registers it must also remove it.
    f.removeCommand("PlayerOperateCommand");
}

// Follows one opened list through paging, a failed page, the way back and three applications. The
// steps build on each other: n stays the count from before the first tap, and the waits go from n
// + 1 up to n + 5.
TEST_F(GuildLinkTest, TheListPagesOnlyWhenAPageArrivesAndMarksTheGuildAppliedTo) {
    as("guildless");
    ASSERT_TRUE(membership());
    ASSERT_TRUE(send("CmdListGuild", "CmdListGuild_show"));
    auto panel = UIListGuild::getInstance();
    ASSERT_TRUE(panel->isShown());
    EXPECT_EQ(panel->pageTf->text(), "1/3");
    EXPECT_FALSE(panel->lBtn->visible());
    EXPECT_TRUE(panel->rBtn->visible());
    EXPECT_TRUE(panel->returnBtn->disabled());
    auto row = panel->guildList->getCell(0);
    ASSERT_TRUE(row);
    EXPECT_EQ(text(row, "guildIDTf"), "1001");
    EXPECT_EQ(text(row, "levelTf"), "1级");
    // Five members of twenty: the cap is taken from the level table of SetUp, where level 1 holds
    // 20.
    EXPECT_EQ(text(row, "memberNumTf"), "5/20");
    EXPECT_TRUE(shown(row, "rmdMc"));
    // 1002 is open to quick join, 1003 applied to already, 1004 neither.
    EXPECT_TRUE(shown(panel->guildList->getCell(1), "quickJoinBtn"));
    EXPECT_FALSE(shown(panel->guildList->getCell(1), "applyBtn"));
    EXPECT_TRUE(shown(panel->guildList->getCell(2), "haveAppliedTf"));
    EXPECT_FALSE(shown(panel->guildList->getCell(2), "applyBtn"));
    EXPECT_TRUE(shown(panel->guildList->getCell(3), "applyBtn"));

    // Two quick taps ask for page 2 twice; the page moves when it arrives.
    std::size_t n = server->calls().size();
    // The page asked for is the page on show plus one. As the first reply has not arrived, the
    // second tap computes 2 again; counting the taps instead would have skipped to page 3.
    click(panel->rBtn);
    click(panel->rBtn);
    EXPECT_EQ(panel->page(), 1);
    ASSERT_TRUE(settle(n + 1));
    advance(1000);
    ASSERT_TRUE(settle(n + 2));
    EXPECT_EQ(lastCallOf(7301)["paras"][0].toInt(), 2);
    EXPECT_EQ(panel->pageTf->text(), "2/3");
    EXPECT_FALSE(panel->returnBtn->disabled());
    // A refused page keeps the page on show.
    fixture("7301", R"({"err": 503, "result": null})");
    click(panel->rBtn);
    ASSERT_TRUE(settle(n + 3));
    closePopups();
    EXPECT_EQ(panel->pageTf->text(), "2/3");
    shippedFixtures({"7301"});
    advance(1000);
    click(panel->rBtn);
    ASSERT_TRUE(settle(n + 4));
    EXPECT_EQ(panel->pageTf->text(), "3/3");
    EXPECT_FALSE(panel->rBtn->visible());
    // The last page is a partial one, with three rows where a full page has ten.
    EXPECT_EQ(panel->guildList->length(), 3);

    // Back to page one, then an application to 1004 marks its row.
    advance(1000);
    click(panel->returnBtn);
    ASSERT_TRUE(settle(n + 5));
    EXPECT_EQ(panel->pageTf->text(), "1/3");
    EXPECT_TRUE(panel->returnBtn->disabled());
    advance(1000);
    // Rows count from zero, so 3 is the fourth guild, 1004, the one whose row offers the plain
    // application button.
    auto guild = panel->guildAt(3);
    ASSERT_TRUE(sendTyped("CmdListGuild", "CmdListGuild_apply", guild));
    EXPECT_EQ(lastCallOf(7302)["paras"][0].toInt(), 1004);
    EXPECT_TRUE(shown(panel->guildList->getCell(3), "haveAppliedTf"));
    EXPECT_FALSE(shown(panel->guildList->getCell(3), "applyBtn"));
    // The application is entered in the cached membership as well as in the row, so other screens
    // and later checks know of it without asking again.
    EXPECT_TRUE(GuildProxy::getInstance().userGuildInfo()->hasApplied(1004));
    // Applying twice keeps the id once.
    advance(1000);
    ASSERT_TRUE(sendTyped("CmdListGuild", "CmdListGuild_apply", guild));
    // Two ids: 1003, which the account had applied to from the start, and 1004. A second entry for
    // 1004 would count 3 here and use up a place under the cap on applications.
    EXPECT_EQ(GuildProxy::getInstance().userGuildInfo()->appliedCount(), 2u);
    // A full application queue has its own toast.
    advance(1000);
    ASSERT_TRUE(sendTyped("CmdListGuild", "CmdListGuild_apply", panel->guildAt(4)));
    EXPECT_TRUE(toast().isShown());
    EXPECT_FALSE(shown(panel->guildList->getCell(4), "haveAppliedTf"));
}

// Checks made on the client from the cached membership alone. The cache is edited directly, so no
// special reply is needed.
TEST_F(GuildLinkTest, ApplyingAndJoiningAreRefusedWithoutACallAtTheCapOrInAGuild) {
    as("guildless");
    ASSERT_TRUE(membership());
    auto& info = *GuildProxy::getInstance().userGuildInfo();
    // Five open applications reach the cap. The ids are arbitrary; their number decides, and 1004
    // is not among them, so the refusal is not that of a repeated application.
    info.appliedguildlist = platform::data::Json::parse("[1,2,3,4,5]");
    auto guild = std::make_shared<me::model::vo::guild::GuildModel>();
    guild->guildId = 1004;
    for (const char* type : {"CmdListGuild_apply", "CmdListGuild_quickJoinGuild"}) {
        const std::size_t n = server->calls().size();
        // Sent directly instead of through send(), because the count has to be unchanged at once
        // and there is nothing to wait for.
        me::ApplicationFacade::getInstance().sendNotification("CmdListGuild", guild, type);
        EXPECT_EQ(server->calls().size(), n) << type;
        EXPECT_TRUE(toast().isShown()) << type;
        closePopups();
    }
    // The second ground for a refusal, membership in a guild, tried through the recommended
    // guilds' own command. The loop closed its popups, so the toast seen here belongs to this
    // step.
    info.guildId = 1001;
    me::ApplicationFacade::getInstance().sendNotification("CmdRmdGuild", guild, "CmdRmdGuild_apply");
    EXPECT_TRUE(toast().isShown());
}

// A hit replaces the list by a single page with one row. A miss, whether the guild is unknown or
// the server answers with an error, leaves the ten rows of page 1 and shows a toast. The input is
// emptied in these cases alike.
TEST_F(GuildLinkTest, SearchShowsTheGuildFoundOrEmptiesTheInput) {
    as("guildless");
    ASSERT_TRUE(membership());
    ASSERT_TRUE(send("CmdListGuild", "CmdListGuild_show"));
    auto panel = UIListGuild::getInstance();
    const struct {
        const char* text;
        const char* page;
        int rows;
        bool toastShown;
    } cases[] = {{"1001", "1/1", 1, false}, {"9999", "1/3", 10, true}, {"404", "1/3", 10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        advance(1000);
        panel->searchInput->setText(c.text);
        const std::size_t n = server->calls().size();
        click(panel->searchBtn);
        ASSERT_TRUE(settle(n + 1));
        EXPECT_EQ(platform::data::Json::stringify(lastCallOf(7320)["paras"]),
                  std::string("[\"") + c.text + "\"]");
        EXPECT_EQ(panel->pageTf->text(), c.page);
        EXPECT_EQ(panel->guildList->length(), c.rows);
        EXPECT_EQ(toast().isShown(), c.toastShown);
        EXPECT_EQ(panel->searchInput->text(), "");
        closePopups();
        // After a hit the return button is enabled although the pager reads "1/1", since it leads
        // back to the full list. Pressing it costs one more call and gives the next case the page
        // "1/3" with ten rows that it expects.
        if (c.rows == 1) {
            EXPECT_FALSE(panel->returnBtn->disabled());
            click(panel->returnBtn);
            ASSERT_TRUE(settle(n + 2));
        }
    }
    // An empty search never reaches the server.
    const std::size_t n = server->calls().size();
    panel->searchInput->setText("");
    click(panel->searchBtn);
    EXPECT_EQ(server->calls().size(), n);
    EXPECT_TRUE(toast().isShown());
}

// A member sees the same screen with another purpose: the box for recommending the own guild takes
// the place of the founding button, and the rows offer neither applying nor quick join.
TEST_F(GuildLinkTest, TheRecommendedGuildsForAMemberAndTheRecommendation) {
    as("guildchair");
    ASSERT_TRUE(membership());
    ASSERT_TRUE(send("CmdRmdGuild", "CmdRmdGuild_show"));
    auto panel = UIRmdGuild::getInstance();
    ASSERT_TRUE(panel->isShown());
    EXPECT_TRUE(panel->useHeroBox->visible());
    EXPECT_FALSE(panel->foundBtn->visible());
    EXPECT_EQ(panel->numTXT->text(), "X0");
    auto row = panel->rmdGuildList->getCell(0);
    // This list shows the bare level, where the guild list adds a suffix and shows "1级".
    EXPECT_EQ(text(row, "levelTf"), "1");
    EXPECT_FALSE(shown(row, "applyBtn"));
    EXPECT_FALSE(shown(row, "quickJoinBtn"));
    // Without a stone the question leads to the shop.
    send("CmdRmdGuild", "CmdRmdGuild_guildRmd", Value::array(), 0);
    EXPECT_TRUE(query().isShown());
    closePopups();
    // The recommendation replaces the list the re-recommend question reads.
    auto& p = GuildProxy::getInstance();
    // The question is answered from the cached recommendations. Before the call 1002 is among
    // them; the reply brings a new list with 1001 and without 1002, so both answers turn round.
    EXPECT_TRUE(p.checkIsRmdGuildByGuildId(1002));
    const std::size_t n = server->calls().size();
    p.Recommend(1001, {});
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(lastCallOf(7328)["paras"][0].toInt(), 1001);
    EXPECT_FALSE(p.checkIsRmdGuildByGuildId(1002));
    EXPECT_TRUE(p.checkIsRmdGuildByGuildId(1001));
}

TEST_F(GuildLinkTest, TheHubShowsTheStrongestWarGodsAndFollowsTheCounters) {
    as("guildchair");
    ASSERT_TRUE(membership());
    // Large sums are shown in units of ten thousand with the fraction left out: 1234567 is
    // 123.4567 of them and reads "123万". The later 999999 is still written in full, so the short
    // form begins above that value.
    user().setGold(1234567);
    ASSERT_TRUE(sendTyped("CmdMapGuild", "CmdMapGuild_show", GuildProxy::getInstance().userGuildInfo()));
    auto hub = UIMapGuild::getInstance();
    ASSERT_TRUE(hub->isShown());
    EXPECT_EQ(hub->fristTXT->text(), "龙傲天");
    EXPECT_EQ(hub->secondTXT->text(), "青锋");
    EXPECT_EQ(hub->thridTXT->text(), "铁臂");
    EXPECT_EQ(hub->goldTf->text(), "123万");
    // The player record changes (the init command re-sends its change under this name).
    user().setGold(999999);
    // The hub redraws on this notification. setGold() changes the record, and the label is
    // expected to follow once the notification has gone out.
    me::ApplicationFacade::getInstance().sendNotification("AppInitCommand_user_change");
    EXPECT_EQ(hub->goldTf->text(), "999999");
    // Battle switched off: a toast and no call.
    const std::size_t n = server->calls().size();
    sendTyped("CmdMapGuild", "CmdMapGuild_fight", hub->guild(), 0);
    EXPECT_EQ(server->calls().size(), n);
    EXPECT_TRUE(toast().isShown());
    closePopups();
    // Left the guild meanwhile: donation is refused after the re-check.
    as("guildless");
    ASSERT_TRUE(sendTyped("CmdMapGuild", "CmdMapGuild_donate", hub->guild()));
    EXPECT_TRUE(toast().isShown());
}

// One row per role. The chairman cannot quit but may transfer, dismiss and appoint; a vice
// chairman may fire and approve; a plain member can only quit. The login dates are for the
// chairman alone, and the others read dashes.
TEST_F(GuildLinkTest, TheHallShowsTheControlsOfTheViewersRole) {
    struct Case {
        const char* account;
        bool quit, reassign, fire, approve, dismiss, vice, badge;
        bool dates;
    } cases[] = {{"guildchair", false, true, true, true, true, true, true, true},
                 {"guildvice", true, false, true, true, false, false, true, false},
                 {"guildmember", true, false, false, false, false, false, false, false}};
    auto hall = UIHallGuild::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        as(c.account);
        ASSERT_TRUE(membership());
        // The membership has to be renewed for each account, because the role is judged from it
        // and the previous account's is still cached.
        advance(1000);
        // The guild, then the pending count (officers only), then the members.
        ASSERT_TRUE(send("CmdHallGuild", "CmdHallGuild_show", Value::array(), 1));
        ASSERT_TRUE(run([&] {
            return hall->isShown() && hall->memberList->length() == 7 && queue().queueLength() == 0 &&
                   queue().connection().callsInFlight() == 0;
        }));
        uitest::frame();
        EXPECT_EQ(hall->quitBtn->visible(), c.quit);
        EXPECT_EQ(hall->reassignBtn->visible(), c.reassign);
        EXPECT_EQ(hall->fireBtn->visible(), c.fire);
        EXPECT_EQ(hall->approveBtn->visible(), c.approve);
        EXPECT_EQ(hall->dismissBtn->visible(), c.dismiss);
        EXPECT_EQ(hall->viceSettingBtn->visible(), c.vice);
        EXPECT_EQ(hall->applyCntMc->visible(), c.badge);
        if (c.badge) {
            // Two of the three applications in the reply are still open; the badge counts those
            // and leaves out the one already dealt with.
            EXPECT_EQ(hall->applyCntTf->text(), "2");
        }
        // The edit button of the declaration goes with the chairman's office, so the column of the
        // transfer button serves for it too.
        EXPECT_EQ(hall->aimEditBtn->visible(), c.reassign);
        // Seven rows over the cap of 30 for a guild of level 2.
        EXPECT_EQ(hall->guildMemberCntTf->text(), "7/30");
        auto chair = hall->memberList->getCell(0);
        EXPECT_TRUE(shown(chair, "chairmanIcon"));
        EXPECT_TRUE(shown(hall->memberList->getCell(1), "viceIcon"));
        EXPECT_EQ(text(hall->memberList->getCell(5), "nameTf"), "无名氏");
        // 1767000000 is 2025/12/29 09:20 in the server's zone.
        EXPECT_EQ(text(chair, "lastLoginDateTf"), c.dates ? "2025/12/29" : "----");
        // The hall is one shared panel. It is closed at the end of each round so that the next
        // role gets a full opening instead of the controls left from the last one.
        send("CmdHallGuild", "CmdHallGuild_hide", Value::array(), 0);
        EXPECT_FALSE(hall->isShown());
    }
}

// Numbers of the member list and the journal that are no whole numbers show as the game's
// conversion reads them (not a number: 0), never as a wrapped 64-bit extreme.
TEST_F(GuildLinkTest, TheHallShowsUnreadableNumbersAsZero) {
    // Converting a double outside the integer's range is undefined in C++, so the display has to
    // sort such values out first. The table covers both sides: not a number, the infinities and
    // 1e300 become 0; -5.7 loses its fraction towards zero and reads -5; 1e18 still fits in 64
    // bits and must appear in full.
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const struct {
        double v;
        const char* shown;
    } cases[] = {
        {std::nan(""), "0"},           {kInf, "0"}, {-kInf, "0"}, {1e300, "0"}, {-1e300, "0"}, {-5.7, "-5"},
        {1e18, "1000000000000000000"},
    };
    auto hall = openHall("guildchair");
    const auto* members = GuildProxy::getInstance().members();
    ASSERT_TRUE(members && !members->empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        // A copy of a real member, so that the odd values do not reach the proxy's cached list
        // while the other fields stay plausible.
        auto m = std::make_shared<me::model::vo::guild::UserGuildModel>(*members->front());
        m->contribute_today = c.v;
        m->contribute_total = c.v;
        m->ts = c.v;
        auto entry = std::make_shared<me::model::vo::guild::InfoLogGuild>();
        entry->ts = c.v;
        entry->type = 1;
        entry->datas = Value::array({Value(c.v), Value(c.v)});
        // Fills the list directly, without the server, since JSON has no way to write an infinity
        // or a value that is not a number.
        hall->fillMemberContent(UIHallGuild::Members{m});
        uitest::frame();
        const auto cell = hall->memberList->getCell(0);
        ASSERT_TRUE(cell);
        EXPECT_EQ(text(cell, "todayContributeTf"), c.shown);
        EXPECT_EQ(text(cell, "sumContributeTf"), c.shown);
        // Only that some date text is there is checked: which date belongs to such a time is left
        // open, but the row must be drawn without an empty field.
        EXPECT_FALSE(text(cell, "lastLoginDateTf").empty());
        hall->fillLogContent(UIHallGuild::Journal{entry});
        uitest::frame();
        ASSERT_TRUE(hall->logList->getCell(0));
        EXPECT_FALSE(text(hall->logList->getCell(0), "dateTf").empty());
    }
}

// The journal is fetched on the first visit to its tab and kept while the hall stays open; closing
// the hall drops it. The test counts the calls with number 7313 to tell a fetch from a mere change
// of tab.
TEST_F(GuildLinkTest, TheJournalIsAskedForOncePerOpening) {
    as("guildchair");
    ASSERT_TRUE(membership());
    auto hall = UIHallGuild::getInstance();
    ASSERT_TRUE(send("CmdHallGuild", "CmdHallGuild_show"));
    ASSERT_TRUE(run([&] { return hall->memberList->length() == 7 && queue().queueLength() == 0; }));
    const auto journalCalls = [&] {
        // Counts over the whole recorded history, so the number keeps growing across both
        // openings: 1 after the first, 2 after the second.
        std::size_t k = 0;
        for (const auto& c : server->calls())
            k += c["cmd"].toInt() == 7313;
        return k;
    };
    advance(1000);
    // Choosing the tab is what sends the request; opening the hall alone has not asked for the
    // journal.
    hall->tabBtn->setSelectedIndex(1);
    ASSERT_TRUE(run([&] { return hall->logList->length() == 11; }));
    uitest::frame();
    EXPECT_TRUE(hall->logContentMc->visible());
    auto first = hall->logList->getCell(0);
    // Newest first: the unknown kind has no text.
    EXPECT_EQ(text(first, "contentTf"), "");
    EXPECT_EQ(text(hall->logList->getCell(1), "contentTf"), "过客退出公会");
    EXPECT_EQ(text(hall->logList->getCell(2), "contentTf"), "旧会长将会长转让给龙傲天");
    EXPECT_EQ(text(hall->logList->getCell(2), "dateTf"), "2025/12/26");
    // Leaving the tab and returning to it finds the entries already there, so the count stays at
    // 1.
    hall->tabBtn->setSelectedIndex(0);
    hall->tabBtn->setSelectedIndex(1);
    EXPECT_EQ(journalCalls(), 1u);
    // The chairman taps a vice: the remove picture; the own row disables the vice button.
    hall->tabBtn->setSelectedIndex(0);
    // The same button appoints and withdraws, and its picture follows the selected row: row 1
    // holds the office, row 3 does not, and row 0 is the viewer.
    hall->selectMember(1);
    EXPECT_TRUE(hall->removeViceImg->visible());
    hall->selectMember(3);
    EXPECT_TRUE(hall->addViceImg->visible());
    hall->selectMember(0);
    EXPECT_TRUE(hall->viceSettingBtn->disabled());
    // An index beyond the seven rows clears the selection instead of keeping the last one. The
    // tests of the hall's actions use this to act with nobody selected.
    hall->selectMember(30);
    EXPECT_FALSE(hall->selected());
    // Closed and opened again: asked again.
    send("CmdHallGuild", "CmdHallGuild_hide", Value::array(), 0);
    advance(1000);
    ASSERT_TRUE(send("CmdHallGuild", "CmdHallGuild_show"));
    ASSERT_TRUE(run([&] { return hall->memberList->length() == 7 && queue().queueLength() == 0; }));
    advance(1000);
    hall->tabBtn->setSelectedIndex(1);
    // Waits for the reply as well as for the count, so that no answer is still on its way when
    // TearDown clears the screens and caches.
    ASSERT_TRUE(run([&] { return journalCalls() == 2u && queue().connection().callsInFlight() == 0; }));
}

// The ranking opens from the guild list and lies above it, so both are on show. The position comes
// from the order of the reply: the first row reads 1 and the fourth reads 4.
TEST_F(GuildLinkTest, TheRankingShowsTheGuildsInTheServersOrder) {
    as("guildless");
    ASSERT_TRUE(membership());
    ASSERT_TRUE(send("CmdListGuild", "CmdListGuild_show"));
    auto panel = UIRankGuild::getInstance();
    advance(1000);
    // The list's rank button opens the ranking above the list.
    ASSERT_TRUE(send("CmdListGuild", "CmdListGuild_rank"));
    ASSERT_TRUE(panel->isShown());
    EXPECT_TRUE(UIListGuild::getInstance()->isShown());
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(7314)["paras"]), "[]");
    ASSERT_EQ(panel->rows().size(), 10u);
    uitest::frame();
    const auto first = panel->guildList->getCell(0);
    EXPECT_EQ(text(first, "rankNumTf"), "1");
    EXPECT_EQ(text(first, "guildIDTf"), std::to_string(panel->rows()[0]->guildId));
    // The fourth guild's level 9 has no row: the member count alone.
    EXPECT_EQ(text(panel->guildList->getCell(3), "levelTf"), "9级");
    // Level 9 is not in the table of SetUp, so no cap can be shown; the label holds the count
    // without a slash.
    EXPECT_EQ(text(panel->guildList->getCell(3), "memberNumTf"),
              std::to_string(panel->rows()[3]->membercount));
    EXPECT_EQ(text(panel->guildList->getCell(3), "rankNumTf"), "4");
    panel->closeBtn->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    EXPECT_FALSE(panel->isShown());
    // A refused ranking opens nothing.
    fixture("7314", R"({"err": 503, "result": null})");
    advance(1000);
    ASSERT_TRUE(send("CmdRankGuild", "CmdRankGuild_show"));
    closePopups();
    EXPECT_FALSE(panel->isShown());
}

// A board's life in order: opening, local checks, a word refused by the server, a post that is
// taken, the cool-down, a second post and closing. n is kept as the running total, so a step that
// must send nothing is checked by an unchanged count.
TEST_F(GuildLinkTest, TheBoardRefusesOnThePanelWaitsForTheCoolDownAndShowsTheNewBoard) {
    as("guildchair");
    ASSERT_TRUE(membership());
    std::size_t n = server->calls().size();
    // The notification that opens the board carries no guild. The id 1001 in its request has to
    // come from what the proxy has cached, which is why the membership and the guild are loaded
    // first.
    GuildProxy::getInstance().GetGuildInfo(1001, {});
    ASSERT_TRUE(settle(++n));
    auto board = UINoteGuild::getInstance();
    me::ApplicationFacade::getInstance().sendNotification("CmdNoteGuild", Value::array(),
                                                          "CmdNoteGuild_show");
    ASSERT_TRUE(pumpQueued([&] { return board->isShown(); }));
    ++n;
    EXPECT_EQ(lastCallOf(7321)["paras"][0].toInt(), 1001);
    // Oldest first from the server, newest first on the board.
    ASSERT_EQ(board->notes().size(), 3u);
    EXPECT_EQ(board->notes()[0]->name, "龙傲天");
    EXPECT_EQ(board->noteInput->text(), UINoteGuild::kHint);
    uitest::frame();
    EXPECT_EQ(text(board->recordList->getCell(2), "dateTf"), "2025/12/23");

    // The banned words form a list split at commas. The blank before 骗子 is not part of the word,
    // so "骗子" is refused, and the blank entry at the end bans nothing, so "好 人" with its blank
    // passes.
    board->words().setText("坏蛋, 骗子, ");
    const struct {
        const char* typed;
        bool refused;
    } checks[] = {
        {"", true}, {UINoteGuild::kHint, true}, {"你是坏蛋", true}, {"骗子", true}, {"好 人", false}};
    for (const auto& c : checks)
        EXPECT_EQ(!board->refusal(c.typed).empty(), c.refused) << c.typed;
    board->noteInput->setText("");
    // The refusal happens on the panel, before the command, so the number of calls stays as it
    // was.
    board->post();
    EXPECT_EQ(server->calls().size(), n);
    closePopups();
    // A word the server refuses: its own toast, no cool-down started, the text kept.
    board->noteInput->setText("服务器禁词");
    board->post();
    // Both halves are needed: the count shows that the request went out, the empty flight list
    // that its reply is in. Checking the toast after the first alone would be too early.
    ASSERT_TRUE(pumpQueued(
        [&] { return server->calls().size() == n + 1 && queue().connection().callsInFlight() == 0; }));
    ++n;
    EXPECT_EQ(toast().text(), "内容包含敏感词");
    // The cool-down begins with a post the server takes. If a refused word started it, the player
    // would have to wait before correcting the text.
    EXPECT_EQ(GuildProxy::getInstance().noteTimer(), 0);
    EXPECT_EQ(board->noteInput->text(), "服务器禁词");
    closePopups();

    // A focus empties the input, typed text too.
    board->noteInput->setText("写了一半");
    board->noteInput->dispatchEvent(platform::events::FocusEvent(platform::events::FocusEvent::FOCUS_IN));
    EXPECT_EQ(board->noteInput->text(), "");
    board->noteInput->setText("你好");
    board->post();
    ASSERT_TRUE(pumpQueued(
        [&] { return server->calls().size() == n + 1 && queue().connection().callsInFlight() == 0; }));
    ++n;
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(7309)["paras"]), R"([1001,"你好",null,null])");
    // The reply brings the board with the new entry, so three notes become four without a second
    // request.
    EXPECT_EQ(board->notes().size(), 4u);
    EXPECT_EQ(board->noteInput->text(), UINoteGuild::kHint);
    // The time of the post is kept, in the server's seconds, and the remaining wait is computed
    // from it at the next attempt.
    EXPECT_EQ(GuildProxy::getInstance().noteTimer(), user().getNowServerTime());

    // Five seconds later: refused with the seconds left, nothing sent.
    advance(5000);
    board->noteInput->setText("再来");
    board->post();
    EXPECT_EQ(server->calls().size(), n);
    ASSERT_TRUE(toast().isShown());
    // The wait lasts 30 seconds: 5 have passed, so 25 are left. The text is asked of the command
    // itself, with the same two times it uses.
    EXPECT_EQ(cg::CmdNoteGuild::coolDown(user().getNowServerTime(), GuildProxy::getInstance().noteTimer()),
              "25秒后才能继续发表留言");
    closePopups();
    // 5 and 25 seconds make exactly 30, so this also checks the edge: at zero seconds left the
    // post goes out. The input still holds the text from the refused attempt.
    advance(25000);
    board->post();
    ASSERT_TRUE(pumpQueued(
        [&] { return server->calls().size() == n + 1 && queue().connection().callsInFlight() == 0; }));

    board->closeBtn->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    EXPECT_FALSE(board->isShown());
    // Closing also takes the mediator out of the facade, so a closed board no longer receives
    // notifications.
    EXPECT_FALSE(me::ApplicationFacade::getInstance().hasMediator("MdiNoteGuild"));
}

// Goes through the checks from the outside in: the button's state at opening, the panel's check of
// the two texts, the server's refusals, the command's look at the gold, and last a founding that
// succeeds.
TEST_F(GuildLinkTest, FoundingChecksInOrderThenPaysAndOpensTheNewGuildsHub) {
    me::model::proxy::GameProxy::getInstance().initGlobalParas(
        platform::data::Json::parse(R"({"Guild_Found_CostGold": "500"})"));
    as("guildless");
    ASSERT_TRUE(membership());
    // One coin short of the price of 500, so the button is disabled at opening. With exactly 500
    // it is enabled at the next opening further down, which fixes the limit as at least the price.
    user().setGold(499);
    auto panel = UIFoundGuild::getInstance();
    ASSERT_TRUE(send("CmdRmdGuild", "CmdRmdGuild_foundGuild", Value::array(), 0));
    ASSERT_TRUE(panel->isShown());
    EXPECT_EQ(panel->guildNameInput->text(), "");
    EXPECT_EQ(panel->declareInput->text(), "公会成立，请大家踊跃参加公会活动");
    EXPECT_EQ(panel->priceTf->text(), "500");
    EXPECT_TRUE(panel->foundBtn->disabled());
    // The button keeps its state from the opening while the screen stays open.
    user().setGold(500);
    me::ApplicationFacade::getInstance().sendNotification("AppInitCommand_user_change");
    EXPECT_TRUE(panel->foundBtn->disabled());
    send("CmdFoundGuild", "CmdFoundGuild_hide", Value::array(), 0);
    ASSERT_FALSE(panel->isShown());
    ASSERT_TRUE(send("CmdRmdGuild", "CmdRmdGuild_foundGuild", Value::array(), 0));
    EXPECT_FALSE(panel->foundBtn->disabled());

    // Two blank entries this time, one in the middle and one at the end; neither may ban anything,
    // or the last line of the table would be refused.
    panel->words().setText("坏蛋, 骗子, , ");
    const struct {
        const char* name;
        const char* declare;
        const char* refusal;
    } checks[] = {
        {"", "", "未输入公会名称"},
        {"大坏蛋", "", "公会名称含有禁止字符"},
        {"好人", "", "公会声明不能为空"},
        {"好人", "有骗子", "公会宗旨含有禁止字符"},
        {"好人", "好人", ""},
    };
    for (const auto& c : checks)
        EXPECT_EQ(panel->refusal(c.name, c.declare), c.refusal) << c.name << "/" << c.declare;

    // Every focus empties its input, the default or typed text, and leaves the other one.
    const auto focus = [](const auto& input) {
        input->dispatchEvent(platform::events::FocusEvent(platform::events::FocusEvent::FOCUS_IN));
    };
    panel->guildNameInput->setText("逍遥");
    focus(panel->declareInput);
    EXPECT_EQ(panel->declareInput->text(), "");
    EXPECT_EQ(panel->guildNameInput->text(), "逍遥");
    panel->declareInput->setText("一起");
    focus(panel->declareInput);
    EXPECT_EQ(panel->declareInput->text(), "");
    focus(panel->guildNameInput);
    EXPECT_EQ(panel->guildNameInput->text(), "");
    panel->declareInput->setText("一起玩");

    // A taken name empties the name only, no gold is taken.
    std::size_t n = server->calls().size();
    panel->guildNameInput->setText("已有公会");
    // Goes through the panel's own check first and sends the request after it. The name passes on
    // the client, as only the server knows which names are taken.
    panel->found();
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(7304)["paras"]),
              R"(["已有公会","一起玩",null,null])");
    EXPECT_EQ(panel->guildNameInput->text(), "");
    EXPECT_EQ(panel->declareInput->text(), "一起玩");
    EXPECT_EQ(user().gold(), 500);
    EXPECT_EQ(toast().text(), "公会名称已存在，请重新输入");
    closePopups();
    // A word the server refuses gets its own toast; the inputs stay.
    panel->guildNameInput->setText("服务器禁词");
    panel->found();
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(toast().text(), "内容包含敏感词");
    EXPECT_EQ(panel->guildNameInput->text(), "服务器禁词");
    EXPECT_TRUE(panel->isShown());
    closePopups();

    // Below the price at the tap: refused without a call.
    user().setGold(100);
    // Sent past the panel, straight to the command. The button keeps its state from the opening,
    // so the command has to look at the gold again: 100 is below 500, and no call goes out.
    send("CmdFoundGuild", "CmdFoundGuild_found", Value::array({"逍遥阁", "一起玩"}), 0);
    EXPECT_EQ(server->calls().size(), n);
    EXPECT_EQ(toast().text(), "金币不足");
    closePopups();

    user().setGold(800);
    panel->guildNameInput->setText("逍遥阁");
    panel->found();
    // The founding, the membership and the new guild's record.
    ASSERT_TRUE(run([&] { return UIMapGuild::getInstance()->isShown(); }));
    // 800 less the price of 500. The two refused attempts above took nothing, which the check of
    // 500 after the first one confirms.
    EXPECT_EQ(user().gold(), 300);
    EXPECT_FALSE(panel->isShown());
    EXPECT_FALSE(me::ApplicationFacade::getInstance().hasMediator("MdiFoundGuild"));
    EXPECT_EQ(GuildProxy::getInstance().userGuildInfo()->guildId, 1005);
    EXPECT_EQ(GuildProxy::getInstance().guildinfo()->name, "逍遥阁");
}

// The row of an application leaves the panel at the tap, the cached member list changes with the
// reply, and the server's list returns with a new opening. The checks sit between these moments.
TEST_F(GuildLinkTest, ADecisionRemovesItsRowAtOnceAndAReopeningShowsTheServersList) {
    as("guildchair");
    ASSERT_TRUE(membership());
    std::size_t n = server->calls().size();
    auto& proxy = GuildProxy::getInstance();
    proxy.GetGuildInfo(1001, {});
    ASSERT_TRUE(settle(++n));
    // The member list must be loaded before an application is approved. Without it the proxy's
    // addMember() does nothing, and the step from 7 to 8 below could not be seen.
    proxy.GetMembers(1001, Value("key"), Value("pf"), {});
    ASSERT_TRUE(settle(++n));
    ASSERT_EQ(proxy.members()->size(), 7u);
    auto panel = UIManaApplyGuild::getInstance();
    ASSERT_TRUE(send("CmdManaApplyGuild", "CmdManaApplyGuild_show"));
    ++n;
    ASSERT_TRUE(panel->isShown());
    // The application already dealt with is not shown.
    ASSERT_EQ(panel->appliers().size(), 2u);
    uitest::frame();
    const auto row = panel->applyList->getCell(0);
    EXPECT_EQ(text(row, "nameTf"), "新人甲");
    EXPECT_EQ(text(row, "levelTf"), "16级");
    EXPECT_EQ(text(row, "petNumTf"), "12");
    EXPECT_EQ(text(row, "fightRankTf"), "300");
    EXPECT_EQ(text(row, "applyDateTf"), "2025/12/29");

    const auto decide = [&](bool agree) {
        // Calls the panel back as a tap on the first row does. The 0 is the row's index, so two
        // decisions in a row concern different applications: p1 first, then p3.
        panel->runCallbackWith(agree ? "agree_click" : "refuse_click", Value::array({0}));
    };
    const auto answered = [&] {
        return pumpQueued(
            [&] { return server->calls().size() == n + 1 && queue().connection().callsInFlight() == 0; });
    };
    // Agreed: the row leaves before the server answers, the member joins with the reply.
    decide(true);
    ASSERT_EQ(panel->appliers().size(), 1u);
    EXPECT_EQ(panel->appliers()[0]->oid, "p3");
    EXPECT_EQ(proxy.members()->size(), 7u);
    ASSERT_TRUE(answered());
    ++n;
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(7303)["paras"]), R"([1001,"p1",true,null])");
    EXPECT_EQ(proxy.members()->size(), 8u);

    // Refused by the server (the guild filled up meanwhile): the row stays removed, nobody joins.
    user().openid = Value("guildfull");
    shippedFixtures({"7303@guildfull"});
    decide(true);
    EXPECT_TRUE(panel->appliers().empty());
    ASSERT_TRUE(answered());
    ++n;
    closePopups();
    EXPECT_TRUE(panel->appliers().empty());
    EXPECT_EQ(proxy.members()->size(), 8u);
    user().openid = Value("guildchair");

    // Closing reloads the members; reopening shows the server's list again.
    panel->runCallbackWith("close_click", Value::array());
    EXPECT_FALSE(panel->isShown());
    EXPECT_FALSE(me::ApplicationFacade::getInstance().hasMediator("MdiManaApplyGuild"));
    // The reload is expected after closing: the list kept by the proxy may have grown through
    // approvals, and the hall beneath has to show the server's version.
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(lastCallOf(7319)["paras"][0].toInt(), 1001);
    // Back to 7, because the shipped reply knows nothing of the member added locally. This shows
    // that the list was replaced and not merged.
    ASSERT_EQ(proxy.members()->size(), 7u);
    ASSERT_TRUE(send("CmdManaApplyGuild", "CmdManaApplyGuild_show"));
    ++n;
    ASSERT_TRUE(panel->isShown());
    ASSERT_EQ(panel->appliers().size(), 2u);

    // Full on the client: the warning, no call, the row stays.
    proxy.initGuildLevelInfo(platform::data::Json::parse(R"({"2": {"id": "2", "maxnum": "7"}})"));
    EXPECT_TRUE(cg::CmdManaApplyGuild::full());
    decide(true);
    EXPECT_EQ(server->calls().size(), n);
    EXPECT_EQ(panel->appliers().size(), 2u);
    closePopups();
    // A refusal has no cap; it leaves at once and adds nobody.
    decide(false);
    ASSERT_EQ(panel->appliers().size(), 1u);
    EXPECT_EQ(panel->appliers()[0]->oid, "p3");
    ASSERT_TRUE(answered());
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(7303)["paras"]), R"([1001,"p1",false,null])");
    EXPECT_EQ(proxy.members()->size(), 7u);
}

// ask() decides what an action would lead to, a toast, a warning, a question or nothing, without
// carrying it out. This lets the order of the checks be read from a table without a server call
// for each row.
TEST_F(GuildLinkTest, TheHallsActionsAreCheckedInOrderBeforeAnythingIsAsked) {
    using A = UIHallGuild::Action;
    using K = UIHallGuild::Ask::Kind;
    auto hall = openHall("guildchair");
    // A name with markup goes into the questions as plain text.
    (*GuildProxy::getInstance().members())[6]->name = Value("<b>云游僧</b>");
    hall->words().setText("坏蛋, 骗子, ");
    const struct {
        const char* what;
        int row;  // -1: nobody selected
        A action;
        K kind;
        std::string text;
    } cases[] = {
        {"transfer to nobody", -1, A::Reassign, K::Toast, "请先选择候选公会长"},
        {"transfer to oneself", 0, A::Reassign, K::Nothing, ""},
        {"transfer", 3, A::Reassign, K::Query, "确认将会长转让给小石头？"},
        {"fire nobody", -1, A::Fire, K::Toast, "请先选择要开除的成员"},
        {"fire oneself", 0, A::Fire, K::Nothing, ""},
        {"fire, name escaped", 6, A::Fire, K::Query, "确认将&lt;b&gt;云游僧&lt;/b&gt;开除公会？"},
        {"vice for nobody", -1, A::Vice, K::Warning, "请您指定副会长人选~~"},
        {"vice unset", 1, A::Vice, K::Query, "确认将青锋的公会副会长权限撤销吗？"},
        {"a third vice", 3, A::Vice, K::Warning, "公会副会长人数已达上限（2个）!"},
        {"vice for the chairman", 0, A::Vice, K::Nothing, ""},
        {"dismiss with members", -1, A::Dismiss, K::Toast, "公会还有其他成员，无法解散"},
        {"quit", -1, A::Quit, K::Query,
         "确认退出公会？<br/><br/><font color=\"#ff0000\" "
         "size=\"14\">退出后24小时内不能新建和申请其他公会</font>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // 99 lies beyond the list and clears the selection, so a row of the table does not inherit
        // the member chosen by the one before it.
        hall->selectMember(c.row < 0 ? 99 : c.row);
        const auto ask = hall->ask(c.action);
        EXPECT_EQ(ask.kind, c.kind);
        EXPECT_EQ(ask.text, c.text);
    }
    // With one vice left a member may become the second.
    GuildProxy::getInstance().guildinfo()->viceChairManArr = Value::array({"guildvice"});
    hall->selectMember(3);
    EXPECT_EQ(hall->ask(A::Vice).text, "确认将小石头设置为公会副会长吗？");

    const struct {
        const char* text;
        const char* refusal;
    } declarations[] = {{"", "公会声明不能为空"},
                        {"大坏蛋来了", "公会宗旨含有禁止字符"},
                        // " 骗子" bans 骗子; the entry of one blank bans nothing.
                        {"不做骗子", "公会宗旨含有禁止字符"},
                        {"一起 玩", ""}};
    for (const auto& d : declarations) {
        SCOPED_TRACE(d.text);
        hall->declareInput->setText(d.text);
        EXPECT_EQ(hall->ask(A::Declare).text, d.refusal);
    }
    // The chairman alone may dismiss, after the question with the hours in red.
    const auto everyone = *GuildProxy::getInstance().members();
    hall->fillMemberContent(UIHallGuild::Members{everyone[0]});
    EXPECT_EQ(hall->ask(A::Dismiss).kind, K::Query);
    EXPECT_EQ(hall->ask(A::Dismiss).text,
              "确认解散公会？<br/><br/><font color=\"#ff0000\" "
              "size=\"14\">解散后24小时内不能新建和申请其他公会</font>");
    hall->fillMemberContent(everyone);
    // A check that fails sends nothing.
    const std::size_t n = server->calls().size();
    hall->selectMember(99);
    // The same checks through the real buttons: with nobody selected the transfer and the firing
    // stop, and with seven members the dismissal does.
    click(hall->reassignBtn);
    click(hall->fireBtn);
    click(hall->dismissBtn);
    EXPECT_EQ(server->calls().size(), n);
    closePopups();

    // A vice chairman may not set vices.
    send("CmdHallGuild", "CmdHallGuild_hide", Value::array(), 0);
    hall = openHall("guildvice");
    hall->selectMember(3);
    // The viewer's office is checked here as well as the visibility of the button, so a vice
    // chairman gets this message even with a valid member selected.
    EXPECT_EQ(hall->ask(A::Vice).text, "设置公会副会长的权限属于公会会长一人！");
}

// Actions the server accepts, in an order that matters: a vice is withdrawn before another is
// appointed, since both places are taken, and the transfer comes late because it closes the hall.
TEST_F(GuildLinkTest, TheHallsActionsCallTheServerAndRefreshTheHall) {
    auto hall = openHall("guildchair");
    std::size_t n = server->calls().size();
    // Presses a button and agrees to its question. It raises the test's own n through the
    // reference, so the total stays right for the steps that do not ask and call settle(++n)
    // themselves.
    const auto confirm = [&](const std::shared_ptr<osvan::core::components::Component>& button) {
        click(button);
        EXPECT_TRUE(query().isShown());
        query().press("okBtn");
        return settle(++n);
    };
    // Unsetting a vice: the icon goes, the count stays.
    hall->selectMember(1);
    ASSERT_TRUE(confirm(hall->viceSettingBtn));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(7333)["paras"]), R"([1001,"guildvice"])");
    uitest::frame();
    EXPECT_FALSE(shown(hall->memberList->getCell(1), "viceIcon"));
    EXPECT_EQ(hall->guildMemberCntTf->text(), "7/30");
    // Setting one: the icon comes.
    hall->selectMember(3);
    ASSERT_TRUE(confirm(hall->viceSettingBtn));
    uitest::frame();
    EXPECT_TRUE(shown(hall->memberList->getCell(3), "viceIcon"));
    // Firing: the row leaves.
    hall->selectMember(6);
    ASSERT_TRUE(confirm(hall->fireBtn));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(7307)["paras"]), R"([1001,"m7"])");
    // The row is taken from the list after the reply, and the counter follows it from 7/30 to
    // 6/30, without a reload of the members in between.
    EXPECT_EQ(hall->memberList->length(), 6);
    EXPECT_EQ(hall->guildMemberCntTf->text(), "6/30");

    // The declaration: in edit mode every focus empties the input, typed text too.
    click(hall->aimEditBtn);
    EXPECT_TRUE(hall->declareInput->editable());
    hall->declareInput->dispatchEvent(platform::events::FocusEvent(platform::events::FocusEvent::FOCUS_IN));
    EXPECT_EQ(hall->declareInput->text(), "");
    hall->declareInput->setText("写了一半");
    hall->declareInput->dispatchEvent(platform::events::FocusEvent(platform::events::FocusEvent::FOCUS_IN));
    EXPECT_EQ(hall->declareInput->text(), "");
    // The word passes the panel and is refused by the server. The edit mode must survive that, so
    // the finish button is expected to be visible still and the text can be corrected.
    hall->declareInput->setText("服务器禁词");
    click(hall->aimEditOverBtn);
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(toast().text(), "内容包含敏感词");
    EXPECT_TRUE(hall->aimEditOverBtn->visible());
    closePopups();
    hall->declareInput->setText("团结");
    click(hall->aimEditOverBtn);
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(7315)["paras"]), R"([1001,"团结",null,null])");
    EXPECT_FALSE(hall->aimEditOverBtn->visible());
    EXPECT_FALSE(hall->declareInput->editable());
    EXPECT_EQ(hall->declareInput->text(), "团结");

    // Quick join: the switch shows the new state only after the reply.
    EXPECT_TRUE(hall->setQuickJoinBtn->selected());
    // The request carries the opposite of the present state, 0 for a switch that is on. The switch
    // itself waits for the reply, so a refusal needs no turning back.
    click(hall->setQuickJoinBtn);
    EXPECT_TRUE(hall->setQuickJoinBtn->selected());
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(7329)["paras"]), "[1001,0]");
    EXPECT_FALSE(hall->setQuickJoinBtn->selected());
    EXPECT_EQ(GuildProxy::getInstance().guildinfo()->enableQuickIn, 0);

    // Transfer: the hall closes, the cached guild names the new chairman.
    hall->selectMember(1);
    ASSERT_TRUE(confirm(hall->reassignBtn));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(7322)["paras"]), R"([1001,"guildvice"])");
    EXPECT_FALSE(hall->isShown());
    EXPECT_EQ(GuildProxy::getInstance().guildinfo()->chairman_id, "guildvice");
    EXPECT_EQ(GuildProxy::getInstance().guildinfo()->chairman_name, "青锋");

    // A dismissal the server refuses (members left) keeps the membership.
    hall = openHall("guildchair");
    // openHall() makes several calls of its own, so the running total has to be read anew before
    // the next wait.
    n = server->calls().size();
    auto body = std::make_shared<me::model::vo::guild::HallGuildVo>();
    body->guild = hall->guild();
    // Sent past the button on purpose: with members left the panel would stop the action, and here
    // the server's own refusal is wanted.
    ASSERT_TRUE(sendTyped("CmdHallGuild", "CmdHallGuild_dismiss", body));
    EXPECT_TRUE(hall->isShown());
    EXPECT_EQ(GuildProxy::getInstance().userGuildInfo()->guildId, 1001);
    closePopups();
    // Recommend: the hall closes and the recommended guilds open.
    click(hall->rmdGuildBtn);
    EXPECT_FALSE(hall->isShown());
    ASSERT_TRUE(run([&] { return UIRmdGuild::getInstance()->isShown(); }));
}

// Covers the three ways a guild is left: quitting, a dismissal the server accepts, and what the
// guild card does while the cache still names the old guild. The hub is opened beneath the hall
// each time because both have to close.
TEST_F(GuildLinkTest, QuittingLeavesTheGuildAndClosesHallAndHub) {
    auto hall = openHall("guildmember", true);
    auto& proxy = GuildProxy::getInstance();
    // The quick-join switch is refused for a plain member: it stays as it was.
    std::size_t n = server->calls().size();
    click(hall->setQuickJoinBtn);
    ASSERT_TRUE(settle(++n));
    EXPECT_TRUE(hall->setQuickJoinBtn->selected());
    closePopups();
    ASSERT_TRUE(UIMapGuild::getInstance()->isShown());
    click(hall->quitBtn);
    EXPECT_NE(query().text().find("退出后24小时内不能新建和申请其他公会"), std::string::npos);
    // Drawn from its markup: two breaks, then the second line red at size 14.
    ASSERT_TRUE(query().myText->isHtml());
    const auto& field = *query().myText->textField();
    // The question is written as markup, but the field holds plain text in which each line break
    // became one \r, the form Flash text fields use.
    EXPECT_EQ(field.text(), "确认退出公会？\r\r退出后24小时内不能新建和申请其他公会");
    // The last character stands for the second line and the first one for the question. Red at the
    // end and another colour at the start prove that the formatting covers its own part only.
    const auto red = field.getTextFormat(field.length() - 1, field.length());
    EXPECT_EQ(red.color, 0xFF0000u);
    EXPECT_EQ(red.size, 14.0);
    EXPECT_NE(field.getTextFormat(0, 1).color, 0xFF0000u);
    query().press("okBtn");
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(7316)["paras"]), "[1001]");
    EXPECT_FALSE(hall->isShown());
    EXPECT_FALSE(UIMapGuild::getInstance()->isShown());
    // The caches stay as they were: the next membership reply tells that the guild is left.
    EXPECT_EQ(proxy.userGuildInfo()->guildId, 1001);
    EXPECT_TRUE(proxy.guildinfo());
    EXPECT_TRUE(proxy.members());

    // A dismissal the server takes ("guildalone") leaves the guild the same way.
    hall = openHall("guildmember", true);
    // The hall was opened as guildmember; only the dismissal is answered for guildalone. Loading
    // that account in full would have opened a different hall.
    user().openid = Value("guildalone");
    shippedFixtures({"7308@guildalone"});
    auto body = std::make_shared<me::model::vo::guild::HallGuildVo>();
    body->guild = hall->guild();
    ASSERT_TRUE(sendTyped("CmdHallGuild", "CmdHallGuild_dismiss", body));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(7308)["paras"]), "[1001,null,null]");
    EXPECT_FALSE(hall->isShown());
    EXPECT_FALSE(UIMapGuild::getInstance()->isShown());
    EXPECT_EQ(proxy.userGuildInfo()->guildId, 1001);
    EXPECT_TRUE(proxy.guildinfo());

    // Still cached as a member, the guild card asks afresh and offers the recommended guilds.
    me::model::proxy::GameProxy::getInstance().initGlobalParas(
        platform::data::Json::parse(R"({"Guild_IsOpen": "1", "Guild_Join_LeastLevel": "15"})"));
    user().level = 20;
    auto& f = me::ApplicationFacade::getInstance();
    f.registerCommand<me::controller::command::userface::CmdPlayerOperateFace>("PlayerOperateCommand");
    // The first reply of guildleft, still a member, is used up by opening the hall. The second,
    // without a guild, is therefore the one the card receives below.
    hall = openHall("guildleft", true);
    click(hall->quitBtn);
    n = server->calls().size();
    query().press("okBtn");
    ASSERT_TRUE(settle(++n));
    EXPECT_FALSE(UIMapGuild::getInstance()->isShown());
    EXPECT_TRUE(proxy.userGuildInfo()->haveGuild());
    // The cached membership still says yes just before this tap. That the recommended guilds open
    // shows that the card trusts the fresh reply and not the cache.
    ASSERT_TRUE(send("PlayerOperateCommand", "CmdPlayerOperateFace_guild", Value::array(), 2));
    EXPECT_TRUE(run([] { return UIRmdGuild::getInstance()->isShown(); }));
    EXPECT_FALSE(UIMapGuild::getInstance()->isShown());
    EXPECT_FALSE(proxy.userGuildInfo()->haveGuild());
    f.removeCommand("PlayerOperateCommand");
}

// Runs seven actions against refusals in one open hall. The state is compared after each, so an
// action that changed a cache despite the refusal is named by the trace.
TEST_F(GuildLinkTest, EveryRefusedHallActionChangesNothing) {
    auto hall = openHall("guildchair");
    // Changed after the hall is open and loaded, so its data are those of guildchair and just the
    // actions below meet the @refused replies.
    user().openid = Value("refused");
    const auto& members = *GuildProxy::getInstance().members();
    const char* types[] = {"CmdHallGuild_reassign",
                           "CmdHallGuild_setViceChairMan",
                           "CmdHallGuild_fire",
                           "CmdHallGuild_dismiss",
                           "CmdHallGuild_quit",
                           "CmdHallGuild_edit",
                           "CmdHallGuild_setQuickJoinGuild"};
    for (const char* type : types) {
        SCOPED_TRACE(type);
        // One body serves the seven types: it holds a guild, a target and a text, and each action
        // reads the parts it needs. Row 4 is a plain member, so neither the chairman nor a vice is
        // the target.
        auto body = std::make_shared<me::model::vo::guild::HallGuildVo>();
        body->guild = hall->guild();
        body->target = members[4];
        body->text = "团结";
        // One call per action is required. An action stopped on the client would send none and
        // leave the state unchanged without having met a refusal.
        ASSERT_TRUE(sendTyped("CmdHallGuild", type, body));
        // The declaration's other refusals keep the central text, not the sensitive-word one.
        if (std::string(type) == "CmdHallGuild_edit") {
            EXPECT_NE(toast().text(), "内容包含敏感词");
        }
        closePopups();
        EXPECT_TRUE(hall->isShown());
        EXPECT_EQ(GuildProxy::getInstance().members()->size(), 7u);
        EXPECT_EQ(GuildProxy::getInstance().guildinfo()->chairman_id, "guildchair");
        EXPECT_EQ(GuildProxy::getInstance().guildinfo()->viceChairmen().size(), 2u);
        EXPECT_EQ(GuildProxy::getInstance().guildinfo()->enableQuickIn, 1);
        EXPECT_EQ(GuildProxy::getInstance().userGuildInfo()->guildId, 1001);
    }
    // The refused declaration stays in edit mode.
    EXPECT_TRUE(hall->aimEditOverBtn->visible());
}

// The price is checked first, then the player is asked, then the server decides, and payment comes
// last. The steps go through these gates in order, with the balance checked after a refusal and
// after the success.
TEST_F(GuildLinkTest, RenameChecksThePriceAsksAndRefillsTheHall) {
    me::model::proxy::GameProxy::getInstance().initGlobalParas(
        platform::data::Json::parse(R"({"Guild_ModifyNameCostCashNum": "50"})"));
    auto hall = openHall("guildchair");
    auto& f = me::ApplicationFacade::getInstance();
    // Not among the commands of SetUp and TearDown, so it is registered here and removed in the
    // last line of the test.
    f.registerCommand<cg::CmdEditGuildName>(K::ConstCmdEditGuildName::CmdEditGuildName);
    auto panel = UIEditGuildName::getInstance();
    click(hall->editGuildNameBtn);
    ASSERT_TRUE(panel->isShown());
    EXPECT_EQ(panel->guildNameInput->text(), "公会新名称");
    panel->words().setText("坏蛋, 骗子, ");
    const struct {
        const char* name;
        const char* refusal;
    } checks[] = {{"", "未输入公会名称"},
                  {"公会新名称", "未输入公会名称"},
                  {"大坏蛋会", "公会名称含有禁止字符"},
                  {"骗子帮", "公会名称含有禁止字符"},
                  {"龙门", ""}};
    for (const auto& c : checks)
        EXPECT_EQ(panel->refusal(c.name), c.refusal) << c.name;
    EXPECT_EQ(cg::CmdEditGuildName::question(50), "是否确认消耗 50 元宝，进行公会名称修改？");
    // Every focus empties the input, the placeholder or typed text.
    const auto focus = [&] {
        panel->guildNameInput->dispatchEvent(
            platform::events::FocusEvent(platform::events::FocusEvent::FOCUS_IN));
    };
    focus();
    EXPECT_EQ(panel->guildNameInput->text(), "");
    panel->guildNameInput->setText("打错了");
    focus();
    EXPECT_EQ(panel->guildNameInput->text(), "");
    panel->guildNameInput->setText("已有公会");

    // Too few yuanbao: nothing is asked or sent.
    std::size_t n = server->calls().size();
    // One below the price of 50 stops before the question; exactly 50 passes. The balance can then
    // pay once, which the final 0 confirms.
    user().yuanbao = 49;
    click(panel->okBtn);
    EXPECT_FALSE(query().isShown());
    closePopups();
    user().yuanbao = 50;
    click(panel->okBtn);
    ASSERT_TRUE(query().isShown());
    EXPECT_EQ(query().text(), "是否确认消耗 50 元宝，进行公会名称修改？");
    // Cancelling sends nothing and leaves the panel open, so the same name can be confirmed in the
    // next step.
    query().press("cancelBtn");
    EXPECT_EQ(server->calls().size(), n);
    EXPECT_TRUE(panel->isShown());
    // A taken name: its toast, the input emptied, nothing paid.
    click(panel->okBtn);
    query().press("okBtn");
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(7326)["paras"]), R"([1001,"已有公会",null,null])");
    EXPECT_EQ(toast().text(), "公会名称已存在，请重新输入");
    EXPECT_EQ(panel->guildNameInput->text(), "");
    EXPECT_EQ(user().yuanbao, 50);
    closePopups();
    // A refused word: its toast, the name kept.
    panel->guildNameInput->setText("服务器禁词");
    click(panel->okBtn);
    query().press("okBtn");
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(toast().text(), "内容包含敏感词");
    EXPECT_EQ(panel->guildNameInput->text(), "服务器禁词");
    EXPECT_TRUE(panel->isShown());
    closePopups();

    // Accepted: paid once, closed, the guild read again and the hall refilled.
    fixture("7323", R"({"err": 0, "result": {"guildId": 1001, "name": "龙门", "level": 2,
        "chairman_id": "guildchair", "chairman_name": "龙傲天", "viceChairManArr": ["guildvice", "guildvice2"]}})");
    panel->guildNameInput->setText("龙门");
    click(panel->okBtn);
    query().press("okBtn");
    // Two calls: the rename and the guild read again after it. The hall then reloads its members,
    // which is waited for separately below by its name and its seven rows.
    ASSERT_TRUE(settle(n + 2));
    EXPECT_EQ(user().yuanbao, 0);
    EXPECT_FALSE(panel->isShown());
    EXPECT_FALSE(f.hasMediator("MdiEditGuildName"));
    EXPECT_EQ(lastCallOf(7323)["paras"][0].toInt(), 1001);
    ASSERT_TRUE(run([&] { return hall->guildNameTf->text() == "龙门" && hall->memberList->length() == 7; }));
    EXPECT_EQ(hall->guildMemberCntTf->text(), "7/30");
    f.removeCommand(K::ConstCmdEditGuildName::CmdEditGuildName);
}

}  // namespace
}  // namespace linktest
