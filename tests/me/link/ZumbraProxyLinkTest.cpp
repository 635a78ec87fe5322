// The pet proxy's server calls against the development server: command code and arguments of
// each, the shipped replies reaching the callers, the breeding pair and the pet-book set levels
// handled by the proxy, refusals never reaching a callback.

#include <functional>

#include "LinkHarness.h"
#include "me/constant/game/ConstGameConfig.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/rpc/ErrCode.h"

namespace linktest {
namespace {

using me::model::proxy::UserProxy;
using me::model::proxy::ZumbraProxy;
using me::model::vo::ZumbraManualModel;
using platform::data::Json;

// The proxies used here are process-wide singletons, so the tables, manual and visiting state a
// case sets would carry over into the next one. SetUp loads a one-species pet book and an empty
// manual, and TearDown takes them out again.
class ZumbraProxyLinkTest : public LinkHarness {
  protected:
    void SetUp() override {
        LinkHarness::SetUp();
        // Fire: species 3001 only, so one stage decides the set.
        me::model::proxy::BuildProxy::getInstance().initDragons(
            me::constant::game::ConstGameConfig::GameConfigObj()["result"]["dragonitems"]);
        me::model::proxy::BuildProxy::getInstance().initZumbraBook(
            Json::parse(R"({"3001": {"id": "3001", "pos": "1,1,1"}})"));
        // The manual is swapped directly on the user proxy, so the pet proxy has to be told by
        // hand, and only after the new manual is in place.
        users().manual = ZumbraManualModel::fromServer({});
        pets().bookChanged();
    }
    // Runs even when an ASSERT ends a case early, which is why the visiting state is put back here
    // and not at the end of the case that changes it. The base class goes last, after the proxies
    // have been emptied.
    void TearDown() override {
        UserProxy::setUserState(UserProxy::IN_HOME);
        users().manual = ZumbraManualModel::fromServer({});
        me::model::proxy::BuildProxy::getInstance().initZumbraBook(Value());
        me::model::proxy::BuildProxy::getInstance().initDragons(Value());
        pets().resetForLogout();
        LinkHarness::TearDown();
    }
    static ZumbraProxy& pets() { return ZumbraProxy::getInstance(); }
    static UserProxy& users() { return UserProxy::getInstance(); }
    std::string sentParas(std::size_t i) { return Json::stringify(server->calls().at(i)["paras"]); }
};

TEST_F(ZumbraProxyLinkTest, EveryCallSendsItsCommandAndArguments) {
    using CB = ZumbraProxy::Callback;
    auto& z = pets();
    // Each row holds a label, the call, its command code and the expected argument list as JSON,
    // where 3 and "3" differ. Arguments go out in the order given, except that evolvePet puts its
    // own "1" in front and multBreedZumbra inserts the number 1 after the two pets. The set-level
    // calls wrap their object in a one-element list.
    const CallCase cases[] = {
        {"movePet",
         [&](CB cb) { z.movePet("1000001", "10002", "1000002_1000001", "30", "1000003", "12", cb); }, 6204,
         R"(["1000001","10002","1000002_1000001","30","1000003","12"])"},
        {"moveEgg", [&](CB cb) { z.moveEgg("1000005", "10001", "小水", "1000001", "8", cb); }, 6205,
         R"(["1000005","10001","小水","1000001","8"])"},
        {"historyBreedInfo", [&](CB cb) { z.historyBreedInfo("10004", cb); }, 6223, R"(["10004"])"},
        {"feedDragon", [&](CB cb) { z.feedDragon("1000001", 3, "1000001_1000002", "40", cb); }, 6202,
         R"(["1000001",3,"1000001_1000002","40"])"},
        {"breedZumbra",
         [&](CB cb) {
             z.breedZumbra("1000001", "1000003", "10004", "1000001", "5", "1000003", "6", "3011_3000", cb);
         },
         6201, R"(["1000001","1000003","10004","1000001","5","1000003","6","3011_3000"])"},
        {"evolvePet", [&](CB cb) { z.evolvePet("1000001", "1000002", "1000001", "5", "1000002", "0", cb); },
         6203, R"(["1","1000001","1000002","1000001","5","1000002","0"])"},
        {"freshenBreedRank", [&](CB cb) { z.freshenBreedRank(1, cb); }, 6208, "[1]"},
        {"multBreedZumbra", [&](CB cb) { z.multBreedZumbra("1000001", "1000003", "10004", "3011", cb); },
         6225, R"(["1000001","1000003",1,"10004","3011"])"},
        {"quickBreedZumbra",
         [&](CB cb) { z.quickBreedZumbra("1000001", "1000003", "5", "10004", "3011", cb); }, 6224,
         R"(["1000001","1000003","5","10004","3011"])"},
        {"newBreedZumbra", [&](CB cb) { z.newBreedZumbra("1000001", "1000003", "1", "10004", "3011", cb); },
         6214, R"(["1000001","1000003","1","10004","3011"])"},
        {"ChargeStarZumbra", [&](CB cb) { z.ChargeStarZumbra("1000003", 2, 1, "", "10010", cb); }, 6209,
         R"(["1000003",2,1,"","10010"])"},
        {"openPetStrengThen", [&](CB cb) { z.openPetStrengThen("1000003", 2, "1000001", cb); }, 6222,
         R"(["1000003",2,"1000001"])"},
        {"petInherited", [&](CB cb) { z.petInherited("1000001", "1000003", cb); }, 6220,
         R"(["1000001","1000003"])"},
        {"RecoverStarZumbra", [&](CB cb) { z.RecoverStarZumbra("1000003", "4010", cb); }, 6212,
         R"(["1000003","4010"])"},
        {"ExchangePreciousPet", [&](CB cb) { z.ExchangePreciousPet("3040", "45101", cb); }, 6213,
         R"(["3040","45101"])"},
        {"setPetBookAttributeSuits",
         [&](CB cb) { z.setPetBookAttributeSuits(Json::parse(R"({"f":2})"), cb); }, 6210, R"([{"f":2}])"},
        {"setPetBookStarSuits", [&](CB cb) { z.setPetBookStarSuits(Json::parse(R"({"f":8})"), cb); }, 6211,
         R"([{"f":8}])"},
        {"zumbraInjection", [&](CB cb) { z.zumbraInjection("1000003", "47001", "f", cb); }, 6215,
         R"(["1000003","47001","f"])"},
        {"zumbraBreak", [&](CB cb) { z.zumbraBreak("1000003", "45001", cb); }, 6217,
         R"(["1000003","45001"])"},
        {"zumbraSoaring", [&](CB cb) { z.zumbraSoaring("1000003", "45201", cb); }, 6216,
         R"(["1000003","45201"])"},
        {"zumbraBloodGain", [&](CB cb) { z.zumbraBloodGain("3001", 4, cb); }, 6118, R"(["3001",4])"},
        {"zumbraCategoryUp", [&](CB cb) { z.zumbraCategoryUp("1000003", cb); }, 6218, R"(["1000003"])"},
        {"zumbraAwake", [&](CB cb) { z.zumbraAwake("1000003", "10011", cb); }, 6219,
         R"(["1000003","10011"])"},
        {"zumbra_open_luckybox", [&](CB cb) { z.zumbra_open_luckybox(cb); }, 6221, "[]"},
    };
    expectEachCall(cases);
}

TEST_F(ZumbraProxyLinkTest, TheShippedRepliesReachTheCallers) {
    // One reply for each send below, in the same order; 6206 is the one lastBreedInfo gets.
    shippedFixtures({"6201", "6206", "6209", "6217", "6221", "6225", "6223"});
    // The callbacks write into these by reference, so they are declared outside the sends. A
    // callback that never runs leaves its value empty and fails the expectations at the end.
    Value breed, star, broke, box, mult, history;
    std::vector<std::string> pair;
    std::size_t n = 0;
    const std::function<void()> sends[] = {
        [&] {
            pets().breedZumbra("1", "2", "10004", "", "0", "", "0", "3011",
                               [&](const Value& r) { breed = r; });
        },
        [&] { pets().lastBreedInfo("10004", [&](const std::vector<std::string>& p) { pair = p; }); },
        [&] { pets().ChargeStarZumbra("1000003", 2, 1, "", "10010", [&](const Value& r) { star = r; }); },
        [&] { pets().zumbraBreak("1000003", "45001", [&](const Value& r) { broke = r; }); },
        [&] { pets().zumbra_open_luckybox([&](const Value& r) { box = r; }); },
        [&] { pets().multBreedZumbra("1", "2", "10004", "3011", [&](const Value& r) { mult = r; }); },
        [&] { pets().historyBreedInfo("10004", [&](const Value& r) { history = r; }); },
    };
    for (const auto& send : sends) {
        send();
        // The count is cumulative over the case, hence the increment before each wait: 1 after the
        // first send, 7 after the last. ASSERT stops at the first call that does not settle, since
        // later counts would be off too.
        ASSERT_TRUE(settle(++n));
        advance(1000);
    }
    EXPECT_EQ(breed["breedtime"].toInt(), 30);
    EXPECT_EQ(pair, (std::vector<std::string>{"1000001", "1000002"}));
    // The proxy keeps the pair as well as handing it to the callback, so it can be read later
    // without another call.
    EXPECT_EQ(pets().lastBreedPetIndexArr(), pair);
    EXPECT_TRUE(star.isBool() && star.asBool());
    EXPECT_EQ(broke.toString(), "succeed");
    EXPECT_EQ(box["itemId"].toString(), "3008");
    // Tests the order of the reply's members, not just that the key is there: 3011 is the species
    // passed as the last argument of multBreedZumbra.
    EXPECT_EQ(std::string(mult.asObject().members().begin()->first), "3011")
        << "the bred species comes first";
    EXPECT_TRUE(history.isArray());
}

TEST_F(ZumbraProxyLinkTest, SetLevelsAreKeptOnlyOnceTheServerAcceptedThem) {
    // The player's own stages 0 and 1 make fire level 1, while the last accepted level is 0, so
    // the check has a change to send.
    users().manual->zumbraDic["3001"] = Value::array({0, 1});
    users().manual->attributeSuits["elements"] = Json::parse(R"({"f": 0})");

    // Queued before the check so that it meets the next call. It is used up by that one call: the
    // second attempt below is accepted.
    server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword));
    pets().checkZumberaBookAttributeSuitsChanged();
    ASSERT_TRUE(settle(1));
    closePopups();
    advance(1000);
    // calls() counts from zero and settle from one, so the call awaited by settle(1) is at(0).
    EXPECT_EQ(server->calls().at(0)["cmd"].toInt(), 6210);
    EXPECT_EQ(server->calls().at(0)["paras"][0]["f"].toInt(), 1);
    EXPECT_EQ(server->calls().at(0)["paras"][0].size(), 11u) << "every element is sent";
    // The level is stored on acceptance, not on sending. Because 0 stays stored after the refusal,
    // the next check still finds level 1 to send.
    EXPECT_EQ(users().manual->attributeSuits["elements"]["f"].toInt(), 0)
        << "refused: the last accepted stays";

    // While visiting the levels sent are still the player's own.
    UserProxy::setUserState(UserProxy::VISITE_FRIEND);
    // The visitor's manual has stage 3 where the player's has 0 and 1, so a level read from the
    // wrong manual would not come out as 1.
    users().visitorManual = ZumbraManualModel::fromServer(Json::parse(R"({"zumbraDic": {"3001": [3]}})"));
    pets().checkZumberaBookAttributeSuitsChanged();
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(server->calls().at(1)["paras"][0]["f"].toInt(), 1);
    EXPECT_EQ(users().manual->attributeSuits["elements"]["f"].toInt(), 1);

    users().manual->zumbraDic["3001"] = Value::array({0, 1, 2, 3});
    // Nine stars give set level 8, so the level sent is not simply the star count.
    users().manual->zumbraStarDic = Json::parse(R"({"3001": 9})");
    advance(1000);
    pets().checkZumberaBookStarSuitsChanged();
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(server->calls().at(2)["cmd"].toInt(), 6211);
    EXPECT_EQ(server->calls().at(2)["paras"][0]["f"].toInt(), 8);
    EXPECT_EQ(users().manual->starSuits["elements"]["f"].toInt(), 8);
}

TEST_F(ZumbraProxyLinkTest, EveryConfigurationLoadSendsBothSetLevelsInOrder) {
    // A copy, so that loading cannot alter the sample configuration that SetUp and other cases
    // read.
    Value tables = me::constant::game::ConstGameConfig::GameConfigObj()["result"].clone();
    ASSERT_TRUE(users().gameConfigBack(tables));
    ASSERT_TRUE(settle(1));
    // The star levels are awaited only after the clock has moved on; the attribute levels must
    // already have settled as the first call.
    advance(1000);
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(server->calls().at(0)["cmd"].toInt(), 6210);
    EXPECT_EQ(server->calls().at(1)["cmd"].toInt(), 6211) << "sent though nothing changed";
}

TEST_F(ZumbraProxyLinkTest, ARefusedCallNeverReachesItsCallback) {
    shippedFixtures({"6206"});
    // Called without a callback, the proxy still stores the pair, which gives the refusals below
    // something they could wrongly overwrite.
    pets().lastBreedInfo("10004");
    ASSERT_TRUE(settle(1));
    advance(1000);
    bool called = false;
    const std::function<void()> calls[] = {
        [&] { pets().lastBreedInfo("10004", [&](const std::vector<std::string>&) { called = true; }); },
        [&] { pets().zumbraCategoryUp("1000003", [&](const Value&) { called = true; }); },
        [&] { pets().setPetBookStarSuits(Value::object(), [&](const Value&) { called = true; }); },
    };
    // The 1 matches the single call already settled above.
    refuseEach(calls, 1);
    EXPECT_FALSE(called);
    // A refused lastBreedInfo leaves the pair from the earlier accepted reply; only the logout
    // reset empties it.
    EXPECT_EQ(pets().lastBreedPetIndexArr(), (std::vector<std::string>{"1000001", "1000002"}));
    pets().resetForLogout();
    EXPECT_TRUE(pets().lastBreedPetIndexArr().empty());
}

}  // namespace
}  // namespace linktest
