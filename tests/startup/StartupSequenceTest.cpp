// The whole start-up, headless against the development server on loopback: the order of its
// steps as the log and the channel show them, the registrations it leaves, and what the player
// sees when the server list, the channel SDK or the update check let it down.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "App.h"
#include "AppConfig.h"
#include "URI.h"
#include "ZumbraClientMobile.h"
#include "com/quenda/mirbane/extendsion/ExtendSion.h"
#include "devserver/DevServer.h"
#include "me/ApplicationFacade.h"
#include "me/controller/GameLinks.h"
#include "me/controller/register/Command_DMR.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/ShopProxy.h"
#include "me/model/proxy/StoreProxy.h"
#include "me/model/proxy/SysMessageProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/SceneMapBody.h"
#include "me/natxManager/NATXManager.h"
#include "me/view/mediator/ApplicationMediator.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/start/UICompanyLogoAlert.h"
#include "me/view/panel/start/UIGameCheckUpdateAlert.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/map/MapBase.h"
#include "osvan/core/managers/LoaderManager.h"
#include "osvan/core/managers/ResLoader.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/data/Json.h"
#include "platform/display/TextField.h"
#include "platform/events/Keyboard.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/native/ExtensionRegistry.h"
#include "platform/native/SimulatedChannelSdk.h"
#include "platform/render/TestHarness.h"
#include "support/ChannelSdk.h"
#include "support/NotificationRecorder.h"
#include "support/TempFolder.h"

namespace {

using namespace me::view::panel::alert::useAlert;
using me::view::panel::start::UICompanyLogoAlert;
using me::view::panel::start::UIGameCheckUpdateAlert;
using platform::native::SimulatedChannelSdk;
using Phase = ZumbraClientMobile::Phase;

// A single entry makes the pick certain. The placeholder ends up as the development server's own
// address, which the first test compares with URI::serverRoot().
constexpr const char* kList = R"([{"host": "${HOST}", "weight": 1}])";

// Harness, server and content folder are shared by the whole suite, while the client works with
// process-wide singletons and settings. SetUp therefore puts those back to a known state before
// each test, and a test that changes more has to restore it itself.
class StartupSequenceTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The first test expects this size in a log line, so the two must change together.
        harness = new platform::render::TestHarness(800, 480);
        App::log().setDebugOutput(false);
        content = new TempFolder();
        devserver::DevServer::Options o;
        o.contentRoot = content->path();
        o.fixturesDir = GAME_SOURCE_DIR "/devserver/fixtures";
        o.certFile = DEVSERVER_CERT_DIR "/cert.pem";
        o.keyFile = DEVSERVER_CERT_DIR "/key.pem";
        server = new devserver::DevServer(o);
        server->start();
    }
    static void TearDownTestSuite() {
        // The server goes before the folder it serves from.
        delete server;
        delete content;
    }

    // Also called by hand for each case of the server list test, so it must be able to run again
    // after TearDown().
    void SetUp() override {
        AppConfig::SvrFlag = AppConfig::SvrLocal;
        // The port is read from the running server, so the host can be set only after
        // SetUpTestSuite has started it.
        AppConfig::devGameHost = "127.0.0.1:" + std::to_string(server->port());
        writeList(kList);
        // The app is shared, so a quit asked for by an earlier test would still be standing.
        harness->app().clearQuit();
        URI::resetServerRoot();
        // The next start-up registers its proxies, commands and mediators in a fresh hub.
        me::ApplicationFacade::resetInstance();
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
        sdk = testsupport::installChannelSdk([] { return harness->clock().now(); });
        // The log keeps the lines of earlier tests. findLog() begins at this position, so those do
        // not count.
        logFrom = App::log().lines().size();
    }
    void TearDown() override {
        // A test may end before start() has made a client. Taking it off the stage keeps it from
        // running on in the next test's frames.
        if (main) harness->stage().removeChild(main.get());
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
    }

    // Replaces the list with the text as it stands, which may be empty or not JSON at all.
    static void writeList(const std::string& text) {
        std::filesystem::create_directories(content->path() / "Vessimo/Gameserver");
        std::ofstream(content->path() / "Vessimo/Gameserver/serverlist.json", std::ios::trunc) << text;
    }

    // Putting the client on the stage is all it needs; the frames stepped by runUntil() do the
    // rest.
    void start() {
        main = std::make_shared<ZumbraClientMobile>();
        harness->stage().addChild(main);
    }

    // Frames until done() or `gameMs` of game time; the clock stands still while a load is in
    // flight, so that the loader's stall watchdog sees loopback answers as prompt as they are.
    bool runUntil(const std::function<bool()>& done, std::int64_t gameMs = 30000) {
        // Guards the time when the clock stands still: a load that never ends adds nothing to
        // spent, so only real time can stop the loop then.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        std::int64_t spent = 0;
        while (!done()) {
            if (spent > gameMs || std::chrono::steady_clock::now() > deadline) return false;
            if (App::commonLoader().busy()) {
                // A frame of 0 ms lets the client take up what has arrived, and the short real
                // pause gives the server time to answer.
                harness->app().step(1, 0);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            } else {
                // Outside loads a frame is worth 50 ms, so the default 30000 ms come to about 600
                // frames. Times taken inside done() are exact to one such frame.
                harness->app().step(1, 50);
                spent += 50;
            }
        }
        return true;
    }

    // The phase alone is not enough: the mediator must be there and connected as well. It is
    // missing until the start-up has set up the hub, hence the check for null.
    bool reachedLogin() const {
        auto m =
            me::ApplicationFacade::getInstance().retrieveMediator<me::view::mediator::ApplicationMediator>(
                me::view::mediator::ApplicationMediator::NAME);
        return main && main->phase() == Phase::Running && m && m->connected();
    }

    // The kept log lines since the test began that hold `text`, by position.
    std::vector<std::size_t> findLog(const std::string& text) const {
        // Positions in the whole log, not counted from logFrom, so those of two searches can be
        // compared to tell which line came first.
        std::vector<std::size_t> at;
        const auto& lines = App::log().lines();
        for (std::size_t i = logFrom; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) at.push_back(i);
        return at;
    }

    // Plain pointers, filled in SetUpTestSuite, so that nothing is built when the program loads.
    static inline platform::render::TestHarness* harness = nullptr;
    static inline devserver::DevServer* server = nullptr;
    static inline TempFolder* content = nullptr;
    std::shared_ptr<SimulatedChannelSdk> sdk;
    std::shared_ptr<ZumbraClientMobile> main;
    std::size_t logFrom = 0;
};

TEST_F(StartupSequenceTest, RunsItsStepsInOrderToTheLoginRequest) {
    // Negative means not seen yet.
    std::int64_t logoUp = -1, updateAsked = -1;
    start();
    // The condition also watches the start-up: it runs before each frame and notes the game time
    // at which the logo is first up and the update check first asked for. The checks for a
    // negative value keep later frames from overwriting these times.
    ASSERT_TRUE(runUntil([&] {
        if (logoUp < 0 && main->phase() == Phase::LogoAndLibraries &&
            UICompanyLogoAlert::getInstance()->appeared())
            logoUp = harness->clock().now();
        if (updateAsked < 0 && sdk->callCount("UmengManualUpdate") > 0) updateAsked = harness->clock().now();
        return reachedLogin();
    }));
    // The last step: the init command answers the login request with the login screen.
    const char* steps[] = {"游戏配置信息 版本号:1.7.20 服务器:本地 资源:APP",
                           "ZumbraClientMobile.start stageWH: 800 480",
                           "游戏版本:1.7.20",
                           "预加载资源包加载完毕",
                           "any返回事件：apkchannel  data:fenwick",
                           "开始加载初始化需要的资源",
                           "嵌入字体列表：[\"FontPangTouYu\"]",
                           "开始加载切换服务器配置文件：https://127.0.0.1:",
                           "切换服务器配置文件加载完毕：",
                           "any返回事件：SDK_UmengHasNoUpdate",
                           "初始化mvc",
                           "连接服务器--->",
                           "连接服务器--->完毕",
                           "[MdiGameLogin]GameLoginCommand_show"};
    // Compares where each step is first logged, and each must come strictly after the one before.
    // That matters where one text is part of another: "连接服务器--->" also matches the line with "完毕",
    // so if just that line were there, both would give the same position and the test would fail.
    std::optional<std::size_t> last;
    for (const char* step : steps) {
        const auto at = findLog(step);
        // Fatal, because front() below may not be called on an empty list.
        ASSERT_FALSE(at.empty()) << step;
        if (last) {
            EXPECT_GT(at.front(), *last) << step;
        }
        last = at.front();
    }
    // The logo stayed up its two seconds before the update check was asked for.
    ASSERT_GE(logoUp, 0);
    // Both times come from the harness's clock, so the machine's speed does not matter.
    EXPECT_GE(updateAsked - logoUp, UICompanyLogoAlert::kMinShowMs);
    EXPECT_FALSE(UICompanyLogoAlert::getInstance()->isShown());
    EXPECT_FALSE(UIGameCheckUpdateAlert::getInstance()->isShown());
    EXPECT_EQ(URI::serverRoot(), AppConfig::devGameHost);

    // What the start-up left in the hub.
    auto& facade = me::ApplicationFacade::getInstance();
    for (const char* proxy : {"ServiceProxy", "ActivityProxy", "AttackProxy", "FightProxy", "GoalsProxy",
                              "ZumbraProxy", "MessageProxy", "PackageProxy", "PayProxy", "SendMessageProxy",
                              "ShopProxy", "SocialItemProxy", "StoreProxy", "StoryShareProxy", "TaskProxy",
                              "UserProxy", "TooltipProxy", "BuildProxy", "SysMessageProxy"})
        EXPECT_TRUE(facade.hasProxy(proxy)) << proxy;
    // Compares addresses: the hub must hold the singleton itself, since a second object would keep
    // data of its own.
    EXPECT_EQ(facade.retrieveProxy("UserProxy").get(), &me::model::proxy::UserProxy::getInstance());
    EXPECT_EQ(facade.retrieveProxy("SysMessageProxy").get(),
              &me::model::proxy::SysMessageProxy::getInstance());
    for (const char* command : {"ZamutongCommand", "AppInitCommand", "PlayerOperateCommand",
                                "GameLoginCommand", "RegisterNewUserCommand", "FightSelectDragonCommand",
                                "FightSelectDragonCommand1", "ConstCmdAchievement", "BindPhoneCommand"})
        EXPECT_TRUE(facade.hasCommand(command)) << command;
    EXPECT_FALSE(facade.hasCommand("CmdPlayerOperateFace"));
    // Lifecycle: a resize becomes the resize broadcast, the back key the channel's exit dialog.
    {
        testsupport::NotificationRecorder resizes{{"AppInitCommand_resize"}};
        // Different from the 800x480 before it, so that there is a change to broadcast. Exactly
        // one notification is expected for it.
        harness->stage().setSize(1024, 600);
        EXPECT_EQ(resizes.seen.size(), 1u);
    }
    // The harness serves the whole suite, so the size is put back for the tests that follow.
    harness->stage().setSize(800, 480);
    // Made cancelable, so that the handler can prevent the key's default action, which is checked
    // after the dispatch.
    platform::events::KeyboardEvent back(platform::events::KeyboardEvent::KEY_DOWN, true, true, 0,
                                         platform::events::Keyboard::BACK);
    harness->stage().dispatchEvent(back);
    EXPECT_TRUE(back.isDefaultPrevented());
    EXPECT_EQ(sdk->callCount("exitSDK"), 1u);

    // A command not built yet tells the log that its notification came.
    facade.sendNotification("SuperKingFightRecordCommand", {}, "SuperKingFightRecordCommand_show");
    EXPECT_FALSE(findLog("notification sent: SuperKingFightRecordCommand SuperKingFightRecordCommand_show "
                         "(CmdSuperKingFightRecord of subsystem 19 is not built yet)")
                     .empty());
}

// The client's own start-up sets every link of the game to its owner.
TEST_F(StartupSequenceTest, TheStartUpSetsEveryLinkToItsOwner) {
    using me::controller::GameLinks;
    // Run through the real start-up with nothing set by the test, so a link that no owner sets
    // shows up by name.
    start();
    ASSERT_TRUE(runUntil([&] { return reachedLogin(); }));
    for (const auto& link : GameLinks::all())
        EXPECT_TRUE(link.isSet()) << link.name;
    // The hooks that their own owners set on the way to the login screen.
    {
        using osvan::core::managers::ResLoader;
        auto& natx = me::natxManager::NATXManager::getInstance();
        // The casts ask whether a function is stored in the hook; none of the hooks is called
        // here.
        const std::pair<const char*, bool> hooks[] = {
            {"NATXManager.onExit", static_cast<bool>(natx.onExit)},
            {"NATXManager.onUpdateFailed", static_cast<bool>(natx.onUpdateFailed)},
            {"RenderManager.requestFlush", static_cast<bool>(App::render().requestFlush)},
            {"RenderManager.onFlushed", static_cast<bool>(App::render().onFlushed)},
            {"RenderManager.onCallError", static_cast<bool>(App::render().onCallError)},
            {"RenderManager.onRunaway", static_cast<bool>(App::render().onRunaway)},
            {"TimerManager.onJobError", static_cast<bool>(App::timer().onJobError)},
            {"ResLoader.packageDecoder", static_cast<bool>(ResLoader::packageDecoder)},
            {"ResLoader.pictureDecoder", static_cast<bool>(ResLoader::pictureDecoder)},
            {"ResLoader.bitmapReleaser", static_cast<bool>(ResLoader::bitmapReleaser)},
        };
        for (const auto& [name, set] : hooks)
            EXPECT_TRUE(set) << name;
        // The island scene, once shown, gives the wheel its zoom and the map its scale.
        auto body = std::make_shared<me::model::vo::map::SceneMapBody>();
        // The smallest body the scene can be shown with: an empty map and no rows.
        body->map = std::make_shared<me::model::vo::map::DragMap>();
        body->mapRows = platform::data::Value::array();
        me::ApplicationFacade::getInstance().sendNotification("SceneCommand", body, "SceneCommand_show");
        // The scene is not there at once after the notification, and its map may come later still,
        // so both are waited for before the map is looked into.
        ASSERT_TRUE(runUntil([] {
            const auto& scene = me::view::scene::SceneBase::getInstance();
            return scene && scene->curMap;
        }));
        EXPECT_TRUE(static_cast<bool>(ZumbraClientMobile::zoomStep)) << "ZumbraClientMobile.zoomStep";
        EXPECT_TRUE(static_cast<bool>(me::view::scene::SceneBase::getInstance()->curMap->mapScale))
            << "MapBase.mapScale";
        // Hidden again so that the checks below run without the island.
        me::view::scene::SceneBase::getInstance()->hide();
    }

    // A few owners as the player meets them: the allowance of free speed-ups is the global
    // parameter's, and the role data carries the team's power and no guild.
    auto& params = me::model::proxy::GameProxy::getInstance();
    // The parameter comes as text. With 5 allowed and 3 used, 5 - 3 = 2 are left, so asking for 2
    // is just within the limit. Clearing sets the used count to the full 5, which leaves none.
    params.initGlobalParas(platform::data::Value::object({{"Newer_FreeSpeedupBreedTimes", "5"}}));
    me::model::vo::Player player;
    player.level = 20;
    player.speedupbreed = 3;
    EXPECT_EQ(player.lastSpeedCnt(), 2);
    EXPECT_TRUE(player.hasEnoughSpeedCnt(2));
    player.clearSpeedupbreedCnt();
    EXPECT_EQ(player.speedupbreed, 5);
    // The parameters are shared by the whole process and must not reach later tests.
    params.reset();
    // The farm and habitat limits of the player's level come from the limits table.
    auto& builds = me::model::proxy::BuildProxy::getInstance();
    // Each row gives a level, a type and a number, all as text. For level 7, type 1 is the farm
    // limit of 4 and type 2 the habitat limit of 6.
    builds.initLimit(platform::data::Json::parse(R"({"a":{"lvl":"7","type":"1","num":"4"},
        "b":{"lvl":"7","type":"2","num":"6"}})"));
    auto& users = me::model::proxy::UserProxy::getInstance();
    const std::int32_t level = users.user()->level;
    users.user()->level = 7;
    // The limits are taken from the table here, so the level and the table must both be set
    // before.
    users.setUser();
    EXPECT_EQ(users.farmLimitNum, 4);
    EXPECT_EQ(users.habitLimitNum, 6);
    // The user and the table are shared, so the old level comes back and an empty table replaces
    // the two rows.
    users.user()->level = level;
    builds.initLimit(platform::data::Value());
    me::natxManager::NATXManager::getInstance().submitExtendData("1");
    ASSERT_FALSE(sdk->calls().empty());
    // Another call to the channel may follow the submission, so it is looked for in the last place
    // and then in the one before. The assertion below makes sure that the right call was found.
    const auto& role = sdk->calls().back().op == "submitExtendData" ? sdk->calls().back()
                                                                    : sdk->calls()[sdk->calls().size() - 2];
    ASSERT_EQ(role.op, "submitExtendData");
    // The power is sent as a whole number, rounded up: 12.3 would go out as "power&:&13&,&". The
    // separator after it is part of the search, so that 13 does not match 130.
    const auto power =
        static_cast<long long>(std::ceil(me::model::proxy::FightProxy::getInstance().caluArmyTotalPwrNew()));
    EXPECT_NE(role.args.at(0).find("power&:&" + std::to_string(power) + "&,&"), std::string::npos)
        << role.args[0];
    // Without a guild the field is still sent, with the word for "none" as its value.
    EXPECT_NE(role.args.at(0).find("partyName&:&无"), std::string::npos);

    // The tables registered the real proxies, and the debug fight only against the development server.
    auto& facade = me::ApplicationFacade::getInstance();
    EXPECT_EQ(facade.retrieveProxy("BuildProxy").get(), &me::model::proxy::BuildProxy::getInstance());
    EXPECT_EQ(facade.retrieveProxy("PayProxy").get(), &me::model::proxy::PayProxy::getInstance());
    EXPECT_EQ(facade.retrieveProxy("ShopProxy").get(), &me::model::proxy::ShopProxy::getInstance());
    EXPECT_EQ(facade.retrieveProxy("StoreProxy").get(), &me::model::proxy::StoreProxy::getInstance());
    EXPECT_TRUE(facade.hasCommand("DebugFightCommand"));
    // Taken out first; otherwise the command left by the start-up would still be found after
    // registering again.
    facade.removeCommand("DebugFightCommand");
    // The table reads the flag while it registers, so it is switched just for this call and set
    // back before the checks.
    AppConfig::SvrFlag = AppConfig::SvrOnline;
    me::controller::register_::Command_DMR::register_(facade);
    AppConfig::SvrFlag = AppConfig::SvrLocal;
    EXPECT_FALSE(facade.hasCommand("DebugFightCommand"));
    // An ordinary fight command from before or after the switch is still there: the flag holds
    // back the debug one.
    EXPECT_TRUE(facade.hasCommand("FightSceneCommand"));
}

// Whatever is wrong with the list, the outcome is the same: the start-up stops with one warning,
// goes no further, and ends the program once the player confirms.
TEST_F(StartupSequenceTest, AServerListThatGivesNoHostStopsWithTheWarning) {
    struct Case {
        const char* name;
        const char* list;  // none: the file is missing
    };
    // In the last case the first entry has weight 0 and can never be drawn, and the second has a
    // slash in its host and is not accepted as one. The list is valid JSON but offers nothing to
    // pick.
    const Case cases[] = {
        {"missing", nullptr},
        {"not JSON", "<html>502 Bad Gateway</html>"},
        {"empty", ""},
        {"no pickable host", R"([{"host": "${HOST}", "weight": 0}, {"host": "a/b", "weight": 3}])"}};
    for (const auto& c : cases) {
        // Gives each case a new hub, a new SDK with its call counts at zero and a new place in the
        // log; TearDown() at the end of the loop takes the client off the stage.
        SetUp();
        if (c.list)
            writeList(c.list);
        else
            std::filesystem::remove(content->path() / "Vessimo/Gameserver/serverlist.json");
        start();
        ASSERT_TRUE(runUntil([&] { return main->phase() == Phase::Stopped; })) << c.name;
        ASSERT_TRUE(UIWarnMsgPopup::getInstance()->isShown()) << c.name;
        EXPECT_EQ(UIWarnMsgPopup::getInstance()->text(), ZumbraClientMobile::kSvrCfgMissing) << c.name;
        EXPECT_FALSE(findLog("切换服务器配置文件加载出错：https://127.0.0.1:").empty()) << c.name;
        // The update check comes after the server list in the start-up, so it must not have been
        // asked for.
        EXPECT_EQ(sdk->callCount("UmengManualUpdate"), 0u) << c.name;
        // The warning alone does not quit; that takes the press on its button.
        EXPECT_FALSE(harness->app().quitRequested()) << c.name;
        UIWarnMsgPopup::getInstance()->pressOk();
        EXPECT_TRUE(harness->app().quitRequested()) << c.name;
        EXPECT_EQ(harness->app().exitCode(), 0) << c.name;
        EXPECT_EQ(harness->app().quitCause(), "endApp") << c.name;
        TearDown();
    }
}

TEST_F(StartupSequenceTest, AMissingLayoutDatabaseSaysSoInPlainText) {
    // Resources from a server that has none of them.
    const auto res = AppConfig::ResPath;
    const auto host = AppConfig::onlineResourceHost;
    AppConfig::ResPath = AppConfig::ResOnline;
    // The development server's content folder holds nothing but the server list, so every resource
    // asked for there is missing.
    AppConfig::onlineResourceHost = AppConfig::devGameHost;
    start();
    // Kept in a variable and asserted only after the settings are back: a failing assertion
    // returns at once and would leave the changed paths to the tests that follow.
    const bool stopped = runUntil([&] { return main->phase() == Phase::Stopped; });
    AppConfig::ResPath = res;
    AppConfig::onlineResourceHost = host;
    ASSERT_TRUE(stopped);
    // The usual warning is built from its layout, and the layouts are what is missing here, so the
    // message is a plain text field put directly on the client.
    auto line = std::dynamic_pointer_cast<platform::display::TextField>(main->getChildByName("fatalMessage"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text(), ZumbraClientMobile::kLayoutsMissing);
    // The start-up stopped before it turned to the channel SDK.
    EXPECT_EQ(sdk->callCount("getchanelstr"), 0u);
}

TEST_F(StartupSequenceTest, ASilentChannelSdkGetsAPromptAndARetry) {
    // Longer than the 20000 ms of game time allowed below, so the prompt can come only from the
    // client's own time-out.
    sdk->setDelay("getchanelstr", 60000);
    start();
    // A popup is built from its layout: asked for only once the layouts are in.
    ASSERT_TRUE(runUntil(
        [&] { return main->phase() == Phase::ChannelSdk && UIWarnMsgPopup::getInstance()->isShown(); },
        20000));
    EXPECT_EQ(UIWarnMsgPopup::getInstance()->text(), ZumbraClientMobile::kSdkStartTimeout);
    EXPECT_EQ(main->phase(), Phase::ChannelSdk);
    // Lifted before the press, because pressing asks the SDK again at once; the count of 2 is
    // checked without a frame in between.
    sdk->setDelay("getchanelstr", 0);
    UIWarnMsgPopup::getInstance()->pressOk();
    EXPECT_EQ(sdk->callCount("getchanelstr"), 2u);
    ASSERT_TRUE(runUntil([&] { return reachedLogin(); }));
}

TEST_F(StartupSequenceTest, ASilentUpdateCheckCanBeSkipped) {
    // Far beyond the 40000 ms waited below, so no answer can come before the client's time-out.
    sdk->setDelay("UmengManualUpdate", 120000);
    start();
    ASSERT_TRUE(runUntil(
        [&] { return main->phase() == Phase::UpdateCheck && UIQuerryMsgPopup::getInstance()->isShown(); },
        40000));
    EXPECT_EQ(UIQuerryMsgPopup::getInstance()->text(), ZumbraClientMobile::kUpdateTimeout);
    EXPECT_EQ(main->phase(), Phase::UpdateCheck);
    // The cancel button goes on without the update. The rest of the start-up runs within this
    // press, as the next check steps no frames.
    UIQuerryMsgPopup::getInstance()->press(UIQuerryMsgPopup::cancelBtn);
    EXPECT_TRUE(reachedLogin());
}

TEST_F(StartupSequenceTest, AFailedUpdateOffersRetryOrContinue) {
    // A refusal is an answer, unlike the silence of the test above, and brings up the text for a
    // failed update instead of the one for a time-out.
    sdk->refuse("UmengManualUpdate");
    start();
    ASSERT_TRUE(runUntil(
        [&] { return main->phase() == Phase::UpdateCheck && UIQuerryMsgPopup::getInstance()->isShown(); }));
    EXPECT_EQ(UIQuerryMsgPopup::getInstance()->text(), ZumbraClientMobile::kUpdateFailed);
    // Allowed again before the press, since the OK button repeats the request straight away. The
    // refused call counts too, which makes two.
    sdk->allow("UmengManualUpdate");
    UIQuerryMsgPopup::getInstance()->press(UIQuerryMsgPopup::okBtn);
    EXPECT_EQ(sdk->callCount("UmengManualUpdate"), 2u);
    ASSERT_TRUE(runUntil([&] { return reachedLogin(); }));
}

}  // namespace
