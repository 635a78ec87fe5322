// The login copy of the player's own data: a key the reply lacks gives the field's default, never
// the previous account's value.

#include <gtest/gtest.h>

#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/InteractProxy.h"
#include "me/model/proxy/PlayerProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/view/panel/novice/UINovice.h"
#include "platform/data/Json.h"

namespace {

using me::model::proxy::UserProxy;
using me::view::panel::novice::UINovice;
using platform::data::Json;
using platform::data::Value;

// Feeds login replies to the shared UserProxy and checks that the player record, and the login
// state held by the activity, fight, pet and raid proxies, comes from the latest reply alone. The
// proxies are singletons, so a value left by one login would still be there at the next unless
// initUser resets it. The usual pattern is therefore a full reply, a check, then a sparse reply
// and a second check. The later cases drive the pet book through the same proxy, with its links
// replaced by recorders for popups, tutorial steps and star checks.
class LoginStateTest : public ::testing::Test {
  protected:
    // Assigns a fresh Player into the existing object, so whoever holds the shared pointer sees
    // the reset too. State outside the Player, such as CurrentKings or the other proxies, is not
    // touched here.
    void SetUp() override { *user() = me::model::vo::Player(); }
    void TearDown() override { *user() = me::model::vo::Player(); }
    static UserProxy& users() { return UserProxy::getInstance(); }
    static const std::shared_ptr<me::model::vo::Player>& user() { return users().user(); }
};

TEST_F(LoginStateTest, SecondAccountKeepsNothingOfTheFirst) {
    // The identity is set before the login because the reply does not carry it; the checks after
    // the second login show that initUser leaves both fields alone.
    user()->openid = "acc2-fenwick";
    user()->zoneid = "3";
    users().initUser(Json::parse(R"({"currentKings":{"m":"王"},"visitCount":4,
        "user":{"name":"甲","level":30,"cash":500,"yuanbao":7,"gold":900,"completed_tutorial":69,"homeLandName":"甲园"},
        "goalState":{"ingGoals":[1,2]}})"));
    EXPECT_EQ(user()->name, "甲");
    EXPECT_EQ(user()->level, 30);
    // The tutorial step is translated, not copied: 69 in the reply ends as warfb1 here, while
    // completed_yindaoSet holds warStar1.
    EXPECT_EQ(user()->completed_tutorial, UINovice::warfb1) << "the star-fight step resumes at the fight";
    EXPECT_EQ(user()->completed_yindaoSet, UINovice::warStar1);
    EXPECT_EQ(user()->goals.size(), 2u);
    EXPECT_EQ(users().CurrentKings["m"].toString(), "王");
    EXPECT_EQ(user()->visitCount, 4);

    // Only the name and a negative gold are sent, so each other field checked below must fall to
    // its default: level goes from 30 to 0, visitCount from 4 to 0.
    users().initUser(Json::parse(R"({"user":{"name":"乙","gold":-40}})"));
    EXPECT_EQ(user()->name, "乙");
    EXPECT_EQ(user()->level, 0);
    EXPECT_EQ(user()->cash(), 0);
    EXPECT_EQ(user()->yuanbao, 0);
    EXPECT_EQ(user()->homeLandName, "");
    EXPECT_EQ(user()->gold(), 0) << "a negative amount is nothing";
    EXPECT_EQ(user()->visitCount, 0);
    EXPECT_EQ(users().CurrentKings.size(), 0u);
    EXPECT_EQ(user()->openid.toString(), "acc2-fenwick") << "the login identity is not part of the copy";
    EXPECT_EQ(user()->zoneid, "3");
}

TEST_F(LoginStateTest, PrivateGoalAchievementAndSignInStateStartFromNothingAtEachLogin) {
    auto& activity = me::model::proxy::ActivityProxy::getInstance();
    // Every value here differs from its default, so a field that a later login fails to reset
    // shows up as a leftover.
    users().initUser(Json::parse(R"({"currentKings":{"m":"王"},
        "privateState":{"vipDayGift":true,"new7Gifted":[1],"firstPayGift":true,"returncode":"R1",
            "liandanshiLevel":4,"buildChain":[[1]],"callbackCount":3,"limitShopCache":[7],"recharPayData":[8],
            "showRecharPay":1,"lastLimitRefreshTime":99,"IsBindMobile":true,"privateNumList":{"1":{"1":"8001"}},
            "everyDaySignIn":[20001,20002],"RetroactiveCount":2,"isEveryDaySignIn":true,
            "armyList":[3,0,5],"matchCount":2,"arenasIndex":4,"arenasTs":77,
            "matchIndex":6,"matchRefreshTs":1700,"matchRefreshCount":2,"Dragon_PutInStore_First":true,
            "sneakinfo":{"stealCount":3,"sneakLimit":12}},
        "goalState":{"ingGoals":{"10":1},"dailyGoals":{"5":{"tag":"ok"}},"finishGoals":{"20":"ok"}},
        "achievementState":{"1":{"id":1,"num":40}}})"));
    // A reference to the live record: initUser fills the same Player in place, so the checks after
    // the later logins read the new values through it.
    const auto& u = *user();
    EXPECT_TRUE(u.vipDayGift);
    // The first-pay state has three values: a true key gives 1, a false key gives 0, and a missing
    // key gives 2, as the last login of this case shows.
    EXPECT_EQ(u.myFirstPayGiftState, 1);
    EXPECT_EQ(u.returncode.toString(), "R1");
    EXPECT_EQ(u.liandanshiLevel, 4);
    EXPECT_EQ(u.todayCallBackOldFriendsCount, 3);
    EXPECT_EQ(u.lastLimitRefreshTime, 99);
    EXPECT_EQ(u.finishGoals["20"].toString(), "ok");
    EXPECT_EQ(u.achievement["1"]["num"].toInt(), 40);
    EXPECT_EQ(activity.everyDaySignInArr.size(), 2u);
    EXPECT_EQ(activity.retroactiveCount, 2);
    EXPECT_TRUE(activity.isEveryDaySignIn);
    auto& fight = me::model::proxy::FightProxy::getInstance();
    // The zero in the middle is kept, so the army's positions stay as the server sent them.
    EXPECT_EQ(fight._fightDragonArr, (me::model::proxy::FightProxy::Army{3, 0, 5}));
    EXPECT_EQ(fight._matchCount, 2);
    // The arenas keys land in the fight proxy's dragRace, while the match index and refresh keys
    // land in the user proxy's dragMatch; both places need resetting at login.
    EXPECT_EQ(fight.dragRace.raceLevel, 4);
    EXPECT_EQ(fight.dragRace.arenasTs, 77);
    EXPECT_EQ(users().dragMatch.pvpLevel, 6);
    EXPECT_EQ(users().dragMatch.startTime, 1700);
    EXPECT_EQ(users().dragMatch.leftCounts, 2);
    auto& pets = me::model::proxy::ZumbraProxy::getInstance();
    auto& sneak = me::model::proxy::InteractProxy::getInstance()._sneakInfoModel;
    EXPECT_TRUE(pets.dragonBreed_PutInStore_First);
    EXPECT_EQ(sneak.stealCount, 3);
    EXPECT_EQ(sneak.sneakLimit, 12);

    // The second account's reply names none of it.
    users().initUser(Json::parse(R"({"user":{"name":"乙"},"privateState":{"firstPayGift":false}})"));
    EXPECT_FALSE(u.vipDayGift);
    EXPECT_EQ(u.myFirstPayGiftState, 0);
    // Missing data takes two forms: returncode, buildChain, privateNumList and the goal lists
    // become nil, whereas new7Gifted must stay an array with no entries.
    EXPECT_TRUE(u.returncode.isNil());
    EXPECT_EQ(u.liandanshiLevel, 0);
    EXPECT_TRUE(u.buildChain.isNil());
    EXPECT_EQ(u.todayCallBackOldFriendsCount, 0);
    EXPECT_EQ(u.new7Gifted.size(), 0u);
    EXPECT_TRUE(u.new7Gifted.isArray()) << "no newcomer gifts is an empty list";
    EXPECT_EQ(u.limitShopCache.size(), 0u);
    EXPECT_EQ(u.recharPayData.size(), 0u);
    EXPECT_EQ(u.showRecharPay, 0);
    EXPECT_EQ(u.lastLimitRefreshTime, 0) << "a key copied only when present does not keep the last account's";
    EXPECT_FALSE(u.IsBindMobile);
    EXPECT_TRUE(u.privateNumList.isNil());
    EXPECT_TRUE(u.goals.isNil());
    EXPECT_TRUE(u.goalsDaily.isNil());
    EXPECT_TRUE(u.finishGoals.isNil());
    EXPECT_EQ(u.achievement.size(), 0u);
    // An id without a record gives no value at all, so callers must test the result before reading
    // it.
    EXPECT_FALSE(u.getPlayerAchieveInfo(1).has_value());
    EXPECT_EQ(users().CurrentKings.size(), 0u);
    EXPECT_EQ(activity.everyDaySignInArr.size(), 0u);
    EXPECT_EQ(activity.retroactiveCount, 0);
    EXPECT_FALSE(activity.isEveryDaySignIn);
    EXPECT_TRUE(fight._fightDragonArr.empty());
    EXPECT_EQ(fight._matchCount, 0);
    // The race level starts from 1, unlike pvpLevel, which starts from 0.
    EXPECT_EQ(fight.dragRace.raceLevel, 1);
    EXPECT_EQ(users().dragMatch.pvpLevel, 0);
    EXPECT_FALSE(pets.dragonBreed_PutInStore_First);
    EXPECT_EQ(sneak.stealCount, 0) << "no raid info is an empty raid state";
    // Compared with a newly made model, so the case holds whatever default limit the model
    // declares.
    EXPECT_EQ(sneak.sneakLimit, me::model::proxy::InteractProxy::SneakInfoModel().sneakLimit);

    // No first-pay key at all: the gift is still to come.
    users().initUser(Json::parse(R"({"privateState":{}})"));
    EXPECT_EQ(u.myFirstPayGiftState, 2);
}

TEST_F(LoginStateTest, PushedGoalStateReplacesTheListsAndNullChangesNothing) {
    users().resetGoalsInfo(
        Json::parse(R"({"ingGoals":{"1":0},"dailyGoals":{"2":{}},"finishGoals":{"3":"ok"}})"));
    // A nil push is ignored as a whole: the finished goal and the one daily goal from the push
    // before it are both still there.
    users().resetGoalsInfo(Value());
    EXPECT_EQ(user()->finishGoals["3"].toString(), "ok");
    EXPECT_EQ(user()->goalsDaily.size(), 1u);
    users().resetLoginState();
    EXPECT_TRUE(user()->finishGoals.isNil()) << "logout forgets the account's goals";
}

}  // namespace

namespace {

using me::model::proxy::UserProxy;
using platform::data::Json;
using platform::data::Value;

// Sets up a book of one species and records what the proxy asks of the interface, so a case can
// tell a recorded stage from a shown popup.
class PetBookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The exp text lists one amount per stage: stage 0 is worth 10, stage 1 is worth 20, and
        // so on up to 40 for stage 3.
        me::model::proxy::BuildProxy::getInstance().initZumbraBook(
            Json::parse(R"({"3001":{"id":"3001","pos":"1,1","exp":"[10,20,30,40]"}})"));
        users().links() = {};
        // The closing callback is dropped, so a popup recorded here never closes; the tutorial
        // case installs its own link to keep it.
        users().links().showNewPetEgg = [this](const std::string& id, std::function<void()>) {
            popups.push_back(id);
        };
        users().links().checkBookStarSuits = [this] { ++starChecks; };
        users().initUser(Value::object());
    }
    void TearDown() override {
        // The links capture this fixture, and in one case its locals, while the proxy outlives
        // both; left in place they would be called on dead objects.
        users().links() = {};
        me::model::proxy::BuildProxy::getInstance().initZumbraBook(Value());
    }
    static UserProxy& users() { return UserProxy::getInstance(); }
    std::vector<std::int64_t> stages() const {
        std::vector<std::int64_t> out;
        for (const auto& v : users().manual->zumbraDic["3001"].asArray())
            out.push_back(v.toInt());
        return out;
    }
    std::vector<std::string> popups;
    int starChecks = 0;
};

TEST_F(PetBookTest, StagesAndExperienceByTheWayThePetCame) {
    // An adult placed from the warehouse: every stage, no popup.
    for (const char* stage : {"0", "1", "2", "3"})
        users().tryNewManual("3001", stage, true);
    EXPECT_EQ(stages(), (std::vector<std::int64_t>{0, 1, 2, 3}));
    // All four stages add up: 10 + 20 + 30 + 40 = 100.
    EXPECT_EQ(users().manual->exp, 100);
    EXPECT_TRUE(popups.empty());
    users().tryNewManual("3001", "2");
    EXPECT_EQ(users().manual->exp, 100) << "a stage is counted once";

    // A new species is recorded at the egg only, whichever stage the call names; only stage "0"
    // shows the popup.
    for (const char* stage : {"1", "2", "3"}) {
        // An empty record makes the species new again on each pass; otherwise the second pass
        // would find stage 0 already counted.
        users().manual = me::model::vo::ZumbraManualModel::fromServer(Value());
        users().tryNewManual("3001", stage);
        // Without the third argument a call naming stage "2" still records stage 0, and so earns
        // 10 rather than 30.
        EXPECT_EQ(stages(), (std::vector<std::int64_t>{0})) << stage;
        EXPECT_EQ(users().manual->exp, 10) << stage;
        EXPECT_TRUE(popups.empty()) << stage;
    }
    users().manual = me::model::vo::ZumbraManualModel::fromServer(Value());
    users().tryNewManual("3001", "0");
    EXPECT_EQ(popups, std::vector<std::string>{"3001"});
    users().tryNewManual("9999", "0");
    EXPECT_FALSE(users().manual->zumbraDic.has("9999")) << "a species the book lacks";
}

TEST_F(PetBookTest, TheBredPetAtTheNewEggStepMovesTheTutorialOneStep) {
    using me::view::panel::novice::UINovice;
    std::vector<std::int32_t> moves;
    // Stands in for the tutorial by noting the steps and also advancing UINovice::num, so both the
    // request and the resulting step can be checked.
    users().links().continueTutorial = [&](std::int32_t steps) {
        moves.push_back(steps);
        UINovice::num += steps;
    };
    // Keeps the popup's closing callback so the case can decide when the popup closes.
    std::function<void()> close;
    users().links().showNewPetEgg = [&](const std::string& id, std::function<void()> closed) {
        popups.push_back(id);
        close = std::move(closed);
    };
    int resultsClosed = 0;
    users().links().closeBreedResult = [&] { ++resultsClosed; };
    // A species already in the book: no popup, one step on to the fight button at once, and the
    // breeding result that no popup will close is closed.
    users().tryNewManual("3001", "0", true);
    UINovice::num = UINovice::getNewEgg1;
    users().tryNewManual("3001", "0");
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(moves, std::vector<std::int32_t>{1});
    // One step on from getNewEgg1 is warfb1, so the single move of 1 lands on the fight button.
    EXPECT_EQ(UINovice::num, UINovice::warfb1);
    EXPECT_EQ(resultsClosed, 1);
    // A new species: its popup, and the step moves only when it closes.
    users().manual = me::model::vo::ZumbraManualModel::fromServer(Value());
    moves.clear();
    UINovice::num = UINovice::getNewEgg1;
    users().tryNewManual("3001", "0");
    EXPECT_EQ(popups, std::vector<std::string>{"3001"});
    EXPECT_TRUE(moves.empty());
    // Calling an empty std::function throws, so the case stops here if no popup handed over its
    // callback.
    ASSERT_TRUE(close);
    close();
    EXPECT_EQ(moves, std::vector<std::int32_t>{1});
    EXPECT_EQ(UINovice::num, UINovice::warfb1);
    EXPECT_EQ(resultsClosed, 1) << "the popup closes the result with itself";
    // The step is a static that outlives the case and is not reset by TearDown; left at warfb1 it
    // would leak into later cases.
    UINovice::num = 0;
}

TEST_F(PetBookTest, StarsOnlyRiseAndHeadsUnlockOnce) {
    users().tryNewStarManual("3001", 3);
    users().tryNewStarManual("3001", 3);
    users().tryNewStarManual("3001", 2);
    EXPECT_EQ(users().manual->zumbraStarDic["3001"].toInt(), 3);
    // Three calls give one check: the first raises the stars from none to 3, the repeat changes
    // nothing, and the 2 is lower than what is held.
    EXPECT_EQ(starChecks, 1);

    auto& heads = me::model::proxy::PlayerProxy::getInstance();
    heads.initUserHeadInfo(Json::parse(R"({"3001":{"id":"3001"},"1":{"id":"1"}})"));
    users().reSetImg_Arr(3001);
    users().reSetImg_Arr(3001);
    users().reSetImg_Arr(3002);
    // Head 3001 is added once despite two calls, and 3002 is refused because the head table has no
    // such row.
    EXPECT_EQ(users().user()->img_Arr.size(), 1u);
    // The head table belongs to another singleton that TearDown does not clear.
    heads.initUserHeadInfo(Value());
}

TEST_F(PetBookTest, GoalCountsOfTheRecord) {
    users().resetGoalsInfo(Json::parse(R"({"finishGoals":{"7":"ok","8":"rewarded","9":"ok"},
        "dailyGoals":{"1":{"tag":"ok"},"2":{"tag":"ok","rewarded":1},"3":{"tag":""}}})"));
    // Only "ok" means finished with the reward still to take; goal 8 is already "rewarded" and is
    // left out.
    EXPECT_EQ(users().mainGoals_FnishAndNotReward_IDArr(), (std::vector<std::string>{"7", "9"}));
    // Daily goal 1 counts, goal 2 has its rewarded mark, and goal 3 has an empty tag, which leaves
    // one.
    EXPECT_EQ(users().dailyGoals_FinishAndNoReward_NUM(), 1u);
    users().editCompleteMainGoalState("7", false);
    EXPECT_TRUE(users().checkMainGoalCouldGetReward("7"));
    users().editCompleteMainGoalState("7", true);
    EXPECT_FALSE(users().checkMainGoalCouldGetReward("7"));
    // Once 7 is marked as rewarded, only 9 is still waiting.
    EXPECT_EQ(users().mainGoals_FinishAndNoReward_NUM(), 1u);
}

}  // namespace
