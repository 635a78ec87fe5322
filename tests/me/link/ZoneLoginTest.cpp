// The login path of the player proxy against the development server: zone list, player info,
// registration branch and the enter-map steps.

#include <gtest/gtest.h>
#include <algorithm>

#include <string>
#include <vector>

#include "AppConfig.h"
#include "LinkHarness.h"
#include "devserver/Gateway.h"
#include "fw/data/GameConfig.h"
#include "me/natx/NATX_Any.h"
#include "me/natxManager/NATXManager.h"
#include "me/view/panel/start/UIPanelUpdateVersionAlert.h"
#include "me/view/panel/video/UIWelcomeVideoAlert.h"
#include "platform/data/Json.h"
#include "platform/events/MouseEvent.h"
#include "platform/fs/ApplicationStorage.h"
#include "support/NotificationRecorder.h"

namespace {

using linktest::LinkHarness;
using me::model::proxy::UserProxy;
using me::model::vo::InfoZoneVo;
using platform::data::Json;
using platform::data::Value;

// UserProxy, the channel name and the configuration storage are shared by the whole process, so
// they are reset both before and after each test. The tests count calls from the start of the
// link: settle(2) means the first two calls ever sent, not two more.
class ZoneLoginTest : public LinkHarness {
  protected:
    void SetUp() override {
        LinkHarness::SetUp();
        // Saved settings go below the test's own root, so no test reads what another has stored.
        fw::data::GameConfig::setStorage(std::make_shared<platform::fs::ApplicationStorage>(root / "store"));
        me::natx::NATX_Any::sdkPfName.clear();
        users().links() = {};
        users().isNewUser = false;
    }
    void TearDown() override {
        users().links() = {};
        me::natx::NATX_Any::sdkPfName.clear();
        me::view::panel::start::UIPanelUpdateVersionAlert::getInstance()->hide();
        // Detaches the storage while the harness that owns its directory is still up.
        fw::data::GameConfig::setStorage(nullptr);
        LinkHarness::TearDown();
    }
    static UserProxy& users() { return UserProxy::getInstance(); }
    // Until n calls are answered; calls queued behind another go out on the queue's next tick.
    bool settleAll(std::size_t n) {
        for (int tick = 0; tick < 10; ++tick) {
            // Waits for no more calls than have been sent so far; asking for all n at once would
            // wait on calls the queue still holds back. Advancing by 1000 ms then gives the queue
            // its tick.
            if (!settle(std::min(n, server->calls().size()))) return false;
            if (server->calls().size() >= n) return true;
            advance(1000);
        }
        // After ten ticks the plain wait decides, so a call that never goes out makes the result
        // false.
        return settle(n);
    }
    std::vector<std::string> typesSeen() const { return recorder.types(); }
    // Declared before seen, which refers into it: members are initialised in the order of
    // declaration. Only these two commands are recorded.
    testsupport::NotificationRecorder recorder{{"GameLoginCommand", "RegisterNewUserCommand"}};
    std::vector<testsupport::NotificationRecorder::Seen>& seen = recorder.seen;
};

TEST(ZoneRules, ZonesSortByIdAsNumbersAndReadWithTheirNumberText) {
    struct Case {
        std::vector<std::string> ids, sorted;
    };
    // Ids compare as numbers, so 2 comes before 10. An id that is not a number throughout goes
    // behind all numbers: "03x" is not read as 3 and follows 20.
    const Case cases[] = {
        {{"10", "2", "1"}, {"1", "2", "10"}},
        {{"3", "03x", "20", "x"}, {"3", "20", "03x", "x"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        std::vector<InfoZoneVo> zones;
        for (const auto& id : c.ids)
            zones.push_back({id, "z" + id, 0});
        UserProxy::sortZones(zones);
        std::vector<std::string> got;
        for (const auto& z : zones)
            got.push_back(z.id);
        EXPECT_EQ(got, c.sorted);
    }
    EXPECT_EQ(InfoZoneVo::zoneNumText("7"), "7区");
    EXPECT_EQ(InfoZoneVo::zoneNumText("12"), "12区");
}

TEST(ZoneRules, LoginResponseSplitsOnlyOnChannelsThatAppendParameters) {
    struct Case {
        const char* channel;
        const char* response;
        const char* id;
        const char* params;
    };
    // The cut is made at the first brace, so the second one inside "a{b" stays in the parameters.
    // For fenwick an object without a token remains part of the id, while one with a token is
    // removed and not passed on as parameters. For ondrel the parameters keep the token.
    const Case cases[] = {
        {"ondrel", R"(u77{"sid":"a{b"})", "u77", R"({"sid":"a{b"})"},
        {"tbx", "u78", "u78", ""},
        {"fenwick", R"(u77{"sid":1})", R"(u77{"sid":1})", ""},
        // A session token that follows the user id is not part of it.
        {"fenwick", R"(u77-fenwick{"token":"t1"})", "u77-fenwick", ""},
        {"ondrel", R"(u77{"platform":"kix","token":"t1"})", "u77", R"({"platform":"kix","token":"t1"})"},
    };
    for (const auto& c : cases) {
        const auto got = UserProxy::splitLoginResponse(c.channel, c.response);
        EXPECT_EQ(got.userId, c.id) << c.channel;
        EXPECT_EQ(got.channelParams, c.params) << c.channel;
    }
}

TEST(ZoneRules, SessionTokenIsTheTokenOfTheResponsesObject) {
    struct Case {
        const char* response;
        const char* token;
    };
    // A response without an object, a token that is not a string and an object that does not parse
    // all give an empty token.
    const Case cases[] = {
        {R"(u1-fenwick{"token":"simtokenu1x1"})", "simtokenu1x1"},
        {R"(u1{"platform":"kix","token":"abc"})", "abc"},
        {"u1-fenwick", ""},
        {R"(u1{"token":5})", ""},
        {R"(u1{"token":"x")", ""},  // cut short
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserProxy::sessionTokenOf(c.response), c.token) << c.response;
}

TEST(ZoneRules, DevelopmentServerTakesOnlyATokenIssuedForTheAccount) {
    struct Case {
        const char* token;
        const char* account;
        bool fits;
    };
    // A fitting token is "simtoken", the account up to its dash, "x" and then digits up to the
    // end. The account part must match in full: 1000 does not fit 10001. A missing number after
    // the x or a letter behind it does not fit either.
    const Case cases[] = {
        {"simtoken10001x1", "10001-fenwick", true},  {"simtokenu5x12", "u5", true},
        {"simtoken10001x1", "10002-fenwick", false}, {"simtoken1000x1", "10001-fenwick", false},
        {"simtoken10001x", "10001-fenwick", false},  {"simtoken10001x1a", "10001-fenwick", false},
        {"token10001x1", "10001-fenwick", false},    {"", "10001-fenwick", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(devserver::Gateway::sessionFits(c.token, c.account), c.fits) << c.token << " " << c.account;
}

class SessionLoginTest : public ZoneLoginTest {
  protected:
    // Set in the constructor because the harness's SetUp runs after it and so finds the flag in
    // place.
    SessionLoginTest() { checkSession = true; }
};

TEST_F(SessionLoginTest, ChannelSessionReachesTheServerWhichRefusesAnotherAccountsToken) {
    fixture("6001", R"({"err":0,"result":{"user":{"name":"甲"}}})");
    me::natx::NATX_Any::sdkPfName = "fenwick";
    users().getUserInfoOnLoginBack("OnLogicSucceed", R"(u5-fenwick{"token":"simtokenu5x3"})");
    EXPECT_EQ(user().openid.toString(), "u5-fenwick");
    users().getGameUserInfo();
    // Two calls: the login info and the configuration request that follows it.
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(server->calls().at(0)["paras"][1].toString(), "simtokenu5x3") << "sent as the login key";
    EXPECT_EQ(user().name, "甲");
    fixture("6006", R"({"err":0,"result":{"user":{"name":"新人"}}})");
    Value reg;
    users().RegisterNewRole("新人", "女", "img_head1.png", [&](const Value& r) { reg = r; });
    // The registration may wait behind calls still in the queue, so the queue is pumped until the
    // callback has filled reg; undefined stands for no reply yet.
    ASSERT_TRUE(pumpQueued([&] { return !reg.isUndefined(); }));
    EXPECT_EQ(lastCallOf(6006)["paras"][3].toString(), "simtokenu5x3");
    EXPECT_EQ(reg["user"]["name"].toString(), "新人") << "a registration with the session is taken";
    // The application's and the native side's lines are searched together, as the token must
    // appear in neither.
    std::vector<std::string> lines = App::log().lines();
    const auto& native = me::natxManager::NATXManager::getInstance().nativeLog();
    lines.insert(lines.end(), native.begin(), native.end());
    for (const auto& line : lines)
        EXPECT_EQ(line.find("simtokenu5x3"), std::string::npos) << line;

    // Another account with that token, and a channel that gave none, are refused.
    closePopups();
    // The first response pairs account u6 with the token of u5; the second has no object and so
    // gives an empty token.
    for (const char* response : {R"(u6-fenwick{"token":"simtokenu5x3"})", "u7-fenwick"}) {
        freshLink();  // the refusal stops the queue until a restart
        users().getUserInfoOnLoginBack("OnLogicSucceed", response);
        // A marker name: if the login info were applied, it would be replaced by the 甲 of the 6001
        // reply.
        user().name = "未进入";
        users().getGameUserInfo();
        ASSERT_TRUE(settle(server->calls().size() + 1));
        EXPECT_EQ(user().name, "未进入") << "a refused login applies no login info: " << response;
        EXPECT_TRUE(query().isShown()) << "the refusal offers a restart";
        closePopups();
    }
}

TEST_F(ZoneLoginTest, ZoneListArrivesSortedWithPlayedAndLastZone) {
    // The ids arrive as 10, 2, 1, so both the number sort and the reading of the fields are put to
    // the test. Zone 10 carries a field that the client has no use for.
    fixture("6000", R"({"err":0,"result":{"zonelist":[{"id":"10","name":"十","isNew":1,"extra":5},
        {"id":"2","name":"二","isNew":0},{"id":"1","name":"一"}],
        "userZoneInfo":{"playedZones":[{"id":"2"}],"lastZone":{"id":"2"}}}})");
    int done = 0;
    users().getZoneList([&] { ++done; });
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(server->calls().at(0)["paras"][0].toString(), "1.7.0");
    ASSERT_EQ(done, 1);
    ASSERT_EQ(users().zoneList().size(), 3u);
    EXPECT_EQ(users().zoneList()[0].id, "1");
    EXPECT_EQ(users().zoneList()[2].id, "10");
    EXPECT_TRUE(users().zoneList()[2].markedNew());
    ASSERT_TRUE(users().userLastZone().has_value());
    EXPECT_EQ(users().userLastZone()->id, "2");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, "GameLoginCommand_updateZoneList");
    // The screen gets a list built from the parsed zones and not the reply itself: it is sorted,
    // and "extra" is gone. The second part of the body holds the played zones.
    const Value& zones = seen[0].body[0];
    EXPECT_EQ(zones[0]["id"].toString(), "1");
    EXPECT_FALSE(zones[2].has("extra"));
    EXPECT_EQ(seen[0].body[1][0]["id"].toString(), "2");
}

TEST_F(ZoneLoginTest, ReplyWithoutZoneInfoOrWithUpdate) {
    // No played zones and no last zone; a second list replaces the first.
    fixture("6000", R"({"err":0,"result":{"zonelist":[{"id":"4","name":"四"}]}})");
    users().getZoneList();
    ASSERT_TRUE(settle(1));
    EXPECT_TRUE(users().userPlayedZones().empty());
    EXPECT_FALSE(users().userLastZone().has_value());
    ASSERT_EQ(users().zoneList().size(), 1u);

    // An update stops at the dialog: no list reaches the screen and the handler does not run.
    fixture("6000", R"({"err":0,"result":{"update":{"updateType":1,"updateInfo":"新","updateUrl":"https://x"},
        "zonelist":[{"id":"9","name":"九"}]}})");
    seen.clear();
    int done = 0;
    users().getZoneList([&] { ++done; });
    // Two calls in total, counting the one answered above.
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(me::view::panel::start::UIPanelUpdateVersionAlert::getInstance()->isShown());
    // Zone 9 came in the same reply as the update and was not stored, so the earlier list stands.
    EXPECT_EQ(users().zoneList().at(0).id, "4");
}

TEST_F(ZoneLoginTest, PlayerInfoSendsChannelParametersOnlyWhereTheChannelAppendsThem) {
    fixture("6001", R"({"err":0,"result":{"user":{}}})");
    me::natx::NATX_Any::sdkPfName = "ondrel";
    // Splits the response at once: u9 becomes the openid, and the object behind it is kept for the
    // login call, which sends it as its fourth argument.
    users().getUserInfoOnLoginBack("login_success", R"(u9{"t":1})");
    EXPECT_EQ(user().openid.toString(), "u9");
    users().getGameUserInfo();
    ASSERT_TRUE(settle(1));
    const Value paras = server->calls().at(0)["paras"];
    ASSERT_EQ(paras.size(), 4u);
    EXPECT_EQ(paras[0].toString(), "{}");
    EXPECT_EQ(paras[3].toString(), R"({"t":1})");

    me::natx::NATX_Any::sdkPfName = "fenwick";
    users().getGameUserInfo();
    // Each reply also asks for the configuration, which sends the two pet-book set levels.
    ASSERT_TRUE(settleAll(8));
    EXPECT_EQ(server->calls().at(4)["cmd"].toInt(), 6001);
    EXPECT_EQ(server->calls().at(4)["paras"].size(), 3u);
}

TEST_F(ZoneLoginTest, ExistingPlayerEntersTheMapAndNewPlayerRegistersFirst) {
    // Reads the newest call at the moment it is used, so it is meaningful only after settleAll has
    // let the queue run dry.
    auto lastCmd = [&] { return server->calls().back()["cmd"].toInt(); };

    fixture("6001", R"({"err":0,"result":{"isNewUser":false,"user":{"name":"老玩家"}}})");
    users().getGameUserInfo();
    ASSERT_TRUE(settleAll(4));  // the configuration is followed by the two pet-book set levels
    EXPECT_FALSE(users().isNewUser);
    EXPECT_EQ(user().name, "老玩家") << "the login info is applied";
    EXPECT_EQ(server->calls().at(1)["cmd"].toInt(), 6002)
        << "the configuration is asked for after the login info is applied";
    EXPECT_EQ(lastCmd(), 6211);
    // Both paths end by closing the login screen; they differ in whether the registration is
    // hidden or shown before that.
    EXPECT_EQ(typesSeen(),
              (std::vector<std::string>{"RegisterNewUserCommand_hide", "GameLoginCommand_close"}));
    EXPECT_FALSE(fw::data::GameConfig::readLoginInfo()["loginBtn"].toBoolean());
    closePopups();

    seen.clear();
    fixture("6001", R"({"err":0,"result":{"isNewUser":true}})");
    users().getGameUserInfo();
    // Four calls of the first login and one 6001. A new player asks for no configuration yet, so
    // the last command is still 6001.
    ASSERT_TRUE(settleAll(5));
    EXPECT_TRUE(users().isNewUser);
    EXPECT_EQ(user().name, "老玩家") << "a new player's info is applied only after the registration";
    EXPECT_EQ(lastCmd(), 6001);
    EXPECT_EQ(typesSeen(),
              (std::vector<std::string>{"RegisterNewUserCommand_show", "GameLoginCommand_close"}));

    // Registration: the reply reaches the callback unchanged; the screen then enters the map.
    fixture("6006", R"({"err":0,"result":{"user":{"name":"新人"}}})");
    Value reg;
    users().RegisterNewRole("新人", "男", "img_head3.png", [&](const Value& r) { reg = r; });
    ASSERT_TRUE(settleAll(6));
    EXPECT_EQ(server->calls().at(5)["paras"][2].toString(), "img_head3.png");
    // The registration callback only hands the reply over; applying it and entering the map are
    // separate steps, and in this order the new name is in place before the configuration is
    // requested.
    users().setUserInfo(reg);
    users().beforeEnterMap();
    ASSERT_TRUE(settleAll(9));
    EXPECT_EQ(user().name, "新人");
    // Index 5 was the registration, so the configuration request is index 6, and the two set
    // levels bring the total to nine.
    EXPECT_EQ(server->calls().at(6)["cmd"].toInt(), 6002);
    EXPECT_TRUE(users().isNewUser);
}

TEST_F(ZoneLoginTest, WelcomeVideoOnceWhenTheBuildPlaysItAndNeverWhenItDoesNot) {
    using me::view::panel::video::UIWelcomeVideoAlert;
    // PlayWelcomeVideo is global, and a failed ASSERT returns from the test at once; the
    // destructor puts the flag back and hides the window on every way out.
    struct Restore {
        ~Restore() {
            AppConfig::PlayWelcomeVideo = false;
            UIWelcomeVideoAlert::getInstance()->hide();
        }
    } restore;
    // Volume takes no part in the rule; it is there to show that saving playVideo later does not
    // drop its neighbours.
    fw::data::GameConfig::savePrivateConfig(Value::object({{"playVideo", true}, {"Volume", 40}}));
    users().setUserInfo(Json::parse(R"({"user":{}})"));
    // The configuration's own calls (pet-book set levels) may follow its request.
    auto configAsks = [&] {
        // Taken once into a local, so that begin and end belong to the same list.
        const auto calls = server->calls();
        return std::count_if(calls.begin(), calls.end(),
                             [](const Value& c) { return c["cmd"].toInt() == 6002; });
    };

    // A build without the video goes straight on and leaves the setting alone.
    users().beforeEnterMap();
    ASSERT_TRUE(pumpQueued([&] { return configAsks() == 1; }));
    EXPECT_TRUE(fw::data::GameConfig::readPrivateConfig()["playVideo"].toBoolean());

    // With it, the video window comes first, once; the island follows when it is closed.
    AppConfig::PlayWelcomeVideo = true;
    // Shows the window and returns without sending a request. Entering the map resumes when the
    // window closes, which is why the count of 6002 stays at 1 until the tap.
    users().beforeEnterMap();
    const auto video = UIWelcomeVideoAlert::getInstance();
    ASSERT_TRUE(video->isShown());
    EXPECT_EQ(configAsks(), 1) << "nothing is asked while the video plays";
    // A tap on the close button ends it, from inside the window's own event.
    platform::events::MouseEvent tap(platform::events::MouseEvent::CLICK, true);
    video->btnClose->dispatchEvent(tap);
    EXPECT_FALSE(video->isShown());
    ASSERT_TRUE(pumpQueued([&] { return configAsks() == 2; }));
    const Value stored = fw::data::GameConfig::readPrivateConfig();
    EXPECT_FALSE(stored["playVideo"].toBoolean());
    EXPECT_EQ(stored["Volume"].toInt(), 40) << "the other settings are kept";
    users().beforeEnterMap();
    EXPECT_FALSE(UIWelcomeVideoAlert::getInstance()->isShown()) << "shown once";
    ASSERT_TRUE(settle(3));
}

TEST_F(ZoneLoginTest, ShippedFixturesAnswerByAccount) {
    // Copies the fixtures that the game ships over those of the harness, in the plain and the
    // newplayer form, so the server has to choose by account.
    for (const char* name : {"6000.json", "6000@newplayer.json", "6001.json", "6001@newplayer.json"})
        std::filesystem::copy_file(std::filesystem::path(GAME_SOURCE_DIR) / "devserver/fixtures" / name,
                                   root / "fixtures" / name,
                                   std::filesystem::copy_options::overwrite_existing);
    struct Case {
        const char* account;
        bool isNew;
        std::vector<std::string> zones;
    };
    const Case cases[] = {
        {"u1001", false, {"1", "2", "3", "10"}},
        {"newplayer", true, {"1", "2"}},
        {"../newplayer", false, {"1", "2", "3", "10"}},  // not a plain name: the common fixture
    };
    std::size_t calls = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        // The openid serves as the account name by which the server picks the fixture.
        user().openid = c.account;
        users().getZoneList();
        // The expected count runs on over all cases: 1 and 5 after the first, 6 and 7 after the
        // new player, 8 and 12 after the last.
        ASSERT_TRUE(settle(++calls));
        users().getGameUserInfo();
        // A returning player also asks for the configuration, then sends the pet-book set levels.
        calls += c.isNew ? 1 : 4;
        ASSERT_TRUE(settleAll(calls));
        std::vector<std::string> ids;
        for (const auto& z : users().zoneList())
            ids.push_back(z.id);
        EXPECT_EQ(ids, c.zones);
        EXPECT_EQ(users().isNewUser, c.isNew);
        if (!c.isNew) {
            EXPECT_EQ(users().map->items.size(), 10u) << "the returning player's island";
            EXPECT_EQ(users().map->islandNumber, 1);
            EXPECT_TRUE(users().manual->zumbraDic.has("3001"));
        }
        // Windows opened by one account's login are closed before the next account starts.
        closePopups();
    }
}

}  // namespace
