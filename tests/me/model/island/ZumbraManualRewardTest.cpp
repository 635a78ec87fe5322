// The pet book's reward arithmetic: what a species still has to claim, how many stages are collected,
// which species keep the building's marker, and the claimed list a granted claim leaves.

#include <gtest/gtest.h>

#include "me/model/vo/ZumbraBook.h"
#include "me/model/vo/ZumbraManualModel.h"
#include "me/model/vo/ZumbraManualReward.h"
#include "platform/data/Json.h"

namespace {

using me::model::vo::ZumbraBook;
using me::model::vo::ZumbraManualModel;
using R = me::model::vo::ZumbraManualReward;
using platform::data::Json;
using platform::data::Value;

// Builds a pet book from two JSON texts in the server's layout, each mapping a species id to a
// list of stages: zumbraDic for the collected ones, rewarded for the claimed ones. By default
// nothing is claimed.
std::shared_ptr<ZumbraManualModel> book(const char* dic, const char* rewarded = "{}") {
    return ZumbraManualModel::fromServer(
        Value::object({{"zumbraDic", Json::parse(dic)}, {"rewarded", Json::parse(rewarded)}}));
}

// Fills just the species id and its diamonds; rewardcash stays a text because the list is decoded
// when it is read.
ZumbraBook entry(const char* id, const char* cash) {
    ZumbraBook e;
    e.id = id;
    e.rewardcash = cash;
    return e;
}

TEST(ZumbraManualRewardTest, CouldRewardSumsTheUnclaimedPositions) {
    // some tells whether there is a result at all. Nothing left to claim gives no result, while an
    // unclaimed stage with an unreadable diamond list gives a result of 0. In the first row stage
    // 0 is claimed, so positions 1 and 2 pay 10 + 20 = 30.
    struct Case {
        const char *dic, *rewarded, *cash;
        bool some;
        std::int32_t num;
        std::vector<std::int32_t> stages;
    } cases[] = {
        {R"({"3001":[0,1,2]})", R"({"3001":[0]})", "[5,10,20,40]", true, 30, {1, 2}},
        {R"({"3001":[0,2]})", "{}", "[5,10,20,40]", true, 15, {0, 2}},
        // Positions, not stage numbers, pick the diamonds; a short list pays 0 beyond its end.
        {R"({"3001":[0,3,1]})", R"({"3001":[0]})", "[5,10]", true, 10, {3, 1}},
        {R"({"3001":[0,1]})", R"({"3001":[0,1]})", "[5,10]", false, 0, {}},
        {R"({"3002":[0]})", "{}", "[5]", false, 0, {}},
        {R"({"3001":[0]})", "{}", "not a list", true, 0, {0}},
    };
    for (const auto& c : cases) {
        const auto got = R::getCouldRewardNUM(*book(c.dic, c.rewarded), entry("3001", c.cash));
        ASSERT_EQ(got.has_value(), c.some) << c.dic << " " << c.rewarded;
        // A case without a result has nothing to read; the assertion above has already settled
        // that this was expected.
        if (!got) continue;
        EXPECT_EQ(got->rewardNum, c.num) << c.dic;
        EXPECT_EQ(got->rewardArr, c.stages) << c.dic;
    }
}

TEST(ZumbraManualRewardTest, CollectCountAndUnclaimedStagesCoverEverySpecies) {
    EXPECT_EQ(R::getPetCollectNUM(*book("{}")), 0);
    // A null reply must still give a book that can be dereferenced, with no stages in it.
    EXPECT_EQ(R::getPetCollectNUM(*ZumbraManualModel::fromServer(Value())), 0);
    // The count is 2 + 3 + 1 = 6, claimed or not. Only 4001 has a stage unclaimed, so leaving out
    // the prefix "4" turns the answer to false.
    const auto b = book(R"({"3001":[0,1],"9999":[0,1,2],"4001":[0]})", R"({"3001":[0,1],"9999":[0,1,2]})");
    EXPECT_EQ(R::getPetCollectNUM(*b), 6) << "species the book table lacks count too";
    EXPECT_TRUE(R::hasUnclaimedStages(*b));
    EXPECT_FALSE(R::hasUnclaimedStages(*b, "4")) << "the building's marker leaves out ids starting with 4";
}

TEST(ZumbraManualRewardTest, AGrantedClaimAppendsItsStages) {
    const auto b = book(R"({"3001":[0,1],"3002":[0]})", R"({"3001":[0]})");
    // Stage 1 is what 3001 has left, so it is appended after the claimed 0.
    R::addRewarded(*b, "3001", R::getCouldRewardNUM(*b, entry("3001", "[5,10]"))->rewardArr);
    // 3002 has no claimed list yet, so the call must create one.
    R::addRewarded(*b, "3002", {0});
    EXPECT_EQ(Json::stringify(b->rewarded["3001"]), "[0,1]");
    EXPECT_EQ(Json::stringify(b->rewarded["3002"]), "[0]");
    EXPECT_FALSE(R::hasUnclaimedStages(*b));
    EXPECT_FALSE(R::getCouldRewardNUM(*b, entry("3001", "[5,10]")).has_value());
}

TEST(ZumbraManualRewardTest, BookEntryListsDecodeOnEveryRead) {
    ZumbraBook e = entry("3001", "[1,2]");
    e.exp = "[10,20,30,40]";
    EXPECT_EQ(R::Exp(e).size(), 4u);
    e.rewardcash = "[7]";
    EXPECT_EQ(R::Rewardcash(e).size(), 1u) << "no copy is kept";
    // This is no JSON list, so the text has to be split at its commas.
    e.exp = "5,5,5";
    EXPECT_EQ(R::Exp(e).size(), 3u) << "the older comma list";
}

}  // namespace
