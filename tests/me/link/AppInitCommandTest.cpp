// The init command: the way from the init result to the island and its chain of popups, the
// player broadcasts, and the logout with its clean-up and per-account reset.

#include <gtest/gtest.h>
#include "me/model/vo/map/SceneMapBody.h"
#include "me/module/map/effect/TweenEffectUtil.h"

#include <string>
#include <vector>

#include "LinkHarness.h"
#include "fw/data/GameConfig.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/AppInitCommand.h"
#include "me/model/proxy/InteractProxy.h"
#include "platform/fs/ApplicationStorage.h"
#include "support/NotificationRecorder.h"

namespace {

using linktest::LinkHarness;
using me::controller::command::AppInitCommand;
using me::model::proxy::UserProxy;
using platform::data::Value;

// Drives the command through the facade and judges it by the notifications it sends on. What
// leaves the command by a hook in links() instead is not recorded, so tests count those calls with
// lambdas of their own.
class AppInitCommandTest : public LinkHarness {
  protected:
    // The base goes first, as the storage path is built on its root. The hooks, the waiting reward
    // and the user state outlive a single test, so each test starts with no hooks, no reward and
    // the player at home.
    void SetUp() override {
        LinkHarness::SetUp();
        // Saved login info lands below the test's own root; TearDown takes this storage away again
        // before the base cleans up.
        fw::data::GameConfig::setStorage(std::make_shared<platform::fs::ApplicationStorage>(root / "store"));
        me::ApplicationFacade::getInstance().registerCommand(
            "AppInitCommand", platform::mvc::Command::factory<AppInitCommand>());
        AppInitCommand::links() = {};
        users().updateGift = Value();
        UserProxy::setUserState(UserProxy::IN_HOME);
    }
    void TearDown() override {
        me::ApplicationFacade::getInstance().removeCommand("AppInitCommand");
        // The hooks capture locals of the test body by reference, so none may stay installed once
        // that body has returned.
        AppInitCommand::links() = {};
        users().resetForLogout();
        fw::data::GameConfig::setStorage(nullptr);
        LinkHarness::TearDown();
    }
    static UserProxy& users() { return UserProxy::getInstance(); }
    // The name is fixed, and the type picks the action. A call without a body passes a nil value.
    static void send(const std::string& type, Value body = {}) {
        me::ApplicationFacade::getInstance().sendNotification("AppInitCommand", std::move(body), type);
    }
    // Lists the recorded notifications in the order they came. One sent without a type appears
    // under its name, so both kinds can be compared in a single list.
    std::vector<std::string> types() const {
        std::vector<std::string> out;
        for (const auto& s : recorder.seen)
            out.push_back(s.type.empty() ? s.name : s.type);
        return out;
    }
    // For checks where only presence counts; comparing types() as a whole also fixes the order and
    // rules out extra notifications.
    bool saw(const std::string& type) const {
        const auto t = types();
        return std::find(t.begin(), t.end(), type) != t.end();
    }

    // Tests see what goes out under these names. Add a new name here before checking it: without
    // that, an EXPECT_FALSE on saw() would pass even though the notification was sent.
    testsupport::NotificationRecorder recorder{{"GameLoginCommand",
                                                "SceneCommand",
                                                "AppInitCommand_initResult_tomedia",
                                                "AppInitCommand_resize",
                                                "UserHeadInfoCommand",
                                                "PlayerOperateCommand",
                                                "LeftUserfaceCommand",
                                                "CmdRightFace",
                                                "LeftDownUserFaceCommand",
                                                "UserFaceTopRightCommand",
                                                "BuildOpeMenuCommand",
                                                "NewPlayersContinueLoginBounsCommand",
                                                "BREVForumAnnouncementCommand",
                                                "GameAnnouncementCommand",
                                                "LoginBonusCmd",
                                                "NoticeCommand",
                                                "PanelChouJiangCommand",
                                                "CmdPanelZhuanPan",
                                                "PanelChouJiang_PetEggCommand",
                                                "DuanwuFestivalLotterCommand",
                                                "DragonBreedCommand",
                                                "DragonFeedCommand",
                                                "ConstCmdPetStrengthen"}};
};

TEST_F(AppInitCommandTest, InitRequestAsksForTheLoginScreen) {
    send("AppInitCommand_initRequest", Value::array({Value::null()}));
    EXPECT_EQ(types(), std::vector<std::string>{"GameLoginCommand_show"});
}

TEST_F(AppInitCommandTest, EnteringWithoutTutorialShowsIslandFacesThenTheChainOneAfterAnother) {
    // Stage 0 counts as no tutorial running: the side faces and the chain of popups come at once,
    // unlike stage 1 in the next test.
    user().completed_tutorial = 0;
    // Day 3 is also in the list of taken days, so the newcomers' bonus is passed over and the
    // chain goes on to the announcement.
    user().newer7Gift = 3;
    user().new7Gifted = Value::array({Value(1), Value(2), Value(3)});
    // One true flag is enough for the login bonus to open later; with no true flag, closing the
    // announcement would not open it.
    user().contiDayGifts = Value::array({Value(false), Value(true)});
    users().updateGift = Value::object({{"g", Value(100)}, {"c", Value(10)}});
    send("AppInitCommand_initResult", Value::array());
    const std::vector<std::string> island{
        "SceneCommand_show",        "SceneCommand_fill_builds",     "AppInitCommand_initResult_tomedia",
        "UserHeadInfoCommand_show", "PlayerOperateCommand_show",    "LeftUserfaceCommand_show",
        "CmdRightFace_show",        "LeftDownUserFaceCommand_show", "UserFaceTopRightCommand_show"};
    EXPECT_EQ(types(), island);
    // The scene gets the own map as an own island, without reloading its background.
    const auto fill = recorder.seen[1].typed.as<me::model::vo::map::SceneMapBody>();
    // Index 1 is the fill_builds message, which the order checked above guarantees.
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->map, users().map);
    EXPECT_FALSE(fill->reloadIsland);
    EXPECT_TRUE(fill->ownIsland);

    // The update reward first, told once; nothing further until it is closed.
    ASSERT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), "获得更新奖励，100金币，10钻石，祝您游戏愉快。");
    EXPECT_TRUE(users().updateGift.isNil());
    recorder.seen.clear();
    warning().pressOk();
    // Day 3 is taken already: the announcement, whose close asks for the login bonus.
    EXPECT_EQ(types(), std::vector<std::string>{"GameAnnouncementCommand_show"});
    recorder.seen.clear();
    // The test sends what closing the announcement would send, as the recorder shows no real
    // announcement panel to close.
    send("AppInitCommand_CheckLoginBouns");
    ASSERT_EQ(types(), std::vector<std::string>{"LoginBonusCmd_show"});
    EXPECT_TRUE(recorder.seen[0].body[1].equals(user().contiDayGifts));

    // A second entry in the same run brings no reward that no reply brought.
    recorder.seen.clear();
    // The reward was used up by the first entry, so the announcement comes straight away, with no
    // popup to confirm before it.
    send("AppInitCommand_initResult", Value::array());
    EXPECT_TRUE(saw("GameAnnouncementCommand_show"));
}

TEST_F(AppInitCommandTest, FirstLoginStartsTheTutorialAndHoldsTheSideFacesAndTheChain) {
    user().completed_tutorial = 1;
    // A reward is waiting on purpose: without it, the missing popup below would not prove that the
    // tutorial holds the chain back.
    users().updateGift = Value::object({{"g", Value(5)}});
    std::vector<std::int32_t> started;
    // Keeps the stage it is handed. The record goes from 1 to 2 and the hook gets 2, so the
    // tutorial starts with the raised stage, not the old one.
    AppInitCommand::links().showNovice = [&](std::int32_t stage) {
        started.push_back(stage);
        me::view::panel::novice::UINovice::num = 3;
    };
    send("AppInitCommand_initResult", Value::array());
    EXPECT_EQ(user().completed_tutorial, 2);
    EXPECT_EQ(started, std::vector<std::int32_t>{2});
    EXPECT_FALSE(saw("LeftUserfaceCommand_show"));
    EXPECT_FALSE(saw("CmdRightFace_show"));
    EXPECT_TRUE(saw("LeftDownUserFaceCommand_show"));
    EXPECT_FALSE(warning().isShown());
    EXPECT_FALSE(saw("GameAnnouncementCommand_show"));
}

TEST_F(AppInitCommandTest, AnnouncementStepAndLoginBonusFollowTheRecord) {
    struct Case {
        std::int32_t day;
        std::vector<int> taken;
        Value flags;
        std::int32_t guideIndex, guideStep;
        const char* afterReward;  // what the update-reward step opens
        const char* afterClose;   // what closing the announcement opens ("" for nothing)
        int triggerGuides;
    };
    // Row 1: day 3 is not among 1 and 2, so the newcomers' bonus opens. Row 2: day 3 is taken, and
    // guide index 0 starts no guide. Row 3: the only flag is false, so guide 2, step 4 starts. Row
    // 4 has the same guide, but its true flag opens the login bonus and the guide stays away.
    const Case cases[] = {
        {3, {1, 2}, Value(), 0, 0, "NewPlayersContinueLoginBounsCommand_show", "", 0},
        {3, {1, 2, 3}, Value::array(), 0, 5, "GameAnnouncementCommand_show", "", 0},
        {0, {}, Value::array({Value(false)}), 2, 4, "GameAnnouncementCommand_show", "", 1},
        {0,
         {},
         Value::array({Value(false), Value(true)}),
         2,
         4,
         "GameAnnouncementCommand_show",
         "LoginBonusCmd_show",
         0},
    };
    for (const auto& c : cases) {
        user().newer7Gift = c.day;
        // Built anew for each row, as the record is shared and days taken in an earlier row would
        // otherwise count in the next.
        user().new7Gifted = Value::array();
        for (int d : c.taken)
            user().new7Gifted.asArray().push_back(Value(d));
        user().contiDayGifts = c.flags;
        user().triggerGuideIndex = c.guideIndex;
        user().triggerGuideStep = c.guideStep;
        int guides = 0;
        // Installed again for each row because it captures that row's counter, which is gone when
        // the next row begins.
        AppInitCommand::links().showTriggerGuide = [&] { ++guides; };
        recorder.seen.clear();
        // No reward is waiting here, so this step goes straight on without a popup and sends the
        // row's afterReward.
        send("AppInitCommand_CheckUpdateVersionGift");
        EXPECT_EQ(types(), std::vector<std::string>{c.afterReward}) << c.day;
        // Cleared between the two steps, so that the second comparison holds only what closing the
        // announcement sends.
        recorder.seen.clear();
        send("AppInitCommand_CheckLoginBouns");
        EXPECT_EQ(types(),
                  *c.afterClose ? std::vector<std::string>{c.afterClose} : std::vector<std::string>{});
        EXPECT_EQ(guides, c.triggerGuides);
    }
}

TEST_F(AppInitCommandTest, UpdateRewardTextKeepsTheKeysOrderAndLeavesUnknownLettersBare) {
    // Traced: f gives "7食物" and a comma, x has no known unit and gives a bare "3" with no comma,
    // and c gives "1钻石". The 3 and the 1 therefore run together as "31钻石".
    EXPECT_EQ(
        AppInitCommand::updateGiftText(Value::object({{"f", Value(7)}, {"x", Value(3)}, {"c", Value(1)}})),
        "获得更新奖励，7食物，31钻石，祝您游戏愉快。");
}

TEST_F(AppInitCommandTest, PlayerBroadcastsRefreshOnlyAtHomeAndLevelUpsOnlyAfterTheTutorial) {
    // The visit comes first, while the recorder is still empty, so any refresh sent away from home
    // would show up.
    UserProxy::setUserState(UserProxy::VISITE_FRIEND);
    send("AppInitCommand_user_change", Value::array());
    EXPECT_TRUE(recorder.seen.empty());
    UserProxy::setUserState(UserProxy::IN_HOME);
    int barrel = 0;
    // The barrel game is refreshed through a hook rather than a notification, so it is missing
    // from the list below and is counted on its own.
    AppInitCommand::links().refreshBarrelGame = [&] { ++barrel; };
    send("AppInitCommand_user_change", Value::array());
    // One change fans out to eight receivers in this fixed order; a receiver added to the command
    // must be added here and to the recorder's names.
    EXPECT_EQ(types(), (std::vector<std::string>{
                           "UserHeadInfoCommand_player_back", "PanelChouJiangCommand_updateUserInfo",
                           "CmdPanelZhuanPan_updateUserInfo", "PanelChouJiang_PetEggCommand_updateUserInfo",
                           "DuanwuFestivalLotterCommand_updateUserInfo", "DragonBreedCommand_updateUserInfo",
                           "DragonFeedCommand_updateUserInfo", "ConstCmdPetStrengthen_StrengthenUserInfo"}));
    EXPECT_EQ(barrel, 1);

    recorder.seen.clear();
    // Any leftover stage would do to hold the notice back; the same message is sent again at stage
    // 0, so the stage alone makes the difference.
    user().completed_tutorial = 4;
    send("AppInitCommand_user_lv_up", Value::array({Value(3), Value(4)}));
    EXPECT_TRUE(recorder.seen.empty());
    user().completed_tutorial = 0;
    send("AppInitCommand_user_lv_up", Value::array({Value(3), Value(4)}));
    EXPECT_EQ(types(), (std::vector<std::string>{"NoticeCommand_show", "NoticeCommand_callBack"}));
    // The notice carries the second value of the message, 4, and not the 3 before it.
    EXPECT_EQ(recorder.seen[0].body[1].toInt(), 4);

    recorder.seen.clear();
    // The command takes this as a type and sends it on under a name of its own, with the body
    // unchanged.
    send("AppInitCommand_resize", Value("stage"));
    ASSERT_EQ(types(), std::vector<std::string>{"AppInitCommand_resize"});
    EXPECT_EQ(recorder.seen[0].body.toString(), "stage");
}

TEST_F(AppInitCommandTest, LogoutClosesThePopupsStoresTheRaisedLoginButtonAndForgetsTheAccount) {
    // Both the flag in memory and the stored one start as false, so the true values checked at the
    // end must come from the logout.
    fw::utils::morv::AudioPlayer::getInstance().isShowLoginBtn = false;
    fw::data::GameConfig::saveLoginInfo(Value::object({{"loginBtn", Value(false)}}));
    user().name = "上一个";
    user().zoneid = "7";
    users().zoneListBack(Value::object(
        {{"zonelist", Value::array()},
         {"userZoneInfo", Value::object({{"lastZone", Value::object({{"id", Value("7")}})}})}}));
    ASSERT_TRUE(users().userLastZone().has_value());
    // The map gets one item, so that the check for an empty map after the logout can fail if
    // nothing was reset.
    users().map =
        me::model::vo::map::DragMap::fromServer(Value::object({{"items", Value::array({Value(1)})}}));
    // Kept to tell a new map from the old one emptied in place.
    const auto oldMap = users().map;
    users().visitorHomePoint = 50;
    me::model::proxy::InteractProxy::getInstance().targetHomeSneakinfo =
        Value::object({{"myfarms", Value(1)}});
    // The address alone is kept: the logout has to reset this record in place, so that whoever
    // holds it goes on seeing the current account.
    const auto record = users().user().get();
    users().updateGift = Value::object({{"g", Value(1)}});
    // Opens the reward popup and leaves it open, so the logout meets a popup whose OK would lead
    // on to the announcement.
    send("AppInitCommand_CheckUpdateVersionGift");
    ASSERT_TRUE(warning().isShown());
    recorder.seen.clear();

    int landed = 0;
    // Puts a gain in the air whose callback counts landings. A count of 0 would mean the gain was
    // dropped, and 2 that it was paid out twice.
    me::module::map::effect::TweenEffectUtil::gainResByNumAndType(
        5, "g", [&](double, const std::string&) { ++landed; });
    send("AppInitCommand_ClearMap_AfterExitAccount");
    // A flight of the old account lands once, before its state goes.
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(me::module::map::effect::TweenEffectUtil::flying(), 0u);
    // The scene is cleared before the faces are hidden, and its effects are closed last; the
    // comparison fixes this order.
    EXPECT_EQ(types(), (std::vector<std::string>{"SceneCommand_clear_map", "UserFaceTopRightCommand_hide",
                                                 "LeftUserfaceCommand_hide", "CmdRightFace_hide",
                                                 "PlayerOperateCommand_hide", "BuildOpeMenuCommand_hide",
                                                 "SceneCommand_closeEffect"}));
    EXPECT_TRUE(recorder.seen[0].body[0].asBool());
    // The open reward popup went without leading on to the announcements.
    EXPECT_FALSE(warning().isShown());
    EXPECT_FALSE(saw("GameAnnouncementCommand_show"));
    // The next start shows the login buttons instead of logging the old account in.
    EXPECT_TRUE(fw::data::GameConfig::readLoginInfo()["loginBtn"].asBool());
    // Nothing of the old account is left, and the record is the same object.
    EXPECT_EQ(users().user().get(), record);
    EXPECT_EQ(user().name, "");
    // The zone goes back to its default "1", not to an empty string as the name does.
    EXPECT_EQ(user().zoneid, "1");
    EXPECT_FALSE(users().userLastZone().has_value());
    EXPECT_NE(users().map, oldMap);
    // An empty map may have nil items or a list of length 0, and both count. Nil is tested first,
    // so size() is asked of a real value only.
    EXPECT_TRUE(users().map->items.isNil() || users().map->items.size() == 0);
    EXPECT_EQ(users().visitorHomePoint, 0);
    EXPECT_TRUE(me::model::proxy::InteractProxy::getInstance().targetHomeSneakinfo.asObject().keys().empty());

    recorder.seen.clear();
    // The second half of the logout: the login screen comes up only with this answer, and the flag
    // in memory is checked after it, apart from the stored one.
    send("AppInitCommand_NATXLogOutSuccess_callBack");
    EXPECT_EQ(types(), std::vector<std::string>{"GameLoginCommand_show"});
    EXPECT_TRUE(fw::utils::morv::AudioPlayer::getInstance().isShowLoginBtn);
}

}  // namespace
