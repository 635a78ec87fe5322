// Experience and level-ups along the level table, and resource changes announced by the player
// proxy.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "me/model/proxy/GameProxy.h"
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

class UserLevelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
        users().initlvInfo(Json::parse(R"({
            "1":{"level":"1","xp_required":"0","xp_need":"0","cash":"0","gold":"0","food":"0"},
            "2":{"level":"2","xp_required":"100","xp_need":"100"},
            "3":{"level":"3","xp_required":"300","xp_need":"200"},
            "4":{"level":"4","xp_required":"600","xp_need":"300"},
            "5":{"level":"5","xp_required":"1000","xp_need":"400"}})"));
        *users().user() = me::model::vo::Player();
        UIWarnMsgPopup::getInstance()->hide();
    }
    void TearDown() override {
        users().initlvInfo(Value());
        GameProxy::getInstance().reset();
        UIWarnMsgPopup::getInstance()->hide();
    }
    static UserProxy& users() { return UserProxy::getInstance(); }
    static me::model::vo::Player& user() { return *users().user(); }
    static void cap(int max) {
        GameProxy::getInstance().initGlobalParas(Value::object({{"User_MaxLevel", std::to_string(max)}}));
    }
    static void at(int level, int xp, int maxXp) {
        user().level = level;
        user().xp = xp;
        user().maxXp = maxXp;
        user().setCash(0);
    }
    std::vector<std::string> types() const { return recorder.types(); }
    testsupport::NotificationRecorder recorder{{"AppInitCommand"}};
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
    const Case cases[] = {
        {"no level-up", 5, 2, 150, 300, 100, 2, 250, 300, 0, {}, false},
        {"two levels in one gain", 4, 2, 150, 300, 500, 4, 650, 1000, 2, {3, 4}, false},
        {"to the cap passes the levels on the way", 3, 2, 150, 300, 700, 3, 600, 600, 1, {3, 3}, true},
        {"at the cap the bar fills", 3, 3, 400, 600, 300, 3, 600, 600, 0, {}, true},
        {"full bar at the cap changes nothing", 3, 3, 600, 600, 50, 3, 600, 600, 0, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cap(c.max);
        at(c.level, c.xp, c.maxXp);
        seen.clear();
        UIWarnMsgPopup::getInstance()->hide();
        users().changeUserInfo("x", c.gain);
        EXPECT_EQ(user().level, c.wantLevel);
        EXPECT_EQ(user().xp, c.wantXp);
        EXPECT_EQ(user().maxXp, c.wantMaxXp);
        EXPECT_EQ(user().cash(), c.wantCash);
        EXPECT_EQ(UIWarnMsgPopup::getInstance()->isShown(), c.warned);
        if (c.lvUp.empty()) {
            EXPECT_EQ(types(), std::vector<std::string>{"AppInitCommand_user_change"});
        } else {
            ASSERT_EQ(types(),
                      (std::vector<std::string>{"AppInitCommand_user_lv_up", "AppInitCommand_user_change"}));
            EXPECT_EQ(seen[0].body[0].toInt(), c.lvUp[0]);
            EXPECT_EQ(seen[0].body[1].toInt(), c.lvUp[1]);
        }
    }
}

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
    EXPECT_EQ(users().getUserLvByXp("150")->level, "3") << "the level the player is heading for";
    EXPECT_EQ(users().getUserLvByXp("300")->level, "4");
    EXPECT_FALSE(users().getUserLvByXp("5000").has_value());
}

}  // namespace
