// The head info and resource faces over a whole run against the development server: island entry,
// changes of the record at home, a refused visit, a visit, the return home, a sneak raid with its
// steal counter, a refused return, logout and the next entry.

#include <algorithm>
#include <string>
#include <vector>

#include "LinkHarness.h"
#include "fw/data/GameConfig.h"
#include "fw/utils/Sutil.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/AppInitCommand.h"
#include "me/controller/command/userface/CmdLeftUserFace.h"
#include "me/controller/command/userface/CmdTopRightFace.h"
#include "me/controller/command/userface/CmdUserFace.h"
#include "me/controller/command/userface/UserHeadInfoCommand.h"
#include "me/model/island/CatalogFixture.h"
#include "me/model/proxy/InteractProxy.h"
#include "me/model/proxy/SysMessageProxy.h"
#include "me/module/map/effect/TweenEffectUtil.h"
#include "me/view/mediator/userface/MdiPlayerHeadInfo.h"
#include "me/view/mediator/userface/MdiTopRightFace.h"
#include "me/view/panel/alert/useAlert/LoginLoadView.h"
#include "me/view/panel/userface/UILeftUserface.h"
#include "me/view/panel/userface/UIPlayerInfoFace.h"
#include "me/view/panel/userface/UITopRightFace.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/fs/ApplicationStorage.h"
#include "support/NotificationRecorder.h"

namespace linktest {
namespace {

using me::model::proxy::InteractProxy;
using me::model::proxy::UserProxy;
using me::view::panel::userface::UIPlayerInfoFace;
using me::view::panel::userface::UITopRightFace;

// Runs the head info and resource faces with their real commands against the server's recorded
// answers. Tests change the record or send a notification, pump the queue until it is idle, then
// compare a snapshot of both faces. The panels and proxies are singletons that outlive a test, so
// SetUp and TearDown both reset them.
class FacesLinkTest : public LinkHarness {
  protected:
    void SetUp() override {
        uitest::ui();
        LinkHarness::SetUp();
        // Runs after the base SetUp because the copy needs root/fixtures to exist. Files of the
        // same name are replaced, so the development server's answers win over the base harness's.
        // copy_file throws on a subdirectory, so the source folder has to stay flat.
        for (const auto& e : std::filesystem::directory_iterator(DEVSERVER_FIXTURES_DIR))
            std::filesystem::copy_file(e.path(), root / "fixtures" / e.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        // Stored configuration goes below this test's own root, so one test's cache does not reach
        // the next. TearDown unsets it again.
        fw::data::GameConfig::setStorage(std::make_shared<platform::fs::ApplicationStorage>(root / "store"));
        islandtest::loadSample();
        users().resetForLogout();
        auto& f = me::ApplicationFacade::getInstance();
        // These four names are removed one by one in TearDown; a command added here needs its name
        // added there too.
        f.registerCommand<me::controller::command::AppInitCommand>("AppInitCommand");
        f.registerCommand<me::controller::command::userface::UserHeadInfoCommand>("UserHeadInfoCommand");
        f.registerCommand<me::controller::command::userface::CmdTopRightFace>("UserFaceTopRightCommand");
        f.registerCommand<me::controller::command::userface::CmdUserFace>("UserFaceCommand");
        // Set after resetForLogout, so the reset cannot touch the test's identity. Tests switch
        // openid to "refused" and back to choose whether the server turns a request down.
        user().openid = "player";
        user().name = "我";
    }
    void TearDown() override {
        me::view::panel::alert::useAlert::LoginLoadView::hide();
        auto& f = me::ApplicationFacade::getInstance();
        // The hides are carried out by the commands themselves, so they must be sent before the
        // loop below unregisters them.
        f.sendNotification("UserHeadInfoCommand", platform::data::Value(), "UserHeadInfoCommand_hide");
        f.sendNotification("UserFaceTopRightCommand", platform::data::Value(),
                           "UserFaceTopRightCommand_hide");
        for (const char* name :
             {"AppInitCommand", "UserHeadInfoCommand", "UserFaceTopRightCommand", "UserFaceCommand"})
            f.removeCommand(name);
        // Showing the faces sets this static callback. Clearing it keeps later tests from calling
        // into faces that are closed by then.
        me::module::map::effect::TweenEffectUtil::counterPoint = nullptr;
        users().resetForLogout();
        osvan::core::structure::UIPanelStruct::instance()->closeAll();
        fw::data::GameConfig::setStorage(nullptr);
        LinkHarness::TearDown();
    }
    static UserProxy& users() { return UserProxy::getInstance(); }
    static UIPlayerInfoFace& head() { return *UIPlayerInfoFace::getInstance(); }
    static UITopRightFace& res() { return *UITopRightFace::getInstance(); }
    // The body is an empty array each time; a test that needs another body calls sendNotification
    // directly.
    static void send(const char* name, const char* type) {
        me::ApplicationFacade::getInstance().sendNotification(name, platform::data::Value::array(), type);
    }
    static bool registered(const char* mediator) {
        return me::ApplicationFacade::getInstance().hasMediator(mediator);
    }
    // The faces as they stand: which are shown, whose name and gold they show.
    struct Faces {
        // The flag quick reads one button, quickChargeGoldBtn, as the sign for the group of quick
        // buttons.
        bool head, res, sneak, quick;
        std::string name, gold, cash;
        // Equality over all seven fields lets a single EXPECT_EQ catch a change in a field the
        // step was not meant to touch.
        bool operator==(const Faces&) const = default;
    };
    // The values fill Faces by position. The four flags are all bool, so swapping two of them here
    // or in the struct would still compile and mix up the results.
    static Faces faces() {
        return {head().isShown(),
                res().isShown(),
                res().sneakInfoBox->visible(),
                head().quickChargeGoldBtn->visible(),
                head().nameTf->text(),
                res().goldTf->text(),
                res().cashTf->text()};
    }
    // Waits until three things hold at once: no call in flight, none queued and the loading view
    // gone. A request that has left the queue may still await its answer, so neither count is
    // enough alone.
    bool drain() {
        return pumpQueued([&] {
            return queue().connection().callsInFlight() == 0 && queue().queueLength() == 0 &&
                   !me::view::panel::alert::useAlert::LoginLoadView::getInstance()->isShown();
        });
    }
    // Stands in for the targets the face commands forward to. As a fixture member it exists before
    // SetUp and until after TearDown, so it also records what the setup and the entry send; clear
    // seen before counting.
    testsupport::NotificationRecorder others{{"PlayerOperateCommand", "LeftUserfaceCommand", "CmdRightFace",
                                              "LeftDownUserFaceCommand", "SceneCommand",
                                              "BuildOpeMenuCommand"}};
};

// One continuous run: each step starts from the state the previous one left, so steps cannot be
// reordered or taken out alone.
TEST_F(FacesLinkTest, FacesFollowTheRunFromEntryThroughVisitsRaidsAndLogout) {
    user().setGold(2000000);
    user().setCash(30);
    send("AppInitCommand", "AppInitCommand_createUserFace");
    // 万 is ten thousand, so 2000000 gold reads "200万", while 30 cash is shown as it is.
    EXPECT_EQ(faces(), (Faces{true, true, false, true, "我", "200万", "30"}));
    EXPECT_TRUE(registered(me::view::mediator::userface::MdiPlayerHeadInfo::NAME));
    EXPECT_TRUE(registered(me::view::mediator::userface::MdiTopRightFace::NAME));
    // Rewards land on the faces from now on.
    ASSERT_TRUE(me::module::map::effect::TweenEffectUtil::counterPoint);
    // "g" is the same key changeUserInfo takes for gold. The assertion before it stops the test if
    // no callback is set, since this line calls it.
    EXPECT_TRUE(me::module::map::effect::TweenEffectUtil::counterPoint("g"));

    // A change of the record at home refreshes both faces.
    users().changeUserInfo("g", -1000000);
    // The amount is a difference, not a new total: 2000000 - 1000000 leaves 1000000, shown as
    // "100万".
    EXPECT_EQ(faces().gold, "100万");

    // A refused visit leaves the player at home: the faces go on following the record.
    user().openid = "refused";
    users().visitorFriend("friend-2001", false);
    ASSERT_TRUE(drain());
    EXPECT_EQ(UserProxy::getUserState(), UserProxy::IN_HOME);
    // 1000000 + 500000 gives 1500000, shown as "150万". The comparison of the whole snapshot also
    // proves that the refused visit hid nothing and changed no name.
    users().changeUserInfo("g", 500000);
    EXPECT_EQ(faces(), (Faces{true, true, false, true, "我", "150万", "30"}));

    // A visit: the head shows the other player without the quick buttons; the resource face goes.
    user().openid = "player";
    users().visitorFriend("friend-2001", false);
    ASSERT_TRUE(drain());
    EXPECT_EQ(UserProxy::getUserState(), UserProxy::VISITE_FRIEND);
    EXPECT_EQ(faces().head, true);
    EXPECT_EQ(faces().name, "邻岛小白");
    EXPECT_FALSE(faces().quick);
    EXPECT_FALSE(faces().res);
    EXPECT_FALSE(registered(me::view::mediator::userface::MdiTopRightFace::NAME));
    // The own record changes without showing itself over the visited island.
    users().changeUserInfo("g", 1);
    EXPECT_EQ(faces().name, "邻岛小白");
    EXPECT_FALSE(faces().res);

    users().go_home();
    ASSERT_TRUE(drain());
    EXPECT_EQ(UserProxy::getUserState(), UserProxy::IN_HOME);
    // Coming home loads the record from the server, which is why the name is no longer "我". Gold
    // is therefore compared with the record through the display's own formatter instead of a fixed
    // number.
    const auto home = faces();
    EXPECT_TRUE(home.head && home.res && home.quick && !home.sneak);
    EXPECT_EQ(home.name, "老玩家");
    EXPECT_EQ(home.gold, fw::utils::Sutil::getChineseNum(user().gold()));
    EXPECT_NE(home.cash, "???");

    // A sneak raid keeps the resource face, switched to the raid's counters.
    users().sneakIntoOtherHome("stranger-3001");
    ASSERT_TRUE(drain());
    EXPECT_EQ(UserProxy::getUserState(), UserProxy::Sneak_STRANGER);
    const auto raid = faces();
    EXPECT_TRUE(raid.head && raid.res && raid.sneak && !raid.quick);
    EXPECT_EQ(raid.name, "远方岛主");
    EXPECT_EQ(raid.cash, "???");
    EXPECT_EQ(res().stealCountTXT->text(), "5/5");
    // The face shows the steals left, not those made: with 2 used of 5 it reads 5 - 2 = 3, "3/5".
    // The notification that follows makes the face read the new count.
    InteractProxy::getInstance()._sneakInfoModel.stealCount = 2;
    // The type carries the head info command's prefix but is sent to the top right command, whose
    // face holds the counter.
    send("UserFaceTopRightCommand", "UserHeadInfoCommand_stealCountChanged_back");
    EXPECT_EQ(res().stealCountTXT->text(), "3/5");

    // A refused return leaves the raid on screen and in the place.
    fixture("6305@refused", R"({"err": 301, "result": null})");
    user().openid = "refused";
    users().go_home();
    ASSERT_TRUE(drain());
    EXPECT_EQ(UserProxy::getUserState(), UserProxy::Sneak_STRANGER);
    EXPECT_EQ(faces().name, "远方岛主");
    closePopups();
    user().openid = "player";
    users().go_home();
    ASSERT_TRUE(drain());
    EXPECT_EQ(UserProxy::getUserState(), UserProxy::IN_HOME);
    EXPECT_FALSE(faces().sneak);
    EXPECT_EQ(faces().name, "老玩家");

    // Logout hides the resource face; the head info face stays beneath the login screen.
    send("AppInitCommand", "AppInitCommand_ClearMap_AfterExitAccount");
    EXPECT_TRUE(faces().head);
    EXPECT_FALSE(faces().res);
    EXPECT_FALSE(registered(me::view::mediator::userface::MdiTopRightFace::NAME));
    // Its refreshes reach nothing until the next show.
    const std::string steals = res().stealCountTXT->text();
    send("UserFaceTopRightCommand", "UserHeadInfoCommand_stealCountChanged_back");
    EXPECT_EQ(res().stealCountTXT->text(), steals);

    // The next entry shows the next player.
    user().name = "新岛主";
    user().setGold(7);
    send("AppInitCommand", "AppInitCommand_createUserFace");
    // Name and gold were set just above, but cash still comes from the earlier return home, so the
    // expected text is taken from the record. Gold below ten thousand is shown in plain digits.
    EXPECT_EQ(faces(), (Faces{true, true, false, true, "新岛主", "7", std::to_string(user().cash())}));
}

TEST_F(FacesLinkTest, TheConfigurationAsksForRaidsAndMailWhoseArrivalRaisesTheMailBadge) {
    auto& f = me::ApplicationFacade::getInstance();
    // Only this test needs the command, so it hides the panel and removes the command itself at
    // the end; TearDown does not know the name.
    f.registerCommand<me::controller::command::userface::CmdLeftUserFace>("LeftUserfaceCommand");
    send("LeftUserfaceCommand", "LeftUserfaceCommand_show");
    auto& left = *me::view::panel::userface::UILeftUserface::getInstance();
    ASSERT_TRUE(left.isShown());
    EXPECT_FALSE(left.mailBadgeRuns());
    // As the client's start-up sets it.
    users().links().afterConfig = [] { UserProxy::getInstance().fetchAfterConfig(); };
    // The singleton may still hold true from an earlier test. Starting from false proves that the
    // fetch set it.
    me::model::proxy::SysMessageProxy::getInstance().isInitUserProxy = false;
    // Marks where the server's call log stands, so calls made before the configuration request
    // stay out of the comparison.
    const std::size_t before = server->calls().size();

    users().getGameConfig();
    // The mail badge can start while later requests are still waiting, so the call list is read
    // only after the drain below.
    ASSERT_TRUE(pumpQueued([&] { return left.mailBadgeRuns(); }));
    EXPECT_TRUE(me::model::proxy::SysMessageProxy::getInstance().isInitUserProxy);
    ASSERT_TRUE(drain());
    std::vector<std::int64_t> cmds;
    for (std::size_t i = before; i < server->calls().size(); ++i)
        cmds.push_back(server->calls()[i]["cmd"].toInt());
    // Raid reports, then mail, then the pet book's two set levels, one after the other.
    EXPECT_EQ(cmds, (std::vector<std::int64_t>{6002, 6639, 6620, 6210, 6211}));
    EXPECT_EQ(users().emailArr().size(), 3u);
    EXPECT_EQ(users().robberMessageArr().size(), 2u);
    const auto t = others.types();
    // Searches the recorded types instead of comparing them all, because other notifications may
    // be recorded along the way.
    EXPECT_NE(std::find(t.begin(), t.end(), "CmdPlayerOperateFace_emailOrTaskChanged_callback"), t.end());

    send("LeftUserfaceCommand", "LeftUserfaceCommand_hide");
    f.removeCommand("LeftUserfaceCommand");
}

// Each row sends one notification to a face command and expects exactly one to come out, with the
// given name and type.
TEST_F(FacesLinkTest, TheFacesCommandsPassTheirActionsOn) {
    struct Case {
        const char* name;
        const char* type;
        platform::data::Value body;
        const char* sentTo;
        const char* sentType;
    };
    // Covers the targets that the fixture's recorder does not listen for. A new row whose target
    // is in neither list would count zero and fail.
    testsupport::NotificationRecorder opened{{"GameSettingCommand", "CmdUserSendSysMessage",
                                              "CmdFarmyijianzhongzhi", "AmbrelNoviceCommand",
                                              "ShopPanelCommand", "PayCommand"}};
    using platform::data::Value;
    const Case cases[] = {
        {"UserHeadInfoCommand", "UserHeadInfoCommand_GameSetting", Value::array(), "GameSettingCommand",
         "GameSettingCommand_show"},
        {"UserHeadInfoCommand", "UserHeadInfoCommand_sendSystemMsg", Value::array(), "CmdUserSendSysMessage",
         "CmdUserSendSysMessage_show"},
        {"UserHeadInfoCommand", "UserHeadInfoCommand_autoCollectGold", Value::array(), "SceneCommand",
         "SceneCommand_autoCollectAllHabitGold"},
        {"UserHeadInfoCommand", "UserHeadInfoCommand_quickChargeFarmBtn", Value::array(), "SceneCommand",
         "SceneCommand_autoCollectAllFarmFood"},
        {"UserHeadInfoCommand", "UserHeadInfoCommand_quickzhongzhiBtn", Value::array(),
         "CmdFarmyijianzhongzhi", "CmdFarmyijianzhongzhi_show"},
        {"UserHeadInfoCommand", "UserHeadInfoCommand_showAmbrel", Value::array(), "AmbrelNoviceCommand",
         "AmbrelNoviceCommand_show"},
        {"UserFaceTopRightCommand", "UserFaceTopRightCommand_shop", Value::array({Value("f")}),
         "ShopPanelCommand", "ShopPanelCommand_back"},
        {"UserFaceTopRightCommand", "UserFaceTopRightCommand_pay", Value::array(), "PayCommand",
         "PayCommand_callPay"},
        {"UserFaceCommand", "UserFaceCommand_show", Value::array(), "PlayerOperateCommand",
         "CmdPlayerOperateFace_appear"},
        {"UserFaceCommand", "UserFaceCommand_hide", Value::array(), "PlayerOperateCommand",
         "CmdPlayerOperateFace_disappear"},
        {"UserFaceCommand", "UserFaceCommand_close", Value::array(), "PlayerOperateCommand",
         "PlayerOperateCommand_hide"},
        {"UserFaceCommand", "UserFaceCommand_closeLeftDownFace", Value::array(), "LeftDownUserFaceCommand",
         "LeftDownUserFaceCommand_hide"},
        {"UserFaceCommand", "UserFaceCommand_showLeftDownFace", Value::array(), "LeftDownUserFaceCommand",
         "LeftDownUserFaceCommand_show"},
    };
    for (const auto& c : cases) {
        // Both lists are emptied for each row, otherwise the count of one would include earlier
        // rows.
        others.seen.clear();
        opened.seen.clear();
        me::ApplicationFacade::getInstance().sendNotification(c.name, c.body, c.type);
        auto all = others.seen;
        all.insert(all.end(), opened.seen.begin(), opened.seen.end());
        // This has to be an ASSERT: with an empty list the reads of all[0] below would be out of
        // range.
        ASSERT_EQ(all.size(), 1u) << c.type;
        EXPECT_EQ(all[0].name, c.sentTo) << c.type;
        EXPECT_EQ(all[0].type, c.sentType) << c.type;
        if (std::string(c.sentTo) == "ShopPanelCommand") {
            // The shop command puts 5 in front of what it was given: the body ["f"] goes out as
            // [5, "f"].
            EXPECT_EQ(all[0].body, Value::array({Value(5), Value("f")}));
        }
        if (std::string(c.sentTo) == "AmbrelNoviceCommand") {
            EXPECT_EQ(all[0].body, Value(false));
        }
    }
    // Unknown types and the tavern's notifications change nothing.
    others.seen.clear();
    opened.seen.clear();
    // The command is registered but does not know this type, so nothing may be forwarded to a
    // recorded name.
    send("UserFaceCommand", "UserFaceCommand_other");
    send("PubCommand", "PubCommand_show");
    EXPECT_TRUE(others.seen.empty());
    EXPECT_TRUE(opened.seen.empty());
}

}  // namespace
}  // namespace linktest
