// Visits, sneak raids, the way home, mail, raid reports and the account calls against the
// development server's shipped fixtures, and the whole road from one account to the next.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LinkHarness.h"
#include "fw/data/GameConfig.h"
#include "me/ApplicationFacade.h"
#include "me/assist/PlayGuidUtil.h"
#include "me/controller/command/AppInitCommand.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/InteractProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/natx/NATX_Any.h"
#include "me/view/panel/alert/useAlert/LoginLoadView.h"
#include "platform/data/Json.h"
#include "platform/fs/ApplicationStorage.h"
#include "support/NotificationRecorder.h"

namespace {

using linktest::LinkHarness;
using me::controller::command::AppInitCommand;
using me::model::proxy::InteractProxy;
using me::model::proxy::UserProxy;
using me::model::vo::EmailInfoVo;
using me::view::panel::alert::useAlert::LoginLoadView;
using platform::data::Value;

// Each test works on singletons that outlive it (UserProxy, InteractProxy, the cover view), so
// set-up and tear-down both reset them. Numbers passed to settle and drain are totals of server
// calls since the server started counting, not the calls of one step.
class AfterLoginLinkTest : public LinkHarness {
  protected:
    void SetUp() override {
        LinkHarness::SetUp();
        // The copies go on top of whatever the base set-up put in the folder; without
        // overwrite_existing a file name already present there would make copy_file throw. It
        // needs the source folder to hold plain files only, as copy_file does not take
        // directories.
        for (const auto& e : std::filesystem::directory_iterator(DEVSERVER_FIXTURES_DIR))
            std::filesystem::copy_file(e.path(), root / "fixtures" / e.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        fw::data::GameConfig::setStorage(std::make_shared<platform::fs::ApplicationStorage>(root / "store"));
        me::natx::NATX_Any::sdkPfName.clear();
        users().resetForLogout();
        // Drops the hooks a test may have installed, such as the ticket picker, whose lambda must
        // not answer in another test.
        users().links() = {};
        // Comes after the account reset, so the name set here is the one the test starts with.
        as("player");
    }
    // The reset of SetUp is repeated before the harness goes down, and the settings store is
    // detached first because its path lies under the harness's root.
    void TearDown() override {
        LoginLoadView::hide();
        users().resetForLogout();
        users().links() = {};
        fw::data::GameConfig::setStorage(nullptr);
        LinkHarness::TearDown();
    }
    static UserProxy& users() { return UserProxy::getInstance(); }
    static InteractProxy& interact() { return InteractProxy::getInstance(); }
    // The calls go out as this account (the fixtures' "@account" part).
    static void as(const std::string& account) { user().openid = account; }
    static bool covered() { return LoginLoadView::getInstance()->isShown(); }
    std::vector<std::string> types() const { return recorder.types(); }
    bool saw(const std::string& type) const {
        // types() builds a new vector on each call, so the result is held in a local; begin and
        // end taken from two calls would belong to different vectors.
        const auto t = types();
        return std::find(t.begin(), t.end(), type) != t.end();
    }
    // Tests that cannot know the running total read it here and wait for a count relative to it.
    std::size_t calls() const { return server->calls().size(); }
    // Like settle, for calls queued together: the queue sends the next one on its pump.
    bool drain(std::size_t n) {
        // The count alone turns true when the server has logged the last call, which can be before
        // its answer is back. Requiring nothing in flight and an empty queue makes the checks that
        // follow see the replies' effects. More than n calls also satisfy it.
        return pumpQueued([&] {
            return server->calls().size() >= n && queue().connection().callsInFlight() == 0 &&
                   queue().queueLength() == 0;
        });
    }

    // Notes the type strings of notifications sent under these names, in sending order, so
    // comparing the whole list checks order and repeats as well as presence. The strings are
    // compared literally: one of the expected types has no underscore after the command name.
    testsupport::NotificationRecorder recorder{
        {"SceneCommand", "UserHeadInfoCommand", "PlayerOperateCommand", "LeftUserfaceCommand", "CmdRightFace",
         "LeftDownUserFaceCommand", "UserFaceTopRightCommand", "BuildOpeMenuCommand"}};
};

// Visit, raid, raid without raid info and the way home run as one sequence of four calls, because
// each leg checks what the one before left behind. Reordering the legs changes both the settle
// totals and the expected leftovers.
TEST_F(AfterLoginLinkTest, VisitAndRaidEnterTheOtherIslandAndHomeRebuildsTheOwn) {
    // A start value other than 0, so that the 0 expected after the raid proves the raid reply
    // reset it.
    interact()._sneakInfoModel.stealCount = 4;
    users().visitorFriend("friend-2001", false);
    // The place changes with the request, under the loading cover.
    EXPECT_EQ(UserProxy::getUserState(), UserProxy::VISITE_FRIEND);
    EXPECT_TRUE(covered());
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(UserProxy::getUserState(), UserProxy::VISITE_FRIEND);
    EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6303);
    EXPECT_EQ(server->calls().back()["paras"][2].toString(), "friend-2001");
    EXPECT_FALSE(covered());
    // The old map is cleared and the home faces are hidden before the visit and the new buildings
    // are announced. BuildOpeMenuCommand_hide is expected twice; dropping either one fails the
    // comparison.
    EXPECT_EQ(types(), (std::vector<std::string>{
                           "BuildOpeMenuCommand_hide", "SceneCommand_clear_map", "LeftUserfaceCommand_hide",
                           "CmdRightFace_hide", "PlayerOperateCommand_hide", "BuildOpeMenuCommand_hide",
                           "SceneCommand_closeEffect", "SceneCommand_visit", "SceneCommand_fill_builds",
                           "LeftDownUserFaceCommandvisit_user_result", "UserHeadInfoCommand_player_back",
                           "UserHeadInfoCommand_fightPower_changed", "UserFaceTopRightCommand_hide"}));
    EXPECT_EQ(users().visitor()->openid.toString(), "friend-2001");
    EXPECT_EQ(users().visitor()->name, "邻岛小白");
    EXPECT_EQ(users().visitor()->visitCount, 11);
    EXPECT_EQ(users().visitorHomePoint, 240);
    EXPECT_EQ(users().visitorArmy.size(), 3u);
    EXPECT_EQ(users().visitorMap->items["10001"]["buildid"].toString(), "1010");

    // A raid keeps the upper-right face, starts with no steals and keeps the raided farms.
    recorder.seen.clear();
    // Goes straight from the visited island to the raid without a trip home, so the place must
    // change from one foreign state to another.
    users().sneakIntoOtherHome("stranger-3001");
    EXPECT_EQ(UserProxy::getUserState(), UserProxy::Sneak_STRANGER);
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(UserProxy::getUserState(), UserProxy::Sneak_STRANGER);
    EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6634);
    EXPECT_FALSE(saw("UserFaceTopRightCommand_hide"));
    EXPECT_EQ(interact()._sneakInfoModel.stealCount, 0);
    // Keyed by farm and then by robber: robber-1 took 40 from farm 3. The same 40 is read again
    // after the next raid, whose reply carries no such table.
    EXPECT_EQ(interact().targetHomeSneakinfo["myfarms"]["3"]["robber-1"].toInt(), 40);
    ASSERT_EQ(interact()._sneakInfoModel.roblist.size(), 1u);
    EXPECT_EQ(interact()._sneakInfoModel.roblist[0]["oid"].toString(), "stranger-3001");
    EXPECT_EQ(users().visitor()->name, "远方岛主");

    // A raid reply without raid info leaves the raided home's state as it was; the place is the raid's.
    fixture("6634", R"({"err":0,"result":{"user":{"oId":"s-9","name":"九"},"map":{}}})");
    users().sneakIntoOtherHome("s-9");
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(UserProxy::getUserState(), UserProxy::Sneak_STRANGER);
    EXPECT_EQ(interact().targetHomeSneakinfo["myfarms"]["3"]["robber-1"].toInt(), 40);

    // The way home brings the own private state and goals again; the arena record stays.
    fixture("6305", R"({"err":0,"result":{"user":{"name":"老玩家"},
        "privateState":{"Dragon_PutInStore_First":true,"sneakinfo":{"stealCount":2},"armyList":[4,0,7]},
        "goalState":{"ingGoals":{"3":1},"dailyGoals":{},"finishGoals":{"8":"ok"}},
        "map":{"items":{"1":{"id":"1","buildid":"10101","mapid":"1","x":"27","y":"69"}}}}})");
    auto& fight = me::model::proxy::FightProxy::getInstance();
    // The home reply has no arena data, so a 9 that is still there afterwards shows that absent
    // parts are not reset to defaults.
    fight.dragRace.raceLevel = 9;
    // Set to the opposite of what the reply holds: the true checked below can then only come from
    // Dragon_PutInStore_First in privateState.
    me::model::proxy::ZumbraProxy::getInstance().dragonBreed_PutInStore_First = false;
    recorder.seen.clear();
    users().go_home();
    EXPECT_EQ(UserProxy::getUserState(), UserProxy::IN_HOME);
    ASSERT_TRUE(settle(4));
    EXPECT_TRUE(me::model::proxy::ZumbraProxy::getInstance().dragonBreed_PutInStore_First);
    EXPECT_EQ(interact()._sneakInfoModel.stealCount, 2);
    // The 0 in the middle of armyList is kept as a slot: [4,0,7] must not shrink to [4,7].
    EXPECT_EQ(fight._fightDragonArr, (me::model::proxy::FightProxy::Army{4, 0, 7}));
    EXPECT_TRUE(users().checkMainGoalCouldGetReward("8"));
    EXPECT_EQ(fight.dragRace.raceLevel, 9);
    EXPECT_EQ(UserProxy::getUserState(), UserProxy::IN_HOME);
    EXPECT_FALSE(UserProxy::isVisitingSomebody());
    EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6305);
    EXPECT_FALSE(covered());
    EXPECT_EQ(user().name, "老玩家");
    EXPECT_EQ(users().map->items["1"]["buildid"].toString(), "10101");
    // The mirror image of the visit: the faces are shown instead of hidden, and the scene gets
    // openEffect where the visit sent closeEffect.
    EXPECT_EQ(types(), (std::vector<std::string>{
                           "SceneCommand_clear_map", "SceneCommand_visit", "SceneCommand_fill_builds",
                           "SceneCommand_openEffect", "LeftDownUserFaceCommandvisit_user_result",
                           "LeftUserfaceCommand_show", "CmdRightFace_show", "PlayerOperateCommand_show",
                           "UserHeadInfoCommand_player_back", "UserHeadInfoCommand_fightPower_changed",
                           "UserFaceTopRightCommand_show"}));
    // The visited island stays for a fight until the next visit.
    EXPECT_EQ(users().visitor()->name, "九");
}

// The place is switched when the request goes out, so each kind of failure has to switch it back.
// The table covers a refusal by the server for both moves and a call that ends in a transport
// fault.
TEST_F(AfterLoginLinkTest, RefusedOrFailedMovesLeaveTheHomeStateAndLiftTheCover) {
    struct Case {
        const char* what;
        bool raid;
        bool transport;
    };
    const Case cases[] = {{"refused visit", false, false},
                          {"refused raid", true, false},
                          {"visit without answer", false, true}};
    for (const auto& c : cases) {
        freshLink();
        as(c.transport ? "player" : "refused");
        // Queued before the move is requested, so that this call is the one to meet it. The
        // account is "player" in this row, which leaves the fault as the only reason for the move
        // to fail.
        if (c.transport) server->pushFault(makeFault([](devserver::Fault& f) { f.remoteFault = true; }));
        // Read after the fresh link is up, so the wait below holds whatever the count is at that
        // point.
        const std::size_t before = calls();
        if (c.raid)
            users().sneakIntoOtherHome("stranger-3001");
        else
            users().visitorFriend("friend-2001", false);
        // Without this check in the middle, the IN_HOME expected at the end would also pass if the
        // place had never changed.
        EXPECT_EQ(UserProxy::getUserState(), c.raid ? UserProxy::Sneak_STRANGER : UserProxy::VISITE_FRIEND)
            << c.what;
        ASSERT_TRUE(settle(before + 1)) << c.what;
        // Back where the island on screen says.
        EXPECT_EQ(UserProxy::getUserState(), UserProxy::IN_HOME) << c.what;
        EXPECT_FALSE(covered()) << c.what;
        EXPECT_FALSE(saw("SceneCommand_visit")) << c.what;
    }
}

// The four calls build on each other: the claims work on the mail list loaded by the first one,
// and the refused claim comes before the accepted one so that both try the same mail.
TEST_F(AfterLoginLinkTest, MailAndRaidReportsSortAsNumbersAndClaimsTakeEffectOnlyWhenAccepted) {
    EXPECT_TRUE(users().emailArr().empty());
    std::vector<std::string> ids;
    users().getMailQueue([&](const me::model::vo::EmailInfoList& mails) {
        for (const auto& m : mails)
            ids.push_back(m.id);
    });
    ASSERT_TRUE(settle(1));
    // Newest first by numeric id. Sorted downwards as text the list would be 9, 11, 10, because
    // "9" is greater than "1".
    EXPECT_EQ(ids, (std::vector<std::string>{"11", "10", "9"}));
    EXPECT_EQ(users().emailArr()[1].title, "活动奖励");

    std::vector<std::string> raiders;
    users().getSelfBeRobberMessage([&](platform::data::ValueArray reports) {
        for (const auto& r : reports)
            raiders.push_back(r["name"].toString());
    });
    ASSERT_TRUE(settle(2));
    // 1000 is later than 999, though "999" sorts after "1000" as text.
    EXPECT_EQ(raiders, (std::vector<std::string>{"邻岛小白", "夜行者"}));

    // A refused claim keeps the mail and credits nothing; an accepted one removes it.
    as("refused");
    int credited = 0;
    users().receiveMail("10", [&](const Value&) { ++credited; });
    // A refused claim still reaches the server and counts as call 3, so the wait ends although the
    // callback is not run.
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(credited, 0);
    EXPECT_EQ(users().emailArr().size(), 3u);
    as("player");
    Value got;
    users().receiveMail("10", [&](const Value& reply) {
        ++credited;
        got = reply;
    });
    ASSERT_TRUE(settle(4));
    EXPECT_EQ(server->calls().back()["paras"][0].toString(), "10");
    EXPECT_EQ(credited, 1);
    EXPECT_EQ(got["num"].toInt(), 500);
    // Mail 10 stood between 11 and 9, so after its removal 9 moves up to index 1. Checking the id
    // there shows that the right mail went, not just one of them.
    ASSERT_EQ(users().emailArr().size(), 2u);
    EXPECT_EQ(users().emailArr()[1].id, "9");
}

// Covers both kinds of leftover at logout: the mail call is already at the server with its answer
// held, and the report call is still waiting in the queue. The reset has to silence the first and
// drop the second.
TEST_F(AfterLoginLinkTest, AnswersOfTheLastAccountReachNothingAfterTheLogoutReset) {
    server->pushFault(holdFault());
    int results = 0;
    users().getMailQueue([&](const me::model::vo::EmailInfoList&) { ++results; });
    users().getSelfBeRobberMessage([&](platform::data::ValueArray) { ++results; });
    // Waits until the first call has reached the server; resetting earlier would only test the
    // clearing of queued calls.
    ASSERT_TRUE(pumpUntil([&] { return server->calls().size() == 1; }));
    me::controller::command::AppInitCommand::resetAccountState();
    EXPECT_EQ(queue().queueLength(), 0u);
    // Released after the reset, so the old answer arrives when the account state has already been
    // emptied.
    server->release();
    // The late answer must have come in before the counts are checked, otherwise 0 results would
    // prove nothing.
    ASSERT_TRUE(pumpUntil([&] { return queue().connection().callsInFlight() == 0; }));
    EXPECT_EQ(results, 0);
    EXPECT_TRUE(users().emailArr().empty());
    EXPECT_TRUE(user().msgId.isNil());
    // A dropped or late call must give back its hold on the cover, or the next account would stay
    // behind it.
    EXPECT_EQ(proxy().coverHolders(), 0);

    // The next account's calls go on as before.
    users().getMailQueue([&](const me::model::vo::EmailInfoList&) { ++results; });
    // The total is 2 because the held mail call was the first; the report call was removed from
    // the queue before it was sent.
    ASSERT_TRUE(drain(2));
    EXPECT_EQ(results, 1);
}

// Calls the two static sort functions directly, without a server or the fixture, for inputs the
// shipped fixtures need not contain.
TEST(MailRules, SortAndRemoveWorkOnIdsAndTimes) {
    std::vector<EmailInfoVo> mails(5);
    // A duplicate and an id that is no number: both 9s must survive the sort, and "x" goes behind
    // every numeric id.
    const char* ids[] = {"9", "x", "11", "10", "9"};
    for (int i = 0; i < 5; ++i)
        mails[static_cast<std::size_t>(i)].id = ids[i];
    UserProxy::sortMails(mails);
    std::vector<std::string> got;
    for (const auto& m : mails)
        got.push_back(m.id);
    EXPECT_EQ(got, (std::vector<std::string>{"11", "10", "9", "9", "x"}));

    // Times come as text, as a number and with a fraction. 1000.5 has to sort before 1000, which a
    // comparison cut down to whole numbers would see as a tie.
    platform::data::ValueArray reports{Value::object({{"ts", Value("999")}}),
                                       Value::object({{"ts", Value(1000)}}),
                                       Value::object({{"ts", Value("1000.5")}})};
    UserProxy::sortRobberMessages(reports);
    EXPECT_EQ(reports[0]["ts"].toString(), "1000.5");
    EXPECT_EQ(reports[2]["ts"].toString(), "999");
}

// Works through the account calls in one run, first accepted and then refused. The replies are
// gathered in sending order, so each list comparison also checks that answers reach the callback
// of their own call.
TEST_F(AfterLoginLinkTest, AccountCallsSendTheirArgumentsAndApplyOnlyAcceptedReplies) {
    std::vector<std::string> replies;
    auto keep = [&](const Value& r) { replies.push_back(r.toString()); };
    // The head picture's stone lies in the warehouse: its index goes with the change.
    auto stone = std::make_shared<me::model::vo::StoneVo>();
    stone->id = "305";
    stone->index = "12";
    // Has to be in the warehouse before the picture is changed, because the index 12 expected
    // among the arguments comes from this stone.
    users().map->storeStones().push_back(stone);
    users().ChangeUserName("新名字", "老名字", keep);
    users().ChangeUserHeadImg("305", keep);
    users().BindMobileGetValiCode("13800000000", keep);
    ASSERT_TRUE(drain(3));
    // Copies the log, since three calls were queued together and back() would show only the last
    // one.
    const auto sent = server->calls();
    EXPECT_EQ(sent[0]["cmd"].toInt(), 6007);
    EXPECT_EQ(sent[0]["paras"][1].toString(), "老名字");
    EXPECT_EQ(sent[1]["paras"][0].toNumber(), 305);
    EXPECT_EQ(sent[1]["paras"][1].toInt(), 12);
    EXPECT_EQ(sent[2]["cmd"].toInt(), 6012);
    EXPECT_EQ(replies, (std::vector<std::string>{"succeed!", "succeed!", "sent"}));

    // The refusals the screens read: any rename reply but "succeed!" refuses the name.
    as("refused");
    replies.clear();
    users().ChangeUserName("新名字", "老名字", keep);
    users().ChangeUserHeadImg("1", keep);
    ASSERT_TRUE(drain(5));
    EXPECT_EQ(replies, (std::vector<std::string>{"名字已被使用", "fail"}));

    // Phone binding: the gain is the rise of cash, never below 0; a refusal changes nothing.
    struct Case {
        const char* account;
        const char* reply;
        std::int32_t oldCash;
        double gained;
        std::int32_t cashAfter;
        bool called;
    };
    // With 120 before, a reply of 150 gains 30. "120" as text is read as a number and gains 0. 100
    // would give -20, which is held at 0, yet the cash still becomes 100. The refused row keeps
    // 120 and the callback does not run.
    const Case cases[] = {
        {"player", R"({"err":0,"result":150})", 120, 30, 150, true},
        {"player", R"({"err":0,"result":"120"})", 120, 0, 120, true},
        {"player", R"({"err":0,"result":100})", 120, 0, 100, true},
        {"refused", nullptr, 120, 0, 120, false},
    };
    // The total so far; each call waited for singly raises it by one, so adding a row to the table
    // needs no other number changed.
    std::size_t n = calls();
    for (const auto& c : cases) {
        if (c.reply) fixture("6013", c.reply);
        as(c.account);
        user().setCash(c.oldCash);
        // Cleared for each row, as an accepted row before it leaves the flag set.
        user().IsBindMobile = false;
        bool called = false;
        // No accepted reply can produce -1, because gains do not go below 0, so a callback that
        // passes on no real gain is noticed.
        double gained = -1;
        users().BindMobileVerifyVCode("13800000000", "1234", [&](const Value&, double g) {
            called = true;
            gained = g;
        });
        ASSERT_TRUE(settle(++n));
        const std::string label = c.reply ? c.reply : c.account;
        EXPECT_EQ(called, c.called) << label;
        if (c.called) {
            EXPECT_EQ(gained, c.gained) << label;
        }
        EXPECT_EQ(user().cash(), c.cashAfter) << label;
        // The flag follows the same column as the callback: the phone counts as bound exactly in
        // the rows where the reply was accepted.
        EXPECT_EQ(user().IsBindMobile, c.called) << label;
    }

    // The login gift is credited only once the claim is accepted.
    int credited = 0;
    as("refused");
    users().getLoginGift("2", [&](const Value&) { ++credited; });
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(credited, 0);
    as("player");
    users().getLoginGift("2", [&](const Value&) { ++credited; });
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(server->calls().back()["paras"][0].toString(), "2");
    EXPECT_EQ(credited, 1);

    // The last row of the table leaves the flag false; without setting it here the check after
    // unbinding would pass by itself.
    user().IsBindMobile = true;
    users().BindMobileUnbind(keep);
    users().UnRegisterAndDeleteAccountData(keep);
    // Both calls are queued together, hence n + 2. The account deletion was asked for second, so
    // it is the last one in the log.
    ASSERT_TRUE(drain(n + 2));
    EXPECT_FALSE(user().IsBindMobile);
    EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6015);
}

TEST_F(AfterLoginLinkTest, MarketHelpersCountNpcsAndReadTheInviteList) {
    me::model::vo::map::ItemBuild market;
    market.friendarr = Value::array({Value::object({{"oid", Value("buildnpcfriend-1")}}),
                                     Value::object({{"oid", Value("friend-2001")}}),
                                     Value::object({{"oid", Value("buildnpcfriend-2")}})});
    // The next free number, not the count: two of the three helpers have an id starting with
    // buildnpcfriend, so the result is 2 + 1 = 3. The real friend between them is left out.
    EXPECT_EQ(UserProxy::getNpcIndex(market), 3);
    const auto npc = UserProxy::createNpcUser(3);
    EXPECT_EQ(npc.oid, "buildnpcfriend-3");
    EXPECT_EQ(npc.name, "精灵");
    EXPECT_TRUE(npc.img.ends_with("npc_3.png"));

    std::vector<std::string> invited;
    users().getInviteFriends([&](std::vector<me::model::vo::BuildFriend> list) {
        for (const auto& f : list)
            invited.push_back(f.name);
    });
    Value helpers;
    users().getBuildFriends(4, [&](const Value& r) { helpers = r; });
    users().buyNpcFriends(4, "3", [](const Value&) {});
    ASSERT_TRUE(drain(3));
    EXPECT_EQ(invited, (std::vector<std::string>{"邻岛小白", "阿花"}));
    EXPECT_EQ(helpers["2"]["pf"].toString(), "npc");
    EXPECT_EQ(server->calls().back()["paras"][1].toString(), "3");
}

// Runs the real command chain over two accounts without restarting anything, to show that nothing
// of the first account leaks into the second. Most waits look at a visible result instead of a
// fixed call total, because a login sends several calls of its own.
TEST_F(AfterLoginLinkTest, OneRunFromLoginThroughLogoutToAnotherAccountVisitRaidAndMail) {
    auto& facade = me::ApplicationFacade::getInstance();
    // The facade is shared by the whole process, so the command registered here is taken out again
    // by the test's last line.
    facade.registerCommand("AppInitCommand", platform::mvc::Command::factory<AppInitCommand>());
    testsupport::NotificationRecorder chain{{"GameLoginCommand", "NewPlayersContinueLoginBounsCommand",
                                             "GameAnnouncementCommand", "LoginBonusCmd",
                                             "RegisterNewUserCommand"}};
    // The address of the user record, compared after each login: the record is refilled in place,
    // so pointers to it held elsewhere stay valid.
    const auto record = users().user().get();
    // A returning player without a tutorial: the reward, then the newcomer gift of day 3.
    chain.seen.clear();
    users().getUserInfoOnLoginBack("login_success", "chainplayer");
    users().getGameUserInfo();
    ASSERT_TRUE(pumpQueued([&] { return warning().isShown(); }));
    EXPECT_EQ(users().user().get(), record);
    EXPECT_EQ(user().name, "岛主阿青");
    EXPECT_EQ(warning().text(), "获得更新奖励，100金币，10钻石，祝您游戏愉快。");
    chain.seen.clear();
    // Pressing OK is what moves the chain on; the gift panel's notification is sent from the
    // warning's confirmation, not from the login reply.
    warning().pressOk();
    EXPECT_EQ(chain.types(), std::vector<std::string>{"NewPlayersContinueLoginBounsCommand_show"});
    // The gift panel's close leads to the announcement, whose close asks for the login bonus.
    chain.seen.clear();
    facade.sendNotification("AppInitCommand", Value(), "AppInitCommand_CheckLoginBouns");
    EXPECT_EQ(chain.types(), std::vector<std::string>{"LoginBonusCmd_show"});
    // No callback is needed here, as the list is stored in emailArr. It has to be filled before
    // the logout, or finding it empty afterwards would say nothing.
    users().getMailQueue();
    // The pet-book set levels of the configuration load may still be queued ahead of the mail call.
    ASSERT_TRUE(pumpQueued([&] { return !users().emailArr().empty(); }));

    // Logout, then another account in the same run.
    chain.seen.clear();
    facade.sendNotification("AppInitCommand", Value(), "AppInitCommand_ClearMap_AfterExitAccount");
    facade.sendNotification("AppInitCommand", Value(), "AppInitCommand_NATXLogOutSuccess_callBack");
    EXPECT_EQ(chain.types(), std::vector<std::string>{"GameLoginCommand_show"});
    EXPECT_TRUE(users().emailArr().empty());
    EXPECT_EQ(user().name, "");

    chain.seen.clear();
    const std::size_t before = calls();
    users().getUserInfoOnLoginBack("login_success", "player");
    users().getGameUserInfo();
    // The name shows that the second account has loaded. The idle queue matters for the checks
    // below that expect something not to appear, since a late reply could still bring it.
    ASSERT_TRUE(pumpQueued([&] {
        return user().name == "老玩家" && server->calls().size() >= before + 2 &&
               queue().connection().callsInFlight() == 0 && queue().queueLength() == 0;
    }));
    EXPECT_EQ(users().user().get(), record);
    // A returning player past the tutorial: no reward or gift of the last account.
    EXPECT_EQ(user().completed_tutorial, 0);
    EXPECT_FALSE(warning().isShown());
    EXPECT_EQ(user().newer7Gift, 0);
    EXPECT_FALSE(user().contiDayGifts.isArray() && user().contiDayGifts.size() > 0 &&
                 user().contiDayGifts[1].toBoolean());

    users().visitorFriend("friend-2001", false);
    ASSERT_TRUE(pumpQueued([&] { return users().visitor()->name == "邻岛小白" && !covered(); }));
    users().go_home();
    // Going home leaves the visitor record in place, so there is no new name to wait for; the
    // lifted cover and the idle queue mark the end instead.
    ASSERT_TRUE(pumpQueued([&] {
        return !covered() && queue().queueLength() == 0 && queue().connection().callsInFlight() == 0;
    }));
    EXPECT_FALSE(UserProxy::isVisitingSomebody());
    users().sneakIntoOtherHome("stranger-3001");
    // The record still holds the friend from the earlier visit, so the changed name proves that
    // the raid's reply was applied.
    ASSERT_TRUE(pumpQueued([&] { return users().visitor()->name == "远方岛主" && !covered(); }));
    EXPECT_EQ(interact().targetHomeSneakinfo["myfarms"]["3"]["robber-1"].toInt(), 40);
    users().go_home();
    ASSERT_TRUE(pumpQueued([&] {
        return !covered() && queue().queueLength() == 0 && queue().connection().callsInFlight() == 0;
    }));
    EXPECT_EQ(UserProxy::getUserState(), UserProxy::IN_HOME);

    int claimed = 0;
    users().getMailQueue();
    // The logout emptied the list, so three mails here were loaded for the second account.
    ASSERT_TRUE(pumpQueued([&] { return users().emailArr().size() == 3; }));
    users().receiveMail(users().emailArr().front().id, [&](const Value&) { ++claimed; });
    ASSERT_TRUE(pumpQueued([&] { return claimed == 1; }));
    EXPECT_EQ(users().emailArr().size(), 2u);
    facade.removeCommand("AppInitCommand");
}

// Buys the same ticket twice, refused and then accepted, with the same cash and an empty warehouse
// at the start, so any early charge or early storing shows up in the first half.
TEST_F(AfterLoginLinkTest, ActivityTicketsAreChargedAndStoredOnlyOnceTheServerSoldThem) {
    auto& stones = me::model::proxy::StoneProxy::getInstance();
    auto& catalog = me::model::proxy::BuildProxy::getInstance();
    stones.initStone(Value::object({{"4001", Value::object({{"id", "4001"}, {"type", "1"}})}}));
    // The prize is JSON text inside JSON, which is why its quotes are escaped; its c of 20 is the
    // price of one ticket.
    catalog.initGameItems(platform::data::Json::parse(R"({"4001":{"id":"4001","prize":"{\"c\":20}"}})"));
    // A destructor does the clean-up because a failed ASSERT leaves the test early, and the two
    // proxies would otherwise carry the test entries into later tests.
    struct Restore {
        ~Restore() {
            me::model::proxy::BuildProxy::getInstance().initGameItems(Value());
            me::model::proxy::StoneProxy::getInstance().initStone(Value());
        }
    } restore;
    users().map = me::model::vo::map::DragMap::fromServer({});
    user().setCash(100);
    // Stands in for the count dialog and answers at once, so the purchase is sent within the same
    // call. It checks the offered 10 and returns 3, which keeps the offered and the chosen number
    // apart.
    users().links().pickActiveItemCount = [](std::int32_t, std::int32_t preset,
                                             std::function<void(std::int32_t)> ok) {
        EXPECT_EQ(preset, 10);
        ok(3);  // the player settles on three
    };
    // Returns the count of the first stack with this id, or 0 when the warehouse has none.
    auto stored = [&] {
        for (const auto& s : users().map->storeStones())
            if (s->id == "4001") return s->count;
        return 0;
    };

    as("refused");
    users().buyActicveItemVerymuch(4001);
    ASSERT_TRUE(drain(1));
    EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6749);
    EXPECT_EQ(user().cash(), 100) << "a refused purchase charges nothing";
    EXPECT_EQ(stored(), 0);
    closePopups();

    as("player");
    recorder.seen.clear();
    // Created only after the refused purchase, so the single user_change expected below belongs to
    // the accepted one.
    testsupport::NotificationRecorder changes{{"AppInitCommand"}};
    users().buyActicveItemVerymuch(4001);
    ASSERT_TRUE(drain(2));
    const auto sent = server->calls().back();
    EXPECT_EQ(sent["cmd"].toInt(), 6749);
    EXPECT_EQ(sent["paras"][0].toString(), "4001");
    EXPECT_EQ(sent["paras"][1].toInt(), 3);
    // Three tickets at 20 cost 60, and 100 - 60 leaves 40. The charge follows the chosen 3, not
    // the offered 10.
    EXPECT_EQ(user().cash(), 40);
    EXPECT_EQ(stored(), 3);
    EXPECT_EQ(changes.types(), std::vector<std::string>{"AppInitCommand_user_change"});
}

TEST_F(AfterLoginLinkTest, TheGuideStageIsStoredFirstAndThenSaved) {
    // Starts from a value other than 2, so that the 2 read back must come from the call below.
    user().completed_tutorial = 1;
    me::assist::PlayGuidUtil::setCurGuidStage(2);
    // Nothing has been pumped since the call, so the stage can only have been set locally; reading
    // it after the drain would not show this order.
    EXPECT_EQ(me::assist::PlayGuidUtil::getCurGuidStage(), 2) << "before the save is answered";
    ASSERT_TRUE(drain(1));
    EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6004);
    EXPECT_EQ(server->calls().back()["paras"][0].toString(), "2");
    EXPECT_FALSE(me::assist::PlayGuidUtil::isFirstLogin());
}

}  // namespace
