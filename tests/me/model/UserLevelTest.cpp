// Experience and level-ups along the level table, and resource changes announced by the player
// proxy.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "platform/data/Json.h"
#include "support/NotificationRecorder.h"
#include "support/ProjectResources.h"

namespace {

using me::model::proxy::GameProxy;
using me::model::proxy::UserProxy;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using platform::data::Json;
using platform::data::Value;

// The proxies and the warning popup are singletons, so their state outlives a test. SetUp
// therefore installs the level table and a fresh player, and TearDown empties the table and resets
// the game parameters. The recorder is a member and exists before SetUp runs, so it also hears
// anything SetUp announces.
class UserLevelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
        // The rows hold their numbers as text. xp_required is the running total and xp_need the
        // step from the row before: level 4 needs 300 more than level 3's 300, which makes 600.
        // The expected values below are worked out from these totals, so a changed row changes the
        // cases too.
        users().initlvInfo(Json::parse(R"({
            "1":{"level":"1","xp_required":"0","xp_need":"0","cash":"0","gold":"0","food":"0"},
            "2":{"level":"2","xp_required":"100","xp_need":"100"},
            "3":{"level":"3","xp_required":"300","xp_need":"200"},
            "4":{"level":"4","xp_required":"600","xp_need":"300"},
            "5":{"level":"5","xp_required":"1000","xp_need":"400"}})"));
        *users().user() = me::model::vo::Player();
        // The popup is shared by the whole process. One left open by an earlier test would make
        // the isShown() checks read true without a new warning.
        UIWarnMsgPopup::getInstance()->hide();
    }
    void TearDown() override {
        users().initlvInfo(Value());
        GameProxy::getInstance().reset();
        UIWarnMsgPopup::getInstance()->hide();
    }
    static UserProxy& users() { return UserProxy::getInstance(); }
    static me::model::vo::Player& user() { return *users().user(); }
    // Sets the level cap through the global parameter table, as text like the other parameters.
    // TearDown's GameProxy reset clears it again.
    static void cap(int max) {
        GameProxy::getInstance().initGlobalParas(Value::object({{"User_MaxLevel", std::to_string(max)}}));
    }
    // Writes the player's fields directly and not through changeUserInfo, so no level-up is worked
    // out on the way to the starting state. Cash goes to 0 so that the cash read afterwards is
    // exactly what the gain paid.
    static void at(int level, int xp, int maxXp) {
        user().level = level;
        user().xp = xp;
        user().maxXp = maxXp;
        user().setCash(0);
    }
    std::vector<std::string> types() const { return recorder.types(); }
    testsupport::NotificationRecorder recorder{{"AppInitCommand"}};
    // A reference into the recorder, so clearing it clears the recorder's own list and types()
    // sees the change. It has to stay declared after recorder, because members are initialised in
    // declaration order.
    std::vector<testsupport::NotificationRecorder::Seen>& seen = recorder.seen;
};

TEST_F(UserLevelTest, GainsMoveAlongTheTable) {
    struct Case {
        const char* what;
        int max, level, xp, maxXp, gain;
        int wantLevel, wantXp, wantMaxXp, wantCash;
        std::vector<int> lvUp;  // body of the level-up notice, empty for none
        bool warned;
    };
    // In the second case 150 + 500 = 650 passes 300 and 600, so the player lands on level 4 with
    // 1000 as the next mark and one diamond for each of the two levels. In the third 150 + 700 =
    // 850 would reach level 4 past a cap of 3, so experience is held at 600, the full bar of level
    // 3, and the popup warns. Once the bar is full, a further gain does not warn again.
    const Case cases[] = {
        {"no level-up", 5, 2, 150, 300, 100, 2, 250, 300, 0, {}, false},
        {"two levels in one gain", 4, 2, 150, 300, 500, 4, 650, 1000, 2, {3, 4}, false},
        // Beyond the cap nothing is paid or told, not even for the levels passed on the way
        // (this case once expected a diamond and a notice for level 3).
        {"straight to the cap pays and tells nothing", 3, 2, 150, 300, 700, 3, 600, 600, 0, {}, true},
        {"at the cap the bar fills", 3, 3, 400, 600, 300, 3, 600, 600, 0, {}, true},
        {"full bar at the cap changes nothing", 3, 3, 600, 600, 50, 3, 600, 600, 0, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cap(c.max);
        at(c.level, c.xp, c.maxXp);
        // The cases share one player, recorder and popup, so each is put back before the gain.
        // Without this the exact list comparisons would also count the notices of the case before.
        seen.clear();
        UIWarnMsgPopup::getInstance()->hide();
        users().changeUserInfo("x", c.gain);
        EXPECT_EQ(user().level, c.wantLevel);
        EXPECT_EQ(user().xp, c.wantXp);
        EXPECT_EQ(user().maxXp, c.wantMaxXp);
        EXPECT_EQ(user().cash(), c.wantCash);
        EXPECT_EQ(UIWarnMsgPopup::getInstance()->isShown(), c.warned);
        // The whole list is compared, so this also shows that no level-up notice went out. The
        // change itself is announced even when the full bar left every value as it was.
        if (c.lvUp.empty()) {
            EXPECT_EQ(types(), std::vector<std::string>{"AppInitCommand_user_change"});
        } else {
            // The level-up notice comes before the general change. This is an ASSERT because the
            // next lines index seen[0] and its body, which must exist.
            ASSERT_EQ(types(),
                      (std::vector<std::string>{"AppInitCommand_user_lv_up", "AppInitCommand_user_change"}));
            EXPECT_EQ(seen[0].body[0].toInt(), c.lvUp[0]);
            EXPECT_EQ(seen[0].body[1].toInt(), c.lvUp[1]);
        }
    }
}

// Gold goes from 100 by -500 to 0 and not to -400, and food from 50 by 25 to 75. The list of
// notices is not cleared first, so the count of five also shows that SetUp and the direct setters
// announce nothing to this recorder.
TEST_F(UserLevelTest, ResourcesChangeByLetterAndGoldOrFoodStopAtZero) {
    user().setGold(100);
    user().setFood(50);
    users().changeUserInfo("g", -500);
    users().changeUserInfo("f", 25);
    users().changeUserInfo("c", 20);
    users().changeUserInfo("y", 3);
    users().changeUserInfo("?", 9);
    EXPECT_EQ(user().gold(), 0);
    EXPECT_EQ(user().food(), 75);
    EXPECT_EQ(user().cash(), 20);
    EXPECT_EQ(user().yuanbao, 3);
    EXPECT_EQ(seen.size(), 5u) << "every change, even an unknown letter, is announced";
}

TEST_F(UserLevelTest, LevelRowsByIdAndByExperience) {
    EXPECT_EQ(users().getUserLvById("3")->xp_required, "300");
    EXPECT_FALSE(users().getUserLvById("9").has_value());
    // The row returned is the first whose xp_required lies above the given experience: 150 is past
    // 100 but short of 300, which gives level 3. An exact 300 counts as reached and moves on to
    // level 4, and 5000 lies past the last row, so there is none.
    EXPECT_EQ(users().getUserLvByXp("150")->level, "3") << "the level the player is heading for";
    EXPECT_EQ(users().getUserLvByXp("300")->level, "4");
    EXPECT_FALSE(users().getUserLvByXp("5000").has_value());
}

// A reward bundle and the activity tickets, against a small catalog: one stone, a bundle and
// three tickets priced in diamonds, gold and yuanbao.
class RewardStoreTest : public UserLevelTest {
  protected:
    // The base SetUp runs first because it replaces the player; gold and food zeroed before it
    // would be lost. Cash is not set here, so the expected 20 diamonds rely on a new player
    // starting with none.
    void SetUp() override {
        UserLevelTest::SetUp();
        me::model::proxy::StoneProxy::getInstance().initStone(
            Value::object({{"4001", Value::object({{"id", "4001"}, {"type", "1"}})}}));
        // The content, prize and cost members are themselves text, and content and prize hold JSON
        // inside that text, hence the doubled quoting. Id 4001 is used twice, as the stone that
        // the bundle contains and as a ticket priced at 20 diamonds.
        me::model::proxy::BuildProxy::getInstance().initGameItems(Json::parse(R"({
            "9100":{"id":"9100","content":"{\"1\":500,\"2\":20,\"4\":3,\"5\":1,\"4001\":2}"},
            "4001":{"id":"4001","prize":"{\"c\":20}"},
            "4002":{"id":"4002","prize":"{\"g\":30}"},
            "4003":{"id":"4003","cost":"6"}})"));
        // Stones are kept in the map's store, so a fresh map gives each test an empty one to count
        // in.
        users().map = me::model::vo::map::DragMap::fromServer({});
        user().setGold(0);
        user().setFood(0);
    }
    void TearDown() override {
        me::model::proxy::BuildProxy::getInstance().initGameItems(Value());
        me::model::proxy::StoneProxy::getInstance().initStone(Value());
        // The test's callback captures local variables by reference. Left in the shared proxy it
        // would point at dead locals once the test returns.
        users().links().confirmActiveItem = nullptr;
        users().links().pickActiveItemCount = nullptr;
        UserLevelTest::TearDown();
    }
    // Gives the count of the first stone with this id, or 0 when the store has none, so a result
    // of 0 does not tell an absent stone from an empty entry.
    std::int32_t stored(const std::string& id) {
        for (const auto& s : users().map->storeStones())
            if (s->id == id) return s->count;
        return 0;
    }
};

TEST_F(RewardStoreTest, ABundleGivesEachContentToItsOwner) {
    // Hammers are announced under another command name, which the fixture's recorder does not
    // list, so they need a recorder of their own. It must exist before the bundle is put in.
    testsupport::NotificationRecorder hammers{{"ZamutongCommand"}};
    users().putGameItemInStore(me::model::proxy::BuildProxy::getInstance().getGameitemById("9100"));
    EXPECT_EQ(user().gold(), 500);
    EXPECT_EQ(user().cash(), 20);
    EXPECT_EQ(stored("4001"), 2);
    EXPECT_EQ(types(), (std::vector<std::string>{"AppInitCommand_user_change", "AppInitCommand_user_change"}))
        << "each resource its own broadcast; life and the stone none";
    ASSERT_EQ(hammers.types(), std::vector<std::string>{"ZamutongCommand_afterBuyHammer"});
    EXPECT_EQ(hammers.seen[0].body[0].toString(), "hammer");
    EXPECT_EQ(hammers.seen[0].body[1].toInt(), 3);

    seen.clear();
    // The log may already hold lines from earlier work. Comparing its size before and after shows
    // that the null item added a line, so back() is this call's message and not an old one.
    const auto logged = App::log().lines().size();
    users().putGameItemInStore(nullptr);
    EXPECT_TRUE(seen.empty());
    ASSERT_GT(App::log().lines().size(), logged);
    EXPECT_NE(App::log().lines().back().find("Params is Null."), std::string::npos);
}

TEST_F(RewardStoreTest, TicketsTheBalanceCannotPayAreRefusedBeforeAnyCall) {
    struct Case {
        const char* ticket;
        int count;
        std::string word;
    };
    // Ten tickets at 20 diamonds cost 200 against 150 held, two at 30 gold cost 60 against 59, and
    // one costs 6 yuanbao against a new player's balance. Item 9100 has neither prize nor cost, so
    // it is refused with no currency word in the message.
    const Case cases[] = {{"4001", 10, "钻石"}, {"4002", 2, "金币"}, {"4003", 1, "元宝"}, {"9100", 1, ""}};
    user().setCash(150);  // ten tickets at 20 diamonds cost 200
    user().setGold(59);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticket);
        UIWarnMsgPopup::getInstance()->hide();
        std::int32_t shown = 0;
        // Stands in for the confirm dialog and agrees at once, so the purchase runs on to the
        // balance check. If the dialog were never asked for, shown would stay 0 and the count
        // check would fail.
        users().links().confirmActiveItem = [&](std::int32_t, std::int32_t count, std::function<void()> ok) {
            shown = count;
            ok();
        };
        users().buyActiveItem(std::stoi(c.ticket), c.count);
        EXPECT_EQ(shown, c.count);
        ASSERT_TRUE(UIWarnMsgPopup::getInstance()->isShown());
        EXPECT_EQ(UIWarnMsgPopup::getInstance()->text(),
                  "帐户内" + c.word + "余额不足，无法购买，请前往商店进行充值!");
    }
    // The balances are read after all the refusals, so a charge made by any of the four would show
    // here.
    EXPECT_EQ(user().cash(), 150);
    EXPECT_EQ(user().gold(), 59);
    EXPECT_EQ(stored("4001"), 0);
}

}  // namespace
