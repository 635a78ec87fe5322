// The rank ladder's and the league's rules on the manual clock: the win rate, the places of each
// tab, what a challenge meets by place and balances, every battle-record sentence, the result
// panel's honour text, the league's choice of the cached list and its freeze and cooldown ends,
// and which head picture names make a picture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "me/controller/command/fight/CmdMatchScene.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/vo/DragRank.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/RankRecordVo.h"
#include "me/view/panel/fight/OtherHead.h"
#include "me/view/panel/fight/rank/UIRankResult.h"
#include "me/view/panel/fight/rank/UIRankScene.h"
#include "platform/data/Json.h"

namespace {

using me::model::proxy::FightProxy;
using me::model::vo::DragRank;
using me::model::vo::GlobalParams;
using me::model::vo::RankRecordVo;
using me::view::panel::fight::rank::UIRankScene;
using platform::data::Json;
using platform::data::Value;

// 2026-12-15 14:00 in UTC+8: inside the window, before the close date.
constexpr std::int64_t kDay15 = 1797314400;

// The share of wins among all battles is shown in whole percent. 2 wins and 1 loss make 66.67 and
// show 67%, while 1 win in 8 battles is exactly 12.5 and must go up to 13%. With 0 and 0 there is
// nothing to divide by, so the text is a fixed 0%.
TEST(LadderRules, TheWinRateIsRoundedHalfUpAndZeroWithoutBattles) {
    const struct {
        int wins, losses;
        const char* shown;
    } cases[] = {{2, 1, "67%"}, {0, 0, "0%"}, {1, 1, "50%"}, {1, 7, "13%"}, {0, 3, "0%"}, {5, 0, "100%"}};
    for (const auto& c : cases)
        EXPECT_EQ(UIRankScene::winRateText(c.wins, c.losses), c.shown) << c.wins << "/" << c.losses;
}

// Tab 0 takes its places from the keys of seekList, tab 1 is the fixed places 1 to 10. The keys
// are strings, and sorted as text they would come out as 10, 100, 12, 9, so the test insists on
// numeric order.
TEST(LadderRules, TheChallengeListIsInNumericOrderAndTheTopTenAlwaysTen) {
    DragRank r;
    EXPECT_TRUE(UIRankScene::placesOf(&r, 0).empty()) << "no seekList";
    r.seekList = Json::parse(R"({"10": {}, "9": {"oid": "NO"}, "100": {}, "12": {}})");
    EXPECT_EQ(UIRankScene::placesOf(&r, 0), (std::vector<std::int32_t>{9, 10, 12, 100}));
    // The same record still holds the four seekList keys here, and tab 1 must not be influenced by
    // them.
    EXPECT_EQ(UIRankScene::placesOf(&r, 1), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Tab 1 works without a record, so the top ten can be laid out before any ladder data is
    // there.
    EXPECT_EQ(UIRankScene::placesOf(nullptr, 1).size(), 10u);
    // A place counts as vacant in two ways: its oid is the word NO, or it has no oid at all, even
    // if a name is present.
    EXPECT_TRUE(DragRank::isVacant(Json::parse(R"({"oid": "NO"})")));
    EXPECT_TRUE(DragRank::isVacant(Json::parse(R"({"name": "x"})")));
}

// The check runs in a fixed order: first the daily allowance for the direction of the challenge,
// then the ladder balance, then the account balance. A place number above the own ranking is a
// challenge backward, one below it a challenge forward. With ranking 0 the back allowance is the
// one that counts, whatever the place.
TEST(LadderRules, AChallengeMeetsTheAllowanceOfItsDirectionThenTheBalances) {
    // The limits arrive as strings and must be read as numbers: a challenge costs 50, with 5
    // backward and 30 forward a day.
    const auto params = GlobalParams::fromTable(Json::parse(
        R"({"Rank_New_ChallengeCostCash": "50", "Rank_New_Daily_ChallengeBack_Times": "5",
            "Rank_BeforeTwenty_Daily_ChallengeForward_Times": "30"})"));
    using K = UIRankScene::Challenge;
    // In the money cases the ladder balance of 20 leaves 30 of the cost of 50 open. An account
    // holding 30 covers that exactly and gives Ask with a shortfall of 30; with 29 the answer is
    // NotEnough, and the shortfall stays 0.
    const struct {
        const char* what;
        std::int32_t ranking, place, back, forward, rankCash, cash;
        K::Kind kind;
        std::int32_t shortfall;
    } cases[] = {
        {"off the ladder: only the back allowance counts", 0, 3, 5, 30, 100, 0, K::BackLimit, 0},
        {"off the ladder, forward used up", 0, 3, 0, 30, 100, 0, K::Go, 0},
        {"a lower place with the back allowance used", 8, 9, 5, 0, 100, 0, K::BackLimit, 0},
        {"a higher place with the forward allowance used", 8, 5, 0, 30, 100, 0, K::ForwardLimit, 0},
        {"the own place meets neither allowance", 8, 8, 5, 30, 100, 0, K::Go, 0},
        {"ladder balance equal to the cost asks nothing", 8, 5, 0, 0, 50, 0, K::Go, 0},
        {"both balances exactly the cost ask for the shortfall", 8, 5, 0, 0, 20, 30, K::Ask, 30},
        {"both balances below the cost", 8, 5, 0, 0, 20, 29, K::NotEnough, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DragRank r;
        r.ranking = c.ranking;
        r.rankTodayChallengeBackTimes = c.back;
        r.rankTodayChallengeFowardTimes = c.forward;
        r.rankCash = c.rankCash;
        const auto got = UIRankScene::checkChallenge(r, c.place, params, kDay15, c.cash);
        EXPECT_EQ(got.kind, c.kind);
        EXPECT_EQ(got.shortfall, c.shortfall);
    }
    // From here one record is changed step by step, so each message is reached with the earlier
    // limits still in place.
    DragRank r;
    r.ranking = 8;
    r.rankTodayChallengeBackTimes = 5;
    EXPECT_EQ(UIRankScene::checkChallenge(r, 9, params, kDay15, 0).text,
              "每天只可以挑战自己排名后的玩家5次，今日已达上限！");
    // The back allowance is still used up at this point, yet place 2 lies ahead of 8, so the
    // forward message must appear.
    r.rankTodayChallengeFowardTimes = 30;
    EXPECT_EQ(UIRankScene::checkChallenge(r, 2, params, kDay15, 0).text,
              "今天只可以挑战自己排名前面的玩家30次，今日已达上限！");
    // The forward count has to go back to 0, otherwise the allowance would answer before the
    // balances are looked at.
    r.rankTodayChallengeFowardTimes = 0;
    r.rankCash = 20;
    // The message names the 30 that are missing from the cost of 50, not the 40 the account holds.
    EXPECT_EQ(UIRankScene::checkChallenge(r, 2, params, kDay15, 40).text,
              "排行榜的钻石余额不足，本次报名需要从主账户补充30个钻石，确定要进行战斗么？");
}

// The viewer is the challenger when inOid is his own id, otherwise he was challenged. A challenger
// whose paOid is empty or "0" took a vacant place, which is a win whoever winOid names. When the
// two ranks differ, their movement decides the sentence and the face, and winOid does not: 8 to 5
// is a win for a challenged viewer even with winOid "a". Rank 0 means off the ladder, so 0 to 9 is
// a rise and 5 to 0 a removal. With equal ranks such as 5 and 5, winOid decides.
TEST(LadderRules, EveryRecordReadsItsSentenceWithItsFace) {
    const struct {
        const char* record;
        const char* sentence;
        bool win;
    } cases[] = {
        {R"({"inOid": "me", "paOid": "", "winOid": "x", "oldRank": 0, "newRank": 12, "reward": 0})",
         "恭喜你抢占了第12名！", true},
        {R"({"inOid": "me", "paOid": "0", "winOid": "x", "newRank": "7"})", "恭喜你抢占了第7名！", true},
        {R"({"inOid": "me", "paOid": "b", "paName": "白虎", "winOid": "me", "oldRank": 8, "newRank": 5})",
         "你主动挑战[白虎],把他打得落花流水！你从第8名上升到第5名！ ", true},
        {R"({"inOid": "me", "paOid": "b", "paName": "白虎", "winOid": "b", "oldRank": 5, "newRank": 8, "reward": -30})",
         "你主动挑战[白虎],以惨败告终！你损失30个钻石！", false},
        {R"({"inOid": "me", "paOid": "b", "paName": "白虎", "winOid": "me", "oldRank": 5, "newRank": 5})",
         "你主动挑战[白虎],把他打得落花流水！", true},
        {R"({"inOid": "me", "paOid": "b", "paName": "白虎", "winOid": "b", "oldRank": 5, "newRank": 5})",
         "你主动挑战[白虎],以惨败告终！", false},
        {R"({"inOid": "me", "paOid": "b", "paName": "白虎", "winOid": "b", "oldRank": "0", "newRank": "9"})",
         "你主动挑战[白虎],把他打得落花流水！你从榜单外上升到第9名！ ", true},
        {R"({"inOid": "me", "paOid": "b", "paName": "白虎", "winOid": "me", "oldRank": 0, "newRank": 0})",
         "你主动挑战[白虎],以惨败告终！", true},
        {R"({"inOid": "a", "inName": "青龙", "winOid": "a", "oldRank": 5, "newRank": 8})",
         "[青龙]向你发起挑战,把你打得落花流水！你从第5名下降到第8名！", false},
        {R"({"inOid": "a", "inName": "青龙", "winOid": "a", "oldRank": 8, "newRank": 5, "reward": 15})",
         "[青龙]向你发起挑战,以惨败告终！你获得了15个钻石！", true},
        {R"({"inOid": "a", "inName": "青龙", "winOid": "me", "oldRank": 5, "newRank": 5})",
         "[青龙]向你发起挑战,以惨败告终！", true},
        {R"({"inOid": "a", "inName": "青龙", "winOid": "a", "oldRank": 5, "newRank": 5})",
         "[青龙]向你发起挑战,把你打得落花流水！", false},
        {R"({"inOid": "a", "inName": "青龙", "winOid": "a", "oldRank": 5, "newRank": 0})",
         "[青龙]向你发起挑战,把你打得落花流水！你被踢出了榜单！", false},
        {R"({"inOid": "a", "inName": "<b>青龙</b>", "winOid": "me", "oldRank": 0, "newRank": 0})",
         "[<b>青龙</b>]向你发起挑战,以惨败告终！", true},
    };
    // The records mix numbers and numeric strings for the ranks, and both must read alike. A
    // reward of -30 is worded as a loss of 30, without the sign.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const auto s = RankRecordVo::from(Json::parse(c.record)).sentenceFor("me");
        EXPECT_EQ(s.text, c.sentence);
        EXPECT_EQ(s.win, c.win);
    }
    // A null record still yields a sentence: no inOid matches the viewer, so he counts as
    // challenged, and the missing name leaves empty brackets.
    EXPECT_EQ(RankRecordVo::from(Value()).sentenceFor("me").text, "[]向你发起挑战,以惨败告终！");
}

// The result may be a number or a string, and a missing honour shows a plain 0 on a loss too,
// never -0. Honour of -7.6 on a loss shows -7: the fraction is cut off toward zero and the two
// minus signs do not cancel out.
TEST(LadderRules, TheResultShowsTheHonourAndMinusItOnALoss) {
    using me::view::panel::fight::rank::UIRankResult;
    const struct {
        const char* result;
        const char* shown;
    } cases[] = {{R"({"result": "1", "honour": 12})", "12"},
                 {R"({"result": 1, "honour": 12})", "12"},
                 {R"({"result": "0", "honour": 12})", "-12"},
                 {R"({"result": "1"})", "0"},
                 {R"({"result": "0"})", "0"},
                 {R"({"result": "0", "honour": -7.6})", "-7"}};
    for (const auto& c : cases)
        EXPECT_EQ(UIRankResult::honourText(Json::parse(c.result)), c.shown) << c.result;
}

// The arguments are the present time, the time of the last refresh and the auto time in seconds.
// The cached list holds while less than the auto time has passed, so 599 of 600 seconds still use
// it and 600 do not. A last refresh of 0 means there is no list yet.
TEST(LeagueRules, AnOpeningWithinTheAutoTimeUsesTheCachedList) {
    using me::controller::command::fight::CmdMatchScene;
    EXPECT_FALSE(CmdMatchScene::usesCache(kDay15, 0, 600)) << "never refreshed";
    EXPECT_TRUE(CmdMatchScene::usesCache(kDay15 + 599, kDay15, 600));
    EXPECT_FALSE(CmdMatchScene::usesCache(kDay15 + 600, kDay15, 600));
    EXPECT_FALSE(CmdMatchScene::usesCache(kDay15, kDay15, 0)) << "no auto time";
}

// The setters take seconds left and the present time; the getters give what is left at a later
// time. That is why 300 seconds read 200 after 100 have passed, with no timer running.
TEST(LeagueRules, TheFreezeAndTheCooldownKeepTheirEnds) {
    auto& f = FightProxy::getInstance();
    f.setMatchUnfreezeTs(1800, kDay15);
    EXPECT_EQ(f.matchUnfreezeTs(kDay15), 1800);
    // Half a second is left here and reads as 1, so the freeze does not show 0 before it has
    // really ended.
    EXPECT_EQ(f.matchUnfreezeTs(kDay15 + 1799.5), 1);
    EXPECT_EQ(f.matchUnfreezeTs(kDay15 + 1800), 0);
    f.setMatchRefreshTs(300, kDay15);
    EXPECT_EQ(f.matchRefreshTs(kDay15 + 100), 200);
    // A negative duration must replace the earlier end of 300 seconds and read as 0, not as a
    // negative rest.
    f.setMatchRefreshTs(-5, kDay15);
    EXPECT_EQ(f.matchRefreshTs(kDay15), 0);
    f._talluList = Json::parse("[1]");
    f._autoRefresh = 5;
    f.resetLoginState();
    EXPECT_EQ(f._talluList.size(), 0u);
    EXPECT_EQ(f._autoRefresh, 0);
    // The proxy is one shared instance, so both ends are zeroed for the tests that run after this
    // one.
    f._matchUnfreezeTs = f._matchRefreshTs = 0;
}

// The accepted names consist of ASCII letters, digits, underscore, hyphen and single dots. Two
// dots in a row are refused even without a slash, as in x..png, and so are percent signs, spaces
// and the empty name.
TEST(LadderRules, OnlyPlainFileNamesMakeAHeadPicture) {
    using me::view::panel::fight::OtherHead;
    for (const char* ok : {"img_head1.png", "a-b.c_9"})
        EXPECT_TRUE(OtherHead::plainName(ok)) << ok;
    for (const char* bad : {"", "../x.png", "a/b.png", "http://x", "a b.png", "头像.png", "x..png", "a%2e"})
        EXPECT_FALSE(OtherHead::plainName(bad)) << bad;
}

}  // namespace
