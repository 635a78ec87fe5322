// The build rewards: rows by numeric id, the login gifts in the order of their tag with a missing
// day kept empty, and the activity item lists following each configuration load.

#include <gtest/gtest.h>

#include <string>

#include "CatalogFixture.h"
#include "me/constant/BuildRewardIdConst.h"
#include "me/model/proxy/TaskProxy.h"
#include "me/model/vo/map/Model_Gameitem.h"

namespace islandtest {
namespace {

using me::constant::BuildRewardIdConst;
using me::model::proxy::TaskProxy;

// Makes one build-reward row as the configuration holds it: content is JSON text rather than a
// nested object, and tag is a comma list, so the proxy has to decode both. The name is "r" plus
// the id, which lets a test tell which row it got: id 10 gives "r10".
Value row(const std::string& id, const std::string& content, const std::string& tag) {
    return Value::object({{"id", id}, {"name", "r" + id}, {"content", content}, {"tag", tag}});
}

class TaskProxyTest : public CatalogTest {
  protected:
    // The tests overwrite the reward table of a singleton, so the sample is loaded again before
    // the base class tears down.
    void TearDown() override {
        loadSample();
        CatalogTest::TearDown();
    }
    static TaskProxy& tasks() { return TaskProxy::getInstance(); }
};

TEST_F(TaskProxyTest, LoginGiftsFollowTheTagAndAMissingDayKeepsItsPlace) {
    // The tag sets both the number of days and their order. With content for 8046 and 8064 and the
    // tag "8046,8062,8064", the result has three places and the middle one is empty.
    const struct {
        const char* what;
        const char* content;
        const char* tag;
        std::vector<std::string> days;  // item ids, "" for an empty day
    } cases[] = {
        {"the tag's order, not the content's", R"({"8062":1,"8046":1})", "8046,8062", {"8046", "8062"}},
        {"a day the content lacks stays empty",
         R"({"8046":1,"8064":1})",
         "8046,8062,8064",
         {"8046", "", "8064"}},
        {"a content key the tag does not list is unused", R"({"8046":1,"8049":1})", "8046", {"8046"}},
        {"an item the catalog lacks stays empty", R"({"999999":1})", "999999", {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case loads a table of one row, so the gifts must come from this load and not from
        // the case before.
        tasks().initBuildReward(Value::object(
            {{BuildRewardIdConst::LoginGift, row(BuildRewardIdConst::LoginGift, c.content, c.tag)}}));
        const auto gifts = tasks().getLoginBonus();
        // Stops the test on a wrong size, because the loop below indexes c.days by the position in
        // gifts.
        ASSERT_EQ(gifts.size(), c.days.size());
        // An empty gift is turned into "" so that it can be compared with the table's mark for an
        // empty day.
        for (std::size_t i = 0; i < gifts.size(); ++i)
            EXPECT_EQ(gifts[i] ? gifts[i]->id : std::string(), c.days[i]) << "day " << i + 1;
    }
}

TEST_F(TaskProxyTest, RowsAreFoundByIdInNumericOrder) {
    // Sorted as texts these ids would run 10, 100, 9; as numbers they run 9, 10, 100.
    tasks().initBuildReward(Value::object(
        {{"10", row("10", "{}", "")}, {"9", row("9", "{}", "")}, {"100", row("100", "{}", "")}}));
    ASSERT_EQ(tasks().buildRewardArr().size(), 3u);
    EXPECT_EQ(tasks().buildRewardArr()[0]->id, "9");
    EXPECT_EQ(tasks().buildRewardArr()[2]->id, "100");
    EXPECT_EQ(tasks().getBuildRewardById("10")->name, "r10");
    EXPECT_FALSE(tasks().getBuildRewardById("11"));
    EXPECT_NE(logText().find("没有找到的目标,目标id：11"), std::string::npos);
}

TEST_F(TaskProxyTest, TheActivityListsFollowEachConfigurationLoad) {
    tasks().initBuildReward(Value::object(
        {{BuildRewardIdConst::CheapPacket, row(BuildRewardIdConst::CheapPacket, "{}", "8098,8099")},
         {BuildRewardIdConst::SuperDiscountActive, row(BuildRewardIdConst::SuperDiscountActive, "{}", "")}}));
    EXPECT_EQ(tasks().CheapActivItemIdArr(), (std::vector<std::string>{"8098", "8099"}));
    // An empty tag is one empty entry.
    EXPECT_EQ(tasks().SuperDiscountActive_ItemIdArr(), (std::vector<std::string>{""}));
    // The second load leaves out the discount row. Its list must then have no entries at all,
    // unlike the single empty entry an empty tag gives, and the packet list is replaced, not
    // extended.
    tasks().initBuildReward(Value::object(
        {{BuildRewardIdConst::CheapPacket, row(BuildRewardIdConst::CheapPacket, "{}", "8100")}}));
    EXPECT_EQ(tasks().CheapActivItemIdArr(), (std::vector<std::string>{"8100"}));
    EXPECT_TRUE(tasks().SuperDiscountActive_ItemIdArr().empty());
}

}  // namespace
}  // namespace islandtest
