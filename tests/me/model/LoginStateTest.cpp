// The login copy of the player's own data: a key the reply lacks gives the field's default, never
// the previous account's value.

#include <gtest/gtest.h>

#include "me/model/proxy/UserProxy.h"
#include "me/view/panel/novice/UINovice.h"
#include "platform/data/Json.h"

namespace {

using me::model::proxy::UserProxy;
using me::view::panel::novice::UINovice;
using platform::data::Json;
using platform::data::Value;

class LoginStateTest : public ::testing::Test {
  protected:
    void SetUp() override { *user() = me::model::vo::Player(); }
    void TearDown() override { *user() = me::model::vo::Player(); }
    static UserProxy& users() { return UserProxy::getInstance(); }
    static const std::shared_ptr<me::model::vo::Player>& user() { return users().user(); }
};

TEST_F(LoginStateTest, SecondAccountKeepsNothingOfTheFirst) {
    user()->openid = "acc2-fenwick";
    user()->zoneid = "3";
    users().initUser(Json::parse(R"({"currentKings":{"m":"王"},"visitCount":4,
        "user":{"name":"甲","level":30,"cash":500,"yuanbao":7,"gold":900,"completed_tutorial":69,"homeLandName":"甲园"},
        "goalState":{"ingGoals":[1,2]}})"));
    EXPECT_EQ(user()->name, "甲");
    EXPECT_EQ(user()->level, 30);
    EXPECT_EQ(user()->completed_tutorial, UINovice::warfb1) << "the star-fight step resumes at the fight";
    EXPECT_EQ(user()->completed_yindaoSet, UINovice::warStar1);
    EXPECT_EQ(user()->goals.size(), 2u);
    EXPECT_EQ(users().CurrentKings["m"].toString(), "王");
    EXPECT_EQ(user()->visitCount, 4);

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

}  // namespace
