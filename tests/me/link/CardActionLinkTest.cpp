// The building cards that act on the building itself, against the development server: speed-up
// prices and terms (free uses, stones and diamonds), the terms checked again on OK, the egg
// speed-up and the tutorial step after it, the hatching dialog with its sale (applied only once
// the server took it) and its placing refusals, the chain cards, and the new-egg popup.

#include <ctime>
#include <string>

#include "MenuLinkHarness.h"
#include "fw/utils/Sutil.h"
#include "me/controller/command/map/EggCompleteCommand.h"
#include "me/controller/command/userface/BuildCardAction.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/HatchBuilding.h"
#include "me/view/panel/alert/useAlert/UIGainNewPetEggAlert.h"
#include "me/view/panel/map/UIBreedGet.h"
#include "me/view/panel/map/UIHatchOverMap.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "me/view/scene/map/MapBase.h"
#include "me/view/scene/map/MapGridCells.h"

namespace linktest {
namespace {

using fw::utils::Sutil;
using me::controller::command::userface::BuildCardAction;
using me::model::vo::PetVo;
using me::model::vo::map::GameMapItem;
using me::view::panel::map::UIHatchOverMap;
using me::view::panel::novice::UINovice;
using me::view::scene::SceneBase;
using me::view::scene::SceneBody;

// The expectations below spell these texts out with $1 and $2 filled in, so a change here has to
// be made there too. Message 9 for 10800 seconds and 3 diamonds, for example, has to equal
// priced("培育剩余", 10800, 3). The questions about free uses and stones are not in the table; the
// tests expect them as fixed literals.
constexpr const char* kMessages = R"({
  "2": {"id": "2", "content": "空间不足，无法升级"},
  "5": {"id": "5", "content": "剩余$1，花费$2钻石加速？"},
  "9": {"id": "9", "content": "培育剩余$1，花费$2钻石加速？"},
  "6": {"id": "6", "content": "孵化剩余$1，花费$2钻石加速？"},
  "8": {"id": "8", "content": "岛屿上没有放置$1的领域"},
  "16": {"id": "16", "content": "确定要$1金币出售这只神兽么？"}})";

// A building whose room is set by the test.
class Room : public GameMapItem {
  public:
    using GameMapItem::GameMapItem;
    // True means that there is no room left, the reverse of what the method's name suggests: the
    // "full" case sets it and expects the warning about crowding.
    bool buildingSpace() const override { return full; }
    bool full = false;
};

class CardActionLinkTest : public MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        me::model::proxy::MessageProxy::getInstance().initMessage(platform::data::Json::parse(kMessages));
        // Three free breeding speed-ups: with 1 used the question offers 2 more, with 2 used it
        // offers 1, and with 3 used the price applies.
        me::model::proxy::GameProxy::getInstance().initGlobalParas(
            Value::object({{"Newer_FreeSpeedupBreedTimes", "3"}}));
        me::ApplicationFacade::getInstance()
            .registerCommand<me::controller::command::map::EggCompleteCommand>("EggCompleteCommand");
        // The charge tests count down from these 50 diamonds. Level 30 lies above the limit for
        // free use, which the cases place between 20 and 21, so a test that wants a free speed-up
        // has to lower the level itself.
        user().setCash(50);
        user().level = 30;
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        // The hide has to go out while the command is still registered; after removeCommand
        // nothing would carry it out, and a window left open would reach the next test.
        f.sendNotification("EggCompleteCommand", Value(), "EggCompleteCommand_hide");
        f.removeCommand("EggCompleteCommand");
        // The sale test stores a pointer here that it took from its own shared_ptr. SceneBase is a
        // singleton, so without this line a later test could find the old building through it.
        SceneBase::getInstance()->hatchBuilding = nullptr;
        me::model::proxy::GameProxy::getInstance().reset();
        MenuLinkHarness::TearDown();
    }

    // T lets a test place a subclass such as Room or HatchBuilding and get it back with its own
    // type, so that its extra members can be set. The time left is written after the placing, so
    // the default 0 holds whatever the state is.
    template <class T = GameMapItem>
    std::shared_ptr<T> placed(const std::string& index, const std::string& sub, const std::string& category,
                              std::int32_t state, std::int32_t secondsLeft = 0) {
        auto v = place<T>(index, sub, category, state);
        v->remainBuildTime = secondsLeft;
        return v;
    }
    // The fixed values turn up again in the expectations: the index 1000009 in the request
    // parameters, the name in the dialog and in message 8, the price 120 in the step from 1000 to
    // 1120 gold. With secondsLeft 0 the egg counts as hatched, and its card opens the dialog
    // instead of the speed-up question.
    static std::shared_ptr<PetVo> egg(const std::string& attributes, std::int32_t secondsLeft) {
        auto p = std::make_shared<PetVo>();
        p->id = "3011";
        p->name = "火灵";
        p->index = "1000009";
        p->attributes = attributes;
        p->sell_price = "120";
        p->eggTs = secondsLeft;
        return p;
    }
    // Goes through the facade, so the command and BuildCardAction are tested together. The body
    // holds the shared pointers themselves: a test can change the building or the egg while the
    // question is open, and OK then acts on the changed object.
    static void card(const std::shared_ptr<GameMapItem>& b, int type,
                     const std::shared_ptr<PetVo>& pet = nullptr) {
        auto body = std::make_shared<SceneBody>();
        body->buildings.push_back(b);
        body->values = Value::array({type});
        if (pet) body->pets.push_back(pet);
        me::ApplicationFacade::getInstance().sendNotification("BuildOpeMenuCommand", body,
                                                              "BuildOpeMenuCommand_card_click");
    }
    // Reads the newest recorded call, so it belongs after the wait for the reply. With no call
    // recorded, back() would have no element to return.
    std::string paras() { return platform::data::Json::stringify(server->calls().back()["paras"]); }
    // The head is the message's text up to $1, so one helper serves messages 5, 6 and 9. The time
    // goes through Sutil here as well, which means that the comparison covers the wording and the
    // price but not the format of the time itself.
    static std::string priced(const char* head, std::int32_t seconds, std::int32_t cash) {
        return std::string(head) + Sutil::turnTimeToChinaStr(seconds) + "，花费" + std::to_string(cash) +
               "钻石加速？";
    }
};

TEST_F(CardActionLinkTest, SpeedUpCostsOneDiamondPerStartedHour) {
    struct Case {
        std::int32_t seconds, cash;
    };
    // Started hours are rounded up: 3600 seconds are still one hour, 3660 begin a second one and
    // cost 2, and a single second costs 1.
    const Case cases[] = {{3540, 1}, {3600, 1}, {3660, 2}, {7200, 2}, {1, 1}};
    for (const auto& c : cases) {
        auto b = placed("10007", "305", "3", 3, c.seconds);
        const auto offer = BuildCardAction::speedUpOffer(*b);
        EXPECT_EQ(offer.price, c.cash) << c.seconds;
        EXPECT_EQ(offer.question, priced("剩余", c.seconds, c.cash)) << c.seconds;
        EXPECT_EQ(BuildCardAction::hourPrice(c.seconds), c.cash) << "an egg costs the same";
        // The next case places its building under the same index, so the old one has to leave the
        // map first.
        map->clearBuildings();
    }
}

TEST_F(CardActionLinkTest, BreedingSpeedUpTermsByLevelTutorialAndStones) {
    struct Case {
        const char* name;
        std::int32_t level, step, used, stones, seconds;
        bool free;
        std::int32_t price, stonesUsed;
        std::string question;
    };
    // Free use comes before stones: the newcomer with 4 stones keeps them. Otherwise a stone pays
    // for one hour and diamonds pay for the rest. 10800 seconds are 3 hours, so 1 stone leaves 2
    // diamonds to pay, and of 5 stones 3 are taken and no diamond. Level 21, the tutorial step
    // speedBreed1 or a third use already spent ends the free use.
    const Case cases[] = {
        {"newcomer", 20, 0, 1, 0, 10800, true, 0, 0, "您目前还拥有2次机会可以免费加速培育！"},
        {"newcomer with stones", 20, 0, 2, 4, 10800, true, 0, 0, "您目前还拥有1次机会可以免费加速培育！"},
        {"level 21 pays", 21, 0, 1, 0, 10800, false, 3, 0, priced("培育剩余", 10800, 3)},
        {"not free during the tutorial", 20, UINovice::speedBreed1, 1, 0, 10800, false, 3, 0,
         priced("培育剩余", 10800, 3)},
        {"allowance used up", 20, 0, 3, 0, 3600, false, 1, 0, priced("培育剩余", 3600, 1)},
        {"one stone", 30, 0, 0, 1, 10800, false, 2, 1, "您当前有1培育石，可再使用2钻石完成加速，是否加速？"},
        {"enough stones", 30, 0, 0, 5, 10800, false, 0, 3, "您当前可使用3培育石完成加速，是否加速？"},
    };
    for (const auto& c : cases) {
        user().level = c.level;
        user().speedupbreed = c.used;
        // The step is a static member and outlives both the case and the test. It is written in
        // each round and put back to 0 after the loop, so that a case with another step could also
        // stand last.
        UINovice::num = c.step;
        stones(c.stones);
        auto b = placed("10004", "304", "3", 8, c.seconds);
        const auto offer = BuildCardAction::speedUpOffer(*b);
        EXPECT_EQ(offer.free, c.free) << c.name;
        EXPECT_EQ(offer.price, c.price) << c.name;
        EXPECT_EQ(offer.stones, c.stonesUsed) << c.name;
        EXPECT_EQ(offer.question, c.question) << c.name;
        map->clearBuildings();
    }
    UINovice::num = 0;
}

TEST_F(CardActionLinkTest, BreedingSpeedUpChargesOnlyWhatTheServerAccepted) {
    struct Case {
        const char* name;
        std::int32_t level, stones;
        bool refuse;
        std::int32_t cashAfter, stonesAfter, usedAfter;
    };
    // 10800 seconds cost 3. Free use takes nothing but one of the free uses (1 becomes 2); 1 stone
    // and 2 diamonds leave 48; 5 stones leave 2 and the diamonds untouched. The refused case has
    // the same terms as the second one and must leave all three amounts as they were.
    const Case cases[] = {
        {"free", 20, 0, false, 50, 0, 2},
        {"stone and diamonds", 30, 1, false, 48, 0, 1},
        {"stones only", 30, 5, false, 50, 2, 1},
        {"refused", 30, 1, true, 50, 1, 1},
    };
    shippedFixtures({"6108"});
    // Follows the server's call count through the loop. It grows by one a case, the refused one
    // included, because a refused call has still been sent.
    std::size_t n = server->calls().size();
    for (const auto& c : cases) {
        user().setCash(50);
        user().level = c.level;
        user().speedupbreed = 1;
        stones(c.stones);
        auto b = placed("10004", "304", "3", 8, 10800);
        card(b, 2);
        ASSERT_TRUE(query().isShown()) << c.name;
        // Queued before OK is pressed, since that press sends the call which the fault is to
        // answer.
        if (c.refuse) server->pushFault(errFault(me::rpc::ErrCode::err_interact_requestcount));
        query().press(ua::UIQuerryMsgPopup::okBtn);
        ASSERT_TRUE(settle(++n)) << c.name;
        // The request is the same for free, stone and diamond speed-ups and carries no price. The
        // amounts checked next are therefore taken on the client's side, after the reply.
        EXPECT_EQ(paras(), R"(["10004","3","0"])") << c.name;
        EXPECT_EQ(user().cash(), c.cashAfter) << c.name;
        EXPECT_EQ(stonesLeft(), c.stonesAfter) << c.name;
        EXPECT_EQ(user().speedupbreed, c.usedAfter) << c.name;
        closePopups();
        map->clearBuildings();
    }
}

TEST_F(CardActionLinkTest, TermsAreCheckedAgainWhenOkIsPressed) {
    shippedFixtures({"6108", "6109"});
    const std::size_t n = server->calls().size();
    stones(2);
    auto ground = placed("10004", "304", "3", 8, 7200);
    card(ground, 2);
    EXPECT_EQ(query().text(), "您当前可使用2培育石完成加速，是否加速？");
    // The question on show was worked out with 2 stones for 2 hours. With one stone gone the same
    // speed-up would cost a diamond, so the first OK has to ask again with the new terms, and the
    // second OK pays them: 50 diamonds become 49 and the last stone is used.
    stones(1);
    query().press(ua::UIQuerryMsgPopup::okBtn);
    EXPECT_EQ(server->calls().size(), n) << "dearer terms are not charged unseen";
    ASSERT_TRUE(query().isShown());
    EXPECT_EQ(query().text(), "您当前有1培育石，可再使用1钻石完成加速，是否加速？");
    query().press(ua::UIQuerryMsgPopup::okBtn);
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(user().cash(), 49);
    EXPECT_EQ(stonesLeft(), 0);

    // Finished meanwhile: the payment test passes, the toast tells, nothing is sent.
    auto shop = placed("10007", "305", "3", 3, 3600);
    card(shop, 2);
    // Changes the building behind the open question. The price shown was 1 diamond and 49 are
    // there, so it is the state, and not the payment, that stops the call.
    shop->state = 2;
    shop->remainBuildTime = 0;
    query().press(ua::UIQuerryMsgPopup::okBtn);
    // Gives a call that was sent by mistake time to reach the server; without the wait the
    // unchanged count would prove little.
    advance(100);
    EXPECT_EQ(server->calls().size(), n + 1);
    ASSERT_TRUE(toast().isShown());
    EXPECT_EQ(toast().text(), "可收取经验啦");
    EXPECT_EQ(user().cash(), 49);

    // Too few diamonds for the price shown: no call.
    closePopups();
    user().setCash(0);
    // The same building goes back to waiting with an hour left, so that its card asks for 1
    // diamond again while the player has none.
    shop->state = 3;
    shop->remainBuildTime = 3600;
    card(shop, 2);
    query().press(ua::UIQuerryMsgPopup::okBtn);
    advance(100);
    EXPECT_EQ(server->calls().size(), n + 1);
}

TEST_F(CardActionLinkTest, EggSpeedUpMovesTheTutorialOnOnlyAfterTheServerAccepted) {
    shippedFixtures({"6108"});
    auto hatchery = placed("10002", "301", "3", 0);
    std::size_t n = server->calls().size();
    struct Case {
        const char* name;
        bool refuse;
        std::int32_t cash, step;
    };
    // The refused case has to come first: the diamonds are not set again in the loop, so 50 is
    // still there for it, and the accepted case then pays 2 for 3660 seconds. The other way round
    // the refusal would find 48.
    const Case cases[] = {{"refused", true, 50, UINovice::speedHatch2},
                          {"accepted", false, 48, UINovice::speedHatch2 + 1}};
    for (const auto& c : cases) {
        UINovice::num = UINovice::speedHatch2;
        auto e = egg("f", 3660);
        card(hatchery, 9, e);
        EXPECT_EQ(query().text(), priced("孵化剩余", 3660, 2)) << c.name;
        if (c.refuse) server->pushFault(errFault(me::rpc::ErrCode::err_interact_requestcount));
        query().press(ua::UIQuerryMsgPopup::okBtn);
        // The press has sent the call but no reply has been handled yet. A tutorial step taken
        // here could not be undone by a refusal.
        EXPECT_EQ(UINovice::num, UINovice::speedHatch2) << c.name << ": not before the reply";
        ASSERT_TRUE(settle(++n)) << c.name;
        EXPECT_EQ(paras(), R"(["10002","2","1000009"])") << c.name;
        EXPECT_EQ(user().cash(), c.cash) << c.name;
        EXPECT_EQ(UINovice::num, c.step) << c.name;
        closePopups();
    }

    // Hatched before OK: nothing charged, nothing sent.
    auto e = egg("f", 30);
    card(hatchery, 9, e);
    // The question holds the same egg object, so this is how the egg hatches while the question is
    // open. The 48 diamonds checked below are what the accepted case left.
    e->eggTs = 0;
    query().press(ua::UIQuerryMsgPopup::okBtn);
    advance(100);
    EXPECT_EQ(server->calls().size(), n);
    EXPECT_EQ(toast().text(), "孵化已经完成啦");
    EXPECT_EQ(user().cash(), 48);
    UINovice::num = 0;
}

TEST_F(CardActionLinkTest, HatchedEggIsSoldOnlyOnceTheServerTookTheSale) {
    auto hatchery = placed<me::model::vo::map::HatchBuilding>("10002", "301", "3", 0);
    SceneBase::getInstance()->hatchBuilding = hatchery.get();
    auto e = egg("f", 0);
    // The egg stands both in the island's list and in the hatchery's own list. The checks follow
    // the island's list, whose size tells whether the sale has been applied.
    island->dragonEggArr().push_back(e);
    hatchery->itemBuild()->petVoArr->push_back(e);
    auto& dialog = *UIHatchOverMap::getInstance();

    card(hatchery, 9, e);
    ASSERT_TRUE(dialog.isShown()) << "a hatched egg's card opens the dialog";
    EXPECT_EQ(dialog.popupTitle->text(), "火灵");
    EXPECT_EQ(dialog.lblBody->text(), "你想怎么处置这只火灵呢？");
    dialog.press("btnSell");
    EXPECT_FALSE(dialog.isShown());
    EXPECT_EQ(query().text(), "确定要120金币出售这只神兽么？");
    query().press(ua::UIQuerryMsgPopup::cancelBtn);
    ASSERT_TRUE(dialog.isShown()) << "cancel opens the dialog again";
    EXPECT_EQ(dialog.pet(), e);

    std::size_t n = server->calls().size();
    struct Case {
        const char* name;
        bool refuse;
        std::size_t eggsAfter;
        double goldAfter;
    };
    // The refusal comes first because it has to leave the egg and the 1000 gold in place for the
    // sale that follows, which adds the egg's price of 120.
    const Case cases[] = {{"refused", true, 1, 1000}, {"accepted", false, 0, 1120}};
    shippedFixtures({"6402"});
    for (const auto& c : cases) {
        // Cancel has left the dialog open for the first case. The refused sale ends with it
        // closed, so the second case has to play the card again.
        if (!dialog.isShown()) card(hatchery, 9, e);
        dialog.press("btnSell");
        if (c.refuse) server->pushFault(errFault(me::rpc::ErrCode::err_interact_requestcount));
        query().press(ua::UIQuerryMsgPopup::okBtn);
        EXPECT_EQ(island->dragonEggArr().size(), 1u) << c.name << ": nothing before the reply";
        EXPECT_EQ(user().gold(), 1000) << c.name;
        ASSERT_TRUE(settle(++n)) << c.name;
        EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6402);
        EXPECT_EQ(paras(), R"(["1","1000009","","0"])") << c.name;
        EXPECT_EQ(island->dragonEggArr().size(), c.eggsAfter) << c.name;
        EXPECT_EQ(user().gold(), c.goldAfter) << c.name;
        EXPECT_FALSE(dialog.isShown()) << c.name;
        closePopups();
    }
}

TEST_F(CardActionLinkTest, HatchingDialogElementsAndPlacingRefusals) {
    auto hatchery = placed("10002", "301", "3", 0);
    auto& dialog = *UIHatchOverMap::getInstance();
    struct Icons {
        const char* attributes;
        std::vector<int> frames;
    };
    // An attribute without a picture is skipped: "x,w" shows just the frame for w, the same 2 that
    // w has in "e,w".
    const Icons icons[] = {{"f", {5}}, {"x,w", {2}}, {"e,w", {1, 2}}};
    for (const auto& c : icons) {
        card(hatchery, 9, egg(c.attributes, 0));
        EXPECT_EQ(dialog.shownElementFrames(), c.frames) << c.attributes;
        dialog.press("closeBtn");
        EXPECT_FALSE(dialog.isShown()) << c.attributes;
    }

    struct Place {
        const char* name;
        std::int32_t habitatState;
        bool full;
        const char* habitatElement;
        std::string warning;
    };
    // The egg's element is f in each case. A fitting habitat gives a different warning for being
    // unfinished than for being full, while a habitat of element w counts as no habitat for this
    // egg and gives message 8 with the egg's name. An empty warning means that none may be on
    // show.
    const Place places[] = {
        {"under construction", 3, false, "f", "地图中的栖息地还没有建造完成!"},
        {"full", 0, true, "f", "空间拥挤，请建造新的栖息地!"},
        {"no fitting habitat", 0, false, "w", "岛屿上没有放置火灵的领域"},
        {"room in a ready habitat", 1, false, "f", ""},
    };
    for (const auto& c : places) {
        auto h = placed<Room>("10001", "201", "2", c.habitatState);
        h->itemBuild()->elemType = c.habitatElement;
        h->full = c.full;
        card(hatchery, 9, egg("f", 0));
        dialog.press("btnPlace");
        EXPECT_FALSE(dialog.isShown()) << c.name;
        // The text is read just while the popup is shown, because a hidden one may still hold the
        // text of the case before.
        EXPECT_EQ(warning().isShown() ? warning().text() : "", c.warning) << c.name;
        closePopups();
        // Leaves the next case with its own habitat alone; a ready one left behind would take the
        // egg and hide the warning under test.
        map->buildingRemove(*h);
    }
    map->initDragon();
    // No habitat at all and no park: message 8, and placing does not start.
    card(hatchery, 9, egg("f", 0));
    dialog.press("btnPlace");
    EXPECT_FALSE(dialog.isShown());
    EXPECT_EQ(warning().isShown() ? warning().text() : "", "岛屿上没有放置火灵的领域");
    EXPECT_EQ(map->operatingState, me::view::scene::map::OperatingStateConst::Normal);
    closePopups();
}

TEST_F(CardActionLinkTest, ChainAndLevelCardsWarnAndUnchainingWaitsForTheServer) {
    auto a = placed("10001", "201", "2", 0);
    auto b = placed("10002", "202", "2", 0);
    auto lone = placed("10003", "201", "2", 0);
    // Chains are lists of building indexes. The first two buildings form one chain, and the third
    // is in none, so the same cards can be tried on both kinds.
    user().buildChain = platform::data::Json::parse(R"([["10001","10002"]])");
    for (int type : {1, 3}) {
        card(a, type);
        ASSERT_TRUE(warning().isShown()) << type;
        EXPECT_EQ(warning().text(), "这块领地已经被连锁,需要解除连锁后才能进行铲除/移动") << type;
        closePopups();
    }
    card(lone, 27);
    EXPECT_EQ(warning().text(), "当前没有可解锁的领地");
    closePopups();
    card(lone, 26);
    EXPECT_EQ(warning().text(), "当前领地周围没有可以连锁的领地");
    closePopups();
    card(lone, 4);
    ASSERT_TRUE(toast().isShown()) << "no next level";
    EXPECT_EQ(toast().text(), "空间不足，无法升级");
    closePopups();

    std::size_t n = server->calls().size();
    struct Case {
        const char* name;
        bool refuse;
        const char* chainsAfter;
    };
    // Refused first, since the accepted case empties the list and there would be no chain left to
    // refuse.
    const Case cases[] = {{"refused", true, R"([["10001","10002"]])"}, {"accepted", false, "[]"}};
    shippedFixtures({"6123"});
    for (const auto& c : cases) {
        // Played on the second building of the chain, yet the request names both members: the
        // chain is dissolved as a whole.
        card(b, 27);
        EXPECT_EQ(query().text(), "确定要与已连锁的领地解除连锁吗") << c.name;
        if (c.refuse) server->pushFault(errFault(me::rpc::ErrCode::err_interact_requestcount));
        query().press(ua::UIQuerryMsgPopup::okBtn);
        ASSERT_TRUE(settle(++n)) << c.name;
        EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6123);
        EXPECT_EQ(paras(), R"([["10001","10002"]])") << c.name;
        EXPECT_EQ(platform::data::Json::stringify(user().buildChain), c.chainsAfter) << c.name;
        closePopups();
    }
}

TEST_F(CardActionLinkTest, ChainCandidatesShareAnEdgeAndAWantedElement) {
    // Metal and water is the one combination on offer, so a water habitat can take nothing but a
    // metal neighbour.
    user().buildChainConst = platform::data::Json::parse(R"([["m","w"]])");
    user().buildChain = platform::data::Json::parse(R"([["10006","10007"]])");
    // The anchor, the area and the grid cells describe the same place and have to agree, so the
    // cells are computed from the anchor. Two habitats of area 2 share an edge when their anchors
    // differ by 2 on one axis and not on the other: {10, 10} touches {8, 10}, but meets {12, 12}
    // at a corner.
    const auto habitat = [&](const char* index, const char* element, GameMapItem::Cell anchor,
                             std::int32_t state) {
        auto h = placed(index, "201", "2", state);
        h->itemBuild()->elemType = element;
        h->realWH = anchor;
        h->pointArea = 2;
        h->pointArr = me::view::scene::map::MapGridCells::getAreaGrid(anchor, 2);
        return h;
    };
    auto b = habitat("10001", "w", {10, 10}, 0);
    auto metal = habitat("10002", "m", {8, 10}, 0);
    habitat("10003", "f", {12, 10}, 0);  // shares an edge, element not wanted
    habitat("10004", "m", {12, 12}, 0);  // only a corner
    habitat("10005", "m", {10, 8}, 3);   // under construction
    habitat("10006", "m", {10, 12}, 0);  // chained with fire: metal, fire and water fit no combination
    // Lies away from the others and is there to give the chained metal habitat its fire partner.
    habitat("10007", "f", {20, 20}, 0);
    EXPECT_EQ(BuildCardAction::chainCandidates(*b), (std::vector<GameMapItem*>{metal.get()}));

    card(b, 26);
    EXPECT_EQ(metal->state, 14) << "the candidate is marked";
    EXPECT_EQ(SceneBase::getInstance()->liansuoCandidates().size(), 1u);
    EXPECT_EQ(map->operatingState, me::view::scene::map::OperatingStateConst::Liansuo);
    EXPECT_FALSE(warning().isShown());
    // Ends the choice and gives the candidate its old state back, 14 becoming 0. The map's own
    // operating state is put back by the test on the next line.
    SceneBase::getInstance()->endLiansuoCallback();
    map->operatingState = me::view::scene::map::OperatingStateConst::Normal;
    EXPECT_EQ(metal->state, 0);
}

TEST_F(CardActionLinkTest, ChainsAreSettledInTheFirstHourOfAMonth) {
    struct Case {
        int day, hour, minute;
        bool settling;
    };
    const Case cases[] = {{1, 0, 30, true}, {1, 1, 0, false}, {2, 0, 30, false}, {31, 23, 59, false}};
    for (const auto& c : cases) {
        std::tm t{};
        t.tm_year = 2026 - 1900;
        // tm_mon counts from 0, so day 31 falls in July and the other days in August. 31 July
        // 23:59 is thus the last minute before the settling hour begins, and 1 August 1:00 the
        // first moment after it.
        t.tm_mon = c.day == 31 ? 6 : 7;
        t.tm_mday = c.day;
        t.tm_hour = c.hour;
        t.tm_min = c.minute;
        // Leaves it to mktime to find out whether daylight saving applies; the fields are read as
        // local time.
        t.tm_isdst = -1;
        EXPECT_EQ(BuildCardAction::chainsSettling(static_cast<double>(std::mktime(&t))), c.settling)
            << c.day << " " << c.hour << ":" << c.minute;
    }
}

TEST_F(CardActionLinkTest, NewEggPopupRunsTheLatestCallbackAndSharesWithoutClosing) {
    using ua::UIGainNewPetEggAlert;
    int first = 0, second = 0;
    auto popup = UIGainNewPetEggAlert::show("no-such-species", [&] { ++first; });
    EXPECT_TRUE(popup->isShown());
    EXPECT_EQ(popup->eggContainer->numChildren(), 0) << "no egg picture for an unknown species";
    // Shows the same popup object again, which is why the checks go on through the pointer from
    // the first call. The new callback takes the place of the first.
    UIGainNewPetEggAlert::show("3011", [&] { ++second; });
    EXPECT_EQ(popup->petEggName->text(),
              me::model::proxy::BuildProxy::getInstance().getDragonById("3011")->name);
    EXPECT_EQ(popup->eggContainer->numChildren(), 1);
    popup->tapShare();
    EXPECT_TRUE(popup->isShown()) << "sharing keeps it open";
    popup->tapElsewhere();
    EXPECT_FALSE(popup->isShown());
    EXPECT_EQ(first, 0) << "the replaced callback never runs";
    EXPECT_EQ(second, 1);
}

// At the tutorial's first bred egg the result popup and the new-egg popup close together,
// whichever is tapped, and the new-egg popup's callback (the tutorial's next step) runs once.
TEST_F(CardActionLinkTest, ResultAndNewEggPopupsCloseTogetherAtTheFirstBredEgg) {
    using me::view::panel::map::UIBreedGet;
    using me::view::panel::novice::UINovice;
    using ua::UIGainNewPetEggAlert;
    const auto pet = me::model::proxy::BuildProxy::getInstance().getDragonById("3011");
    const std::int32_t level = user().nurturingDivisionLevel;
    const struct {
        const char* name;
        std::int32_t step;
        bool tapResult;
        bool eggShownAfter;
    } cases[] = {
        {"result tapped at step 61", UINovice::getNewEgg1, true, false},
        {"new-egg popup tapped at step 61", UINovice::getNewEgg1, false, false},
        {"result tapped at another step", UINovice::getNewEgg1 + 1, true, true},
    };
    const std::int32_t before = UINovice::num;
    for (const auto& c : cases) {
        UINovice::num = c.step;
        int callbacks = 0;
        auto& result = *UIBreedGet::getInstance();
        // The result popup has to be open before the new-egg popup, as both must be on show when
        // one of them is tapped.
        result.GetShow(level, "", pet, 0);
        auto egg = UIGainNewPetEggAlert::show("3011", [&] { ++callbacks; });
        if (c.tapResult)
            result.dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK));
        else
            egg->tapElsewhere();
        EXPECT_FALSE(result.isShown()) << c.name;
        EXPECT_EQ(egg->isShown(), c.eggShownAfter) << c.name;
        // The callback belongs to the closing of the new-egg popup: while that stays open, as at
        // the other step, the count has to be 0.
        EXPECT_EQ(callbacks, c.eggShownAfter ? 0 : 1) << c.name;
        // Closes what the last case leaves open, since the popup is shared and would still be on
        // show in the next test.
        if (egg->isShown()) egg->tapElsewhere();
    }
    UINovice::num = before;
}

}  // namespace
}  // namespace linktest
