/*
 * Puts host names and source flags into the AppConfig statics and checks the addresses URI forms
 * from them. Those settings, NATX_Any::sdkPfName and the host URI has picked are shared by the
 * whole process, so the fixture sets fixed values before a test and restores afterwards. A picked
 * host goes from a JSON list through URI::configSvr into URI::serverRoot and on into URI::gateway,
 * so a gateway check has to configure first. The last two tests stand outside the fixture: one
 * restores the settings it changes by itself, the other reads the build's own values.
 */
#include "URI.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "AppConfig.h"
#include "ZumbraClientMobile.h"
#include "me/natx/NATX_Any.h"
#include "platform/data/Json.h"
#include "platform/runtime/Random.h"

namespace {

using platform::data::Json;

// Settings as a build sets them; restored after each test.
class URITest : public ::testing::Test {
  protected:
    void SetUp() override {
        AppConfig::liveContentHost = "cdn.live.test";
        AppConfig::overseasContentHost = "cdn.abroad.test";
        AppConfig::testHost = "qa.test";
        AppConfig::devGameHost = "127.0.0.1:8443";
        AppConfig::devResourceHost = "res.dev.test";
        AppConfig::onlineResourceHost = "oss.test";
        me::natx::NATX_Any::sdkPfName.clear();
        // A host picked by an earlier test would otherwise still be held when this one starts.
        URI::resetServerRoot();
    }
    void TearDown() override {
        // The build's own hosts back: a test after these reads them.
        AppConfig::liveContentHost = hosts[0];
        AppConfig::overseasContentHost = hosts[1];
        AppConfig::testHost = hosts[2];
        AppConfig::devGameHost = hosts[3];
        AppConfig::devResourceHost = hosts[4];
        AppConfig::onlineResourceHost = hosts[5];
        AppConfig::SvrFlag = svr;
        AppConfig::ResPath = res;
        // Put back to a constant, not to a saved value, so true has to stay the build's setting
        // for this flag. The summary line test below counts on it.
        AppConfig::IslandResApp = true;
        me::natx::NATX_Any::sdkPfName.clear();
        URI::resetServerRoot();
    }
    // The list address without its changing time value.
    static std::string listAddress() {
        const std::string url = URI::svrCfgUrl();
        // Without "?ver=" in the address, find gives npos and substr returns the whole address, so
        // the comparison in the test shows what was formed instead.
        return url.substr(0, url.find("?ver="));
    }
    // These initialisers run when the fixture object is constructed, which is before SetUp, so
    // they hold the build's values and not the test hosts. A new fixture object is made per test;
    // moving these copies into SetUp after its assignments would save the wrong hosts.
    std::int32_t svr = AppConfig::SvrFlag, res = AppConfig::ResPath;
    const std::string hosts[6] = {AppConfig::liveContentHost, AppConfig::overseasContentHost,
                                  AppConfig::testHost,        AppConfig::devGameHost,
                                  AppConfig::devResourceHost, AppConfig::onlineResourceHost};
};

TEST_F(URITest, EachServerSetFormsItsListAndGatewayAddresses) {
    struct Case {
        std::int32_t flag;
        const char* channel;
        const char* list;
        const char* gateway;
    };
    // The flag chooses both the list host and the folder, while the gateway keeps the picked host
    // game.test and takes just the folder from the flag. The channel name matters in the online
    // set, where "kestrinoversea" moves the list to the overseas host. The unknown flag 42 uses
    // the test host but with the ordinary Gameserver folder, not Gameserver_t.
    const Case cases[] = {
        {AppConfig::SvrLocal, "", "https://127.0.0.1:8443/Vessimo/Gameserver/serverlist.json",
         "https://game.test/Vessimo/Gameserver/Amfphp/index.php"},
        {AppConfig::SvrRemote, "", "https://127.0.0.1:8443/Vessimo/Gameserver/serverlist.json",
         "https://game.test/Vessimo/Gameserver/Amfphp/index.php"},
        {AppConfig::SvrOnline, "", "https://cdn.live.test/Vessimo/Gameserver/serverlist.json",
         "https://game.test/Vessimo/Gameserver/Amfphp/index.php"},
        {AppConfig::SvrOnline, "kestrinoversea", "https://cdn.abroad.test/Vessimo/Gameserver/serverlist.json",
         "https://game.test/Vessimo/Gameserver/Amfphp/index.php"},
        {AppConfig::SvrOnlineTest, "", "https://qa.test/Vessimo/Gameserver_t/serverlist_t.json",
         "https://game.test/Vessimo/Gameserver_t/Amfphp/index.php"},
        {AppConfig::SvrSeverTest, "", "https://127.0.0.1:8443/ZumbraServerPro/serverlist.json",
         "https://game.test/ZumbraServerPro/Amfphp/index.php"},
        {42, "", "https://qa.test/Vessimo/Gameserver/serverlist.json",
         "https://game.test/Vessimo/Gameserver/Amfphp/index.php"},
    };
    // One entry holding the whole weight makes the pick certain whatever is drawn, and the host
    // stays set through the loop because nothing in it configures again.
    ASSERT_TRUE(URI::configSvr(R"([{"host":"game.test","weight":1}])"));
    for (const auto& c : cases) {
        AppConfig::SvrFlag = c.flag;
        me::natx::NATX_Any::sdkPfName = c.channel;
        EXPECT_EQ(listAddress(), c.list) << c.flag << " " << c.channel;
        EXPECT_EQ(URI::gateway(), c.gateway) << c.flag;
    }
}

TEST_F(URITest, TheListAddressCarriesTheTimeSoItIsNeverCached) {
    const std::string first = URI::svrCfgUrl();
    // Two calls back to back could read the same clock value and give equal addresses; the pause
    // lets the time move on.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const std::string second = URI::svrCfgUrl();
    EXPECT_NE(first, second);
    EXPECT_NE(first.find("serverlist.json?ver="), std::string::npos);
}

TEST_F(URITest, ResourceRootsFollowTheResourceSource) {
    struct Case {
        std::int32_t res;
        const char* assets;
    };
    // The loopback host in the first row is not set by SetUp, so this row rests on the build's own
    // AppConfig::loopbackResourceHost. The application source gives a path with no scheme or host.
    const Case cases[] = {
        {AppConfig::ResLocal, "http://127.0.0.1/Vessimo/res/ZumbraRes/"},
        {AppConfig::ResRemote, "http://res.dev.test/Vessimo/ResRemote/"},
        {AppConfig::ResApp, "/Vessimo/ResRemote/"},
        {AppConfig::ResOnline, "https://oss.test/Vessimo/ResRemote/"},
        {AppConfig::ResRemoteTest, "http://res.dev.test/Vessimo/ResRt/"},
    };
    for (const auto& c : cases) {
        AppConfig::ResPath = c.res;
        const std::string a = c.assets;
        EXPECT_EQ(URI::assetsUrl(), a);
        EXPECT_EQ(URI::osvanResPath(), a + "osvan/");
        EXPECT_EQ(URI::fontUrl(), a + "vqx/font/");
        EXPECT_EQ(URI::buildVqxUrl(), a + "vqx/building/");
        // The appending forms keep what the buffer held and add the same address.
        std::string held = "x";
        URI::appendBuildVqxUrl(held);
        EXPECT_EQ(held, "x" + a + "vqx/building/");
        held = "y";
        URI::appendAssetsUrl(held);
        EXPECT_EQ(held, "y" + a);
        EXPECT_EQ(URI::soundUrl(), a + "sound/");
        EXPECT_EQ(URI::gameitemUrl(), a + "pic/gameitem/");
        EXPECT_EQ(URI::welcomeVideoUrl(), a + "video/welcome.mp4");
        // Island packages stay in the application directory whatever the source.
        EXPECT_EQ(URI::islandUrl(), "/Vessimo/ResRemote/vqx/island/") << c.res;
    }
    AppConfig::ResPath = AppConfig::ResOnline;
    // With the flag off, the island folder follows ResPath like the other folders, so the online
    // host now appears in it.
    AppConfig::IslandResApp = false;
    EXPECT_EQ(URI::islandUrl(), "https://oss.test/Vessimo/ResRemote/vqx/island/");
}

// The building folder is kept between calls: a setting it rests on, changed, changes it as the
// folder made afresh from the vqx root changes, and its version moves exactly when it changed.
TEST_F(URITest, TheKeptBuildingFolderFollowsEverySettingItRestsOn) {
    // The value 9 matches no named source, so the kept folder is also checked against the fallback
    // for an unknown one.
    const std::int32_t sources[] = {AppConfig::ResLocal,  AppConfig::ResRemote,     AppConfig::ResApp,
                                    AppConfig::ResOnline, AppConfig::ResRemoteTest, 9};
    // Pointers let one loop change and restore each static in place. For a given source some of
    // these hosts play no part, and they are here to show that changing them leaves the folder and
    // its version alone.
    std::string* const settings[] = {&AppConfig::loopbackResourceHost, &AppConfig::devResourceHost,
                                     &AppConfig::onlineResourceHost, &AppConfig::devGameHost,
                                     &AppConfig::liveContentHost};
    for (const std::int32_t res : sources) {
        std::uint64_t version = URI::buildVqxUrlVersion();
        AppConfig::ResPath = res;
        const std::string folder = URI::buildVqxUrl();
        EXPECT_EQ(folder, URI::vqxUrl() + "building/") << res;
        for (std::string* setting : settings) {
            SCOPED_TRACE(testing::Message() << res << " " << *setting);
            // Read before the setting changes, while the kept folder still matches the old one.
            // The last check of the previous round asked for the folder again after restoring, so
            // the version is settled by now.
            version = URI::buildVqxUrlVersion();
            const std::string was = *setting;
            *setting = was + ".changed";
            const std::string changed = URI::buildVqxUrl();
            EXPECT_EQ(changed, URI::vqxUrl() + "building/");
            // Checks both directions at once. With ResOnline, "oss.test" becoming
            // "oss.test.changed" alters the folder and must move the version; a changed
            // devResourceHost leaves the folder text equal, so the version must stay.
            EXPECT_EQ(URI::buildVqxUrlVersion() != version, changed != folder);
            std::string appended = "x";
            URI::appendBuildVqxUrl(appended);
            EXPECT_EQ(appended, "x" + changed);
            *setting = was;
            EXPECT_EQ(URI::buildVqxUrl(), folder);
        }
    }
    // The source's own host is read: a changed one is in the folder at once.
    AppConfig::ResPath = AppConfig::ResOnline;
    AppConfig::onlineResourceHost = "oss.other.test";
    EXPECT_EQ(URI::buildVqxUrl(), "https://oss.other.test/Vessimo/ResRemote/vqx/building/");
    AppConfig::ResPath = AppConfig::ResRemoteTest;
    EXPECT_EQ(URI::buildVqxUrl(), "http://res.dev.test/Vessimo/ResRt/vqx/building/");
}

TEST_F(URITest, HeadPicturesAreAddressedOnlyFromPlainFileNames) {
    AppConfig::ResPath = AppConfig::ResApp;
    struct Case {
        const char* name;
        const char* url;
    };
    // A name containing "head" goes to the head folder and others go to pet; the match is
    // case-sensitive, so "Head.png" lands in pet. Separators of either kind, a scheme, a query or
    // an empty name give an empty address, even when "head" occurs in the name.
    const Case cases[] = {
        {"img_head5.png", "/Vessimo/ResRemote/pic/head/img_head5.png"},
        {"pet_1001.png", "/Vessimo/ResRemote/pic/pet/pet_1001.png"},
        {"Head.png", "/Vessimo/ResRemote/pic/pet/Head.png"},
        {"../head.png", ""},
        {"head/../../x.png", ""},
        {"https://evil.test/head.png", ""},
        {"head.png?x=1", ""},
        {"sub\\head.png", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(URI::getOtherHeadUrl(c.name), c.url) << c.name;
}

TEST_F(URITest, WeightedPickWalksTheRunningTotal) {
    const auto entries = Json::parse(R"([{"host":"a.test","weight":1},{"host":"b.test","weight":0},
                                         {"host":"c.test","weight":3}])");
    // A draw d in [0, 1) stands for floor(d * 4) + 1.
    struct Case {
        double draw;
        const char* host;
    };
    // The weights 1, 0 and 3 give running totals 1, 1 and 4. A draw of 0.24 becomes floor(0.96) +
    // 1 = 1, which a.test reaches; 0.25 becomes 2, which passes a.test and b.test and is reached
    // at c.test; 0.999 becomes 4, still within the total.
    const Case cases[] = {
        {0.0, "a.test"}, {0.24, "a.test"}, {0.25, "c.test"}, {0.5, "c.test"}, {0.999, "c.test"}};
    for (const auto& c : cases)
        EXPECT_EQ(URI::getServerRoot(entries, c.draw).value_or("none"), c.host) << c.draw;
}

TEST_F(URITest, ZeroWeightHostIsNeverPickedOverManyDraws) {
    // One generator serves all the calls, so the draws move on from one to the next. Weights of 1
    // to 3 put about 100 of the 400 picks on a.test and 300 on c.test, which leaves the last
    // comparison a wide margin.
    platform::runtime::Random random(7);
    int counts[3] = {};
    for (int i = 0; i < 400; ++i) {
        ASSERT_TRUE(URI::configSvr(R"([{"host":"a.test","weight":1},{"host":"b.test","weight":0},
                                       {"host":"c.test","weight":3}])",
                                   random));
        counts[URI::serverRoot() == "a.test" ? 0 : URI::serverRoot() == "b.test" ? 1 : 2]++;
    }
    EXPECT_EQ(counts[1], 0);
    EXPECT_GT(counts[0], 0);
    EXPECT_GT(counts[2], counts[0]);
}

TEST_F(URITest, ListsWithoutAUsableHostYieldNone) {
    struct Case {
        const char* name;
        const char* text;
        const char* host;  // "" for none
    };
    // No list here has more than one usable host, so the result is the same for any draw. A weight
    // may be text, an object's values are walked like a list's, and a missing weight counts as
    // none. In the skipped-host row the weight 5 of "a b" must not win over the 1 of
    // "ok.test:8443".
    const Case cases[] = {
        {"weight as text with a fraction", R"([{"host":"a.test","weight":"2.9"}])", "a.test"},
        {"object read like a list", R"({"x":{"host":"a.test","weight":1}})", "a.test"},
        {"all weights 0", R"([{"host":"a.test","weight":0},{"host":"b.test"}])", ""},
        {"empty list", "[]", ""},
        {"empty text", "", ""},
        {"not JSON", "<html>502</html>", ""},
        {"a scalar", "42", ""},
        {"host with a path", R"([{"host":"evil.test/x?","weight":5}])", ""},
        {"host with a scheme", R"([{"host":"https://evil.test","weight":5}])", ""},
        {"bad host skipped, good one kept",
         R"([{"host":"a b","weight":5},{"host":"ok.test:8443","weight":1}])", "ok.test:8443"},
        {"negative weight", R"([{"host":"a.test","weight":-3}])", ""},
    };
    for (const auto& c : cases) {
        const bool picked = URI::configSvr(c.text);
        EXPECT_EQ(picked, *c.host != 0) << c.name;
        // The rows run without a reset between them, so this also shows that a failed configSvr
        // clears the host an earlier row picked: "all weights 0" follows two rows that chose
        // a.test.
        EXPECT_EQ(URI::serverRoot(), c.host) << c.name;
    }
}

TEST_F(URITest, PlainHostsAreNamesWithAnOptionalPort) {
    // Labels between dots may not be empty or begin or end with a hyphen, which also rules out a
    // leading or trailing dot. After a colon one port number is required; 0 and 99999 fall outside
    // the valid range.
    const std::pair<const char*, bool> cases[] = {
        {"game.test", true},
        {"127.0.0.1:8443", true},
        {"a-b.c", true},
        {"localhost", true},
        {"", false},
        {"-a.test", false},
        {"a-.test", false},
        {"a..test", false},
        {"a.test:", false},
        {"a.test:0", false},
        {"a.test:99999", false},
        {"a.test/x", false},
        {"user@a.test", false},
        {"a.test:80:80", false},
        {".a.test", false},
        {"a.test.", false},
    };
    for (const auto& [host, ok] : cases)
        EXPECT_EQ(URI::isPlainHost(host), ok) << host;
}

TEST(ConfigStr, SummaryLineNamesEverySetting) {
    // There is no fixture to restore these. The EXPECT checks do not stop the test when they fail,
    // so the lines at the end still run.
    const auto svr = AppConfig::SvrFlag, res = AppConfig::ResPath;
    AppConfig::SvrFlag = AppConfig::SvrOnline;
    AppConfig::ResPath = AppConfig::ResApp;
    EXPECT_EQ(ZumbraClientMobile::getConfigStr(),
              "游戏配置信息 版本号:1.7.20 服务器:线上 资源:APP Osvan资源:继承资源配置 岛屿地图资源:应用 "
              "神兽动画资源:继承资源配置 快捷键打开调试信息:否");
    // This flag has no name in the summary, so its number 5 is printed, as is the 9 of the unknown
    // source.
    AppConfig::SvrFlag = AppConfig::SvrSeverTest;
    AppConfig::ResPath = 9;
    AppConfig::OsvanResRemote = AppConfig::PetMvResRemote = AppConfig::ShutcutTest = true;
    AppConfig::IslandResApp = false;
    EXPECT_EQ(
        ZumbraClientMobile::getConfigStr(),
        "游戏配置信息 版本号:1.7.20 服务器:未定义 5 资源:未定义 9 Osvan资源:远程 岛屿地图资源:继承资源配置 "
        "神兽动画资源:远程 快捷键打开调试信息:是");
    AppConfig::OsvanResRemote = AppConfig::PetMvResRemote = AppConfig::ShutcutTest = false;
    AppConfig::IslandResApp = true;
    AppConfig::SvrFlag = svr;
    AppConfig::ResPath = res;
}

TEST(BuildSettings, TheDevSetPointsEveryHostAtTheLoopbackServer) {
#ifdef GAME_DEV_SET
    EXPECT_EQ(AppConfig::SvrFlag, AppConfig::SvrLocal);
    // Searching backwards from position 0 can match just at the start, so this is a prefix test,
    // and the colon demands a port after the address.
    for (const auto& h : AppConfig::webHosts())
        EXPECT_EQ(h.rfind("127.0.0.1:", 0), 0u) << h;
    // The development key; a release build takes its key from the environment at configure time.
    EXPECT_EQ(AppConfig::sdkStartupKey().size(), 25u);
#else
    EXPECT_EQ(AppConfig::SvrFlag, AppConfig::SvrOnline);
    for (const auto& h : AppConfig::webHosts())
        EXPECT_EQ(h.find("127.0.0.1"), std::string::npos) << h;
#endif
}

}  // namespace
