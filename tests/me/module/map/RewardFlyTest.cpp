// The fly-in of single amounts and of reward bursts, stepped by the manual clock.
#include <gtest/gtest.h>

#include "BuildingWorld.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/module/map/effect/GetChargeMC.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"

using namespace buildingtest;
using me::module::map::effect::GetChargeMC;
using me::module::map::effect::RewardCollect;
using me::module::map::effect::TweenEffectUtil;

namespace {

class RewardFlyTest : public BuildingWorld {
  protected:
    struct Landing {
        double amount;
        std::string type;
        // The defaulted comparison lets a whole vector of landings be checked at once: amount,
        // type and order of arrival.
        bool operator==(const Landing&) const = default;
    };
    // The callback holds the fixture's address, so it must not run once the test's fixture is
    // gone.
    TweenEffectUtil::Landed recorder() {
        return [this](double a, const std::string& t) { landings.push_back({a, t}); };
    }
    // GoogleTest builds a new fixture for each test, so this starts empty; a test that loops over
    // cases has to clear it itself.
    std::vector<Landing> landings;
};

TEST_F(RewardFlyTest, OneAmountShowsItsSignAndCallsBackWhenItsFlightEnds) {
    struct Case {
        double amount;
        const char* type;
        bool flies;
        // A positive value is the length of the flight, 0 a callback made within the call itself,
        // and a negative value no callback at all.
        int landsAfterMs;
    };
    for (const Case& c : {Case{50, "g", true, 1000}, Case{8, "x", true, 1000}, Case{-30, "g", false, 1000},
                          Case{10, "y", false, 0}, Case{3, "hammer", false, 0}, Case{0, "g", false, -1}}) {
        SCOPED_TRACE(std::to_string(c.amount) + c.type);
        landings.clear();
        TweenEffectUtil::gainResByNumAndType(c.amount, c.type, recorder(), nullptr, {{400, 300}});
        if (c.landsAfterMs < 0) {
            // Twice the length of a flight passes, so a late callback for the amount of zero would
            // show.
            h().advance(2000);
            EXPECT_TRUE(landings.empty());
            continue;
        }
        if (c.landsAfterMs > 0) {
            EXPECT_EQ(TweenEffectUtil::flying(), 1u);
            // For 1000 the clock stops at 900 with nothing landed, then goes on to 1100, so the
            // landing has to fall between the two.
            h().advance(c.landsAfterMs - 100);
            EXPECT_TRUE(landings.empty());
            h().advance(200);
        }
        // Where landsAfterMs is 0 the clock has not moved since the call, so the landing must
        // already be recorded here.
        EXPECT_EQ(landings, (std::vector<Landing>{{c.amount, c.type}}));
        EXPECT_EQ(TweenEffectUtil::flying(), 0u);
        h().advance(1500);
        EXPECT_EQ(landings.size(), 1u);
    }
    EXPECT_EQ(GetChargeMC::amountText(50), "+50");
    EXPECT_EQ(GetChargeMC::amountText(-30), "-30");
}

TEST_F(RewardFlyTest, FlightsCutShortLandOnceAtOnce) {
    TweenEffectUtil::gainResByNumAndType(20, "f", recorder());
    TweenEffectUtil::gainResByNumAndType(-5, "c", recorder());
    // A few steps put both flights under way without ending them; landAll then has to land them in
    // the order they started.
    h().step(3);
    TweenEffectUtil::landAll();
    EXPECT_EQ(landings, (std::vector<Landing>{{20, "f"}, {-5, "c"}}));
    // This runs past the flights' normal end: an ending still scheduled after landAll would add a
    // third landing.
    h().advance(2000);
    EXPECT_EQ(landings.size(), 2u);

    int called = 0;
    RewardCollect::show(50, 0, 0, 0, [&] { ++called; });
    // Three icons are in the air but one callback is expected below, since it belongs to the burst
    // and not to each icon.
    EXPECT_EQ(RewardCollect::flying(), 3u);
    RewardCollect::landAll();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(RewardCollect::flying(), 0u);
}

TEST_F(RewardFlyTest, ABurstMakesIconsByAmountAndCallsBackOnceAtTheFirstLanding) {
    struct Case {
        double gold, food, diamonds, exp, life;
        std::size_t icons;
    };
    // The count rises with the amount: 99 gold gives 3 icons, 100 gives 5 and 1000 gives 8. Kinds
    // are counted apart and added, so 5 gold with 5 experience gives 3 + 3 = 6.
    for (const Case& c : {Case{50, 0, 0, 0, 0, 3}, Case{99, 0, 0, 0, 0, 3}, Case{100, 0, 0, 0, 0, 5},
                          Case{1000, 0, 0, 0, 0, 8}, Case{0, 0, 0, 2000, 0, 8}, Case{5, 0, 0, 5, 0, 6},
                          Case{0, 0, 0, 0, 10, 3}}) {
        int called = 0;
        RewardCollect::show(
            c.gold, c.food, c.diamonds, c.exp, [&] { ++called; }, c.life);
        EXPECT_EQ(RewardCollect::flying(), c.icons);
        h().advance(4000);
        // All icons are down by now, so a callback per icon would have counted 3 to 8 instead of
        // 1.
        EXPECT_EQ(called, 1);
        EXPECT_EQ(RewardCollect::flying(), 0u);
    }
    int called = 0;
    // With nothing to show there is no landing to wait for, so the callback has to come before
    // show returns.
    RewardCollect::show(0, 0, 0, 0, [&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_EQ(RewardCollect::flying(), 0u);
}

// The sounds of gold and experience come from the sound folder, every time they play (a bare
// "map/..." path loaded from the working folder and failed).
TEST_F(RewardFlyTest, EverySoundAFlightOrBurstPlaysLoadsEachTime) {
    auto& audio = fw::utils::morv::AudioPlayer::getInstance();
    audio.SilenceES = false;
    const auto failures = [] {
        std::size_t n = 0;
        for (const auto& l : App::log().lines())
            if (l.find("could not be loaded") != std::string::npos) ++n;
        return n;
    };
    // Only the growth from here on counts, so failures logged earlier do not matter.
    const std::size_t before = failures();
    // The second round catches a sound that loads the first time but fails when played again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (const char* type : {"g", "x"}) {
            TweenEffectUtil::gainResByNumAndType(10, type, recorder(), nullptr, {{400, 300}});
            h().advance(1500);
        }
        TweenEffectUtil::gainResByNumAndType(-10, "g", recorder(), nullptr, {{400, 300}});
        h().advance(1500);
        for (const double exp : {0.0, 20.0}) {
            // An exp of 0 makes a burst of 20 gold, an exp of 20 one of 20 experience, so each
            // burst carries a single kind.
            RewardCollect::show(20 - exp, 0, 0, exp, [] {});
            h().advance(4000);
        }
        EXPECT_EQ(failures(), before);
    }
}

TEST_F(RewardFlyTest, ACatalogItemFliesItsSummedResourcesAndAnnouncesTheRest) {
    me::model::vo::map::Model_Gameitem item;
    item.id = "9001";
    item.content = R"({"1":"100","3":"7"})";
    const auto sums = TweenEffectUtil::getResTypeAndNumObj(item);
    ASSERT_FALSE(sums.empty());
    int done = 0;
    TweenEffectUtil::gainResGmi(item, recorder(), [&] { ++done; });
    // The second callback does not wait for the flights: it is checked before the clock moves, the
    // landings after.
    EXPECT_EQ(done, 1);
    h().advance(1500);
    double gold = 0;
    // Only "g" is summed, so landings of other types, or gold arriving in several parts, do not
    // disturb the check.
    for (const auto& l : landings)
        if (l.type == "g") gold += l.amount;
    EXPECT_EQ(gold, 100);
}

TEST_F(RewardFlyTest, TheDefaultTipColourIsAValidColour) {
    const std::string tip = TweenEffectUtil::defaultTip;
    EXPECT_NE(tip.find("color=\"#ff0000\""), std::string::npos);
    EXPECT_EQ(tip.find("#0x"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(RewardFlyTest, AnItemWithoutResourcesIsAnnouncedAndCallsBothCallbacksAtOnce) {
    std::string pet;
    // The id is taken from the loaded catalog, first entry that is not null, so the test depends
    // on no particular pet.
    for (const auto& d : me::model::proxy::BuildProxy::getInstance().dragonArr())
        if (d) {
            pet = d->id;
            break;
        }
    ASSERT_FALSE(pet.empty());
    me::model::vo::map::Model_Gameitem item;
    item.id = "9002";
    item.content = "{\"" + pet + "\":\"1\"}";
    int done = 0;
    TweenEffectUtil::gainResGmi(item, recorder(), [&] { ++done; });
    EXPECT_EQ(done, 1);
    // The clock has not been moved, so this one landing came straight from the call, with no
    // flight behind it.
    EXPECT_EQ(landings.size(), 1u);
    EXPECT_EQ(TweenEffectUtil::flying(), 0u);
    const auto toast = me::view::panel::alert::useAlert::UIInfoMsgAlert::getInstance();
    // The 1 after the asterisk is the count given in the item's content.
    EXPECT_NE(toast->text().find("*1"), std::string::npos);
    EXPECT_NE(toast->text().find("已放入您的仓库"), std::string::npos);
}

}  // namespace
