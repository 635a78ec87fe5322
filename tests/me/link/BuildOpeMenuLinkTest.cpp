// The building operation menu against the development server, driven by taps: the gold card's
// call and the counter after the reply, the gold card given back after a refusal, collecting on
// the map, egg collection and theft with its limit.

#include <string>

#include "MenuLinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/scene/ConstCmdScene.h"
#include "me/controller/command/scene/SceneCommand.h"
#include "me/controller/command/userface/CmdBuildOpeFace.h"
#include "me/model/island/CatalogFixture.h"
#include "me/model/proxy/InteractProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/mediator/scene/SceneMediator.h"
#include "me/view/panel/map/UIBreedGet.h"
#include "me/view/panel/sneakFight/UIStealFoodResultAlert.h"
#include "me/view/panel/userface/UIBuildOpeMenuFace.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "me/view/scene/map/MapBase.h"
#include "osvan/UiHarness.h"
#include "osvan/core/events/TweenComponentEvent.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/events/MouseEvent.h"

namespace linktest {
namespace {

using me::model::vo::PetVo;
using me::model::vo::map::GameMapItem;
using me::model::vo::map::ItemBuild;
using me::view::panel::userface::UIBuildOpeMenuFace;
using me::view::scene::SceneBase;
using me::view::scene::SceneBody;
using me::view::scene::map::MapBase;

// A building that counts what the menu asks of it beyond the base.
class Recorded : public GameMapItem {
  public:
    using GameMapItem::GameMapItem;
    // Neither override calls the base, so the building keeps its pets and crops and only the
    // number of requests is recorded.
    void removeMateDragon() override { ++matesSentHome; }
    void clearFarmPlanting() override { ++cropsCleared; }
    int matesSentHome = 0, cropsCleared = 0;
};

class BuildOpeMenuLinkTest : public MenuLinkHarness {
  protected:
    // The steal count sits on a singleton that outlives a test, so it is put back to 0 after the
    // harness is up. Otherwise a test that ends at the limit would leave the next one unable to
    // steal.
    void SetUp() override {
        MenuLinkHarness::SetUp();
        me::model::proxy::InteractProxy::getInstance()._sneakInfoModel.stealCount = 0;
    }
    static std::shared_ptr<PetVo> pet(const std::string& index, const std::string& habitat) {
        auto p = std::make_shared<PetVo>();
        p->index = index;
        p->habitatId = habitat;
        return p;
    }
    // Places a building that records requests, with its properties given as JSON text. The default
    // of an empty object suits buildings whose properties do not matter to the test.
    std::shared_ptr<Recorded> placed(const std::string& index, const std::string& sub,
                                     const std::string& category, std::int32_t state,
                                     const std::string& props = "{}") {
        return place<Recorded>(index, sub, category, state, props);
    }
    // Builds a habitat that holds the given gold, with a cap of 1000 and three pets. Two are at
    // home, so its collect call is expected to name "1000001_1000002"; the third is the one that
    // must stay out.
    std::shared_ptr<Recorded> habitat(const std::string& collect) {
        auto h = placed("10001", "201", "2", 0, R"({"capacity":"2","max_gold":"1000"})");
        h->itemBuild()->collect = collect;
        h->itemBuild()->petVoArr->push_back(pet("1000001", "10001"));
        h->itemBuild()->petVoArr->push_back(pet("1000002", "10001"));
        // Away breeding: listed by the breeding ground, never sent with this habitat's gold.
        auto away = pet("1000003", "10001");
        away->work_id = 10009;
        h->itemBuild()->petVoArr->push_back(away);
        return h;
    }
    // Goes the way the game does, through the facade, with the type choosing the operation.
    // Without a building the body's list stays empty, which is the form used for a tap on the
    // ground.
    static void send(const char* type, std::shared_ptr<GameMapItem> b = nullptr,
                     Value values = Value::array()) {
        auto body = std::make_shared<SceneBody>();
        if (b) body->buildings.push_back(std::move(b));
        body->values = std::move(values);
        me::ApplicationFacade::getInstance().sendNotification("BuildOpeMenuCommand", body, type);
    }
    static UIBuildOpeMenuFace& menu() { return *UIBuildOpeMenuFace::getInstance(); }
    // Looks the card up afresh on each call, since the menu may have been redrawn in between. The
    // result is null when the menu holds no card of type 11, so tests check it before they rely on
    // it.
    static UIBuildOpeMenuFace::Card goldCard() {
        for (const auto& c : menu().cardarr())
            if (c->type() == 11) return c;
        return nullptr;
    }
    // Turns a point inside the card into stage coordinates and taps there. The tap goes through
    // hit testing, so a cover lying above the card would take it instead.
    static void tap(const UIBuildOpeMenuFace::Card& card) {
        const auto p = card->cardView()->localToGlobal({31, 34});
        uitest::ui().harness.tap(p.x, p.y);
    }
    // Arguments of the latest call as JSON text, which lets a test compare values, types and order
    // in one step. At least one call must have arrived.
    std::string paras() { return platform::data::Json::stringify(server->calls().back()["paras"]); }
};

TEST_F(BuildOpeMenuLinkTest, GoldCardSendsTheCappedGoldAndTheCounterRises) {
    shippedFixtures({"6106"});
    struct Case {
        const char* collect;
        const char* sent;
    };
    // 640 is under the habitat's cap of 1000 and goes out unchanged; 1250 is over it and goes out
    // as 1000.
    const Case cases[] = {{"640", "640"}, {"1250", "1000"}};
    // settle is given the total number of calls, so n starts from those already made and grows by
    // one with each case.
    std::size_t n = server->calls().size();
    for (const auto& c : cases) {
        auto h = habitat(c.collect);
        send("BuildOpeMenuCommand_item_click", h);
        ASSERT_TRUE(menu().isShown());
        ASSERT_TRUE(goldCard());
        // Read anew in each case, because the first case's gain is still on the counter when the
        // second begins.
        const double before = user().gold();
        tap(goldCard());
        ASSERT_TRUE(settle(++n)) << c.collect;
        EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6106);
        EXPECT_EQ(paras(), std::string(R"([1,"10001","1000001_1000002",")") + c.sent + R"("])") << c.collect;
        // The gain is the reply's 120 in both cases, whether 640 or 1000 was sent, so the counter
        // follows the server and not the client's own sum.
        EXPECT_EQ(user().gold(), before + 120) << "the reply's gold reaches the counter";
        EXPECT_EQ(h->gatheredGold(), "0");
        // The next case places a habitat with the same index "10001", so this one has to leave the
        // map first.
        map->clearBuildings();
    }
}

TEST_F(BuildOpeMenuLinkTest, GoldCardComesBackAfterARefusalOrAReplyWithoutGold) {
    struct Case {
        const char* name;
        bool refuse;
    };
    const Case cases[] = {{"refused", true}, {"no gold in the reply", false}};
    // An accepted reply that names food but no gold. It serves the second case; in the first the
    // fault answers in its place.
    fixture("6106", R"({"err": 0, "result": {"foodNum": 3}})");
    std::size_t n = server->calls().size();
    for (const auto& c : cases) {
        auto h = habitat("350");
        // A marker value: if either outcome were handled as a successful collection and touched
        // this field, the 7 would be gone.
        h->currentConins = 7;
        send("BuildOpeMenuCommand_item_click", h);
        tap(goldCard());
        ASSERT_FALSE(goldCard()->takesTaps()) << c.name << ": locked while the call runs";
        if (c.refuse) server->pushFault(errFault(me::rpc::ErrCode::err_interact_requestcount));
        ASSERT_TRUE(settle(++n)) << c.name;
        ASSERT_TRUE(goldCard()) << c.name;
        EXPECT_TRUE(goldCard()->takesTaps()) << c.name;
        // Both cases expect the same 1000, the player's gold before any collection, so nothing may
        // be added on the way.
        EXPECT_EQ(user().gold(), 1000) << c.name;
        EXPECT_EQ(h->currentConins, 7) << c.name;
        map->clearBuildings();
    }
}

TEST_F(BuildOpeMenuLinkTest, ALockedGoldCardHoldsItsTapFromWhatLiesUnder) {
    auto h = habitat("350");
    send("BuildOpeMenuCommand_item_click", h);
    // Counted before the first tap, so that the check at the end covers both taps.
    const std::size_t n = server->calls().size();
    tap(goldCard());
    ASSERT_FALSE(goldCard()->takesTaps());
    // Within the menu (the wait cover above it aside), the locked card still takes a tap at its
    // place, so it cannot fall through to the bar or the island under the menu; and it sends nothing.
    const auto card = goldCard()->cardView();
    // The hit test is asked of the menu itself, with the point in the coordinates of the menu's
    // parent. Asking the whole stage would find the wait cover that the running call has raised.
    const auto at = menu().parent()->globalToLocal(card->localToGlobal({31, 34}));
    bool onCard = false;
    // The object hit may be a child of the card, so the search climbs through the parents until it
    // meets the card or runs out.
    for (auto* d = menu().hitInteractive(at); d; d = d->parent())
        onCard = onCard || d == card.get();
    EXPECT_TRUE(onCard);
    // Dispatched straight to the card, since a real tap would stop at the wait cover. This shows
    // that the card's own lock refuses the second click.
    platform::events::MouseEvent click(platform::events::MouseEvent::CLICK);
    card->dispatchEvent(click);
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(server->calls().size(), n + 1) << "one collect for the two taps";
}

TEST_F(BuildOpeMenuLinkTest, AShownMenuRedrawsInPlaceForTheBuildingOfEachRefresh) {
    auto h = habitat("5");
    auto other = placed("10002", "302", "3", 0);
    int appeared = 0;
    // The menu is a singleton and the listener writes to a local counter, so the id is kept and
    // the listener removed before the test returns.
    const auto id = menu().addEventListener(osvan::core::events::TweenComponentEvent::AppearComplete,
                                            [&](platform::events::Event&) { ++appeared; });
    send("BuildOpeMenuCommand_item_click", h);
    // The first show may report in its own way, so later counts are measured from here: one more
    // for each of the three redraws that follow.
    const int afterShow = appeared;
    send("BuildOpeMenuCommand_item_click", other);
    EXPECT_EQ(menu().item(), other) << "another tapped building redraws the shown menu";
    EXPECT_EQ(appeared, afterShow + 1) << "reported once for the redraw";
    send("BuildOpeMenuCommand_refreshCardView", h);
    EXPECT_EQ(menu().item(), h) << "a refresh of another building redraws the menu for it";
    EXPECT_EQ(appeared, afterShow + 2);
    send("BuildOpeMenuCommand_refreshCardView", other);
    EXPECT_EQ(menu().item(), other);
    EXPECT_EQ(appeared, afterShow + 3);
    // Sent without a building: the tap on the ground hides the menu but must leave the mediator
    // registered for the notifications after it.
    send("BuildOpeMenuCommand_no_item_click");
    EXPECT_FALSE(menu().isShown());
    send("BuildOpeMenuCommand_refreshCardView", other);
    EXPECT_FALSE(menu().isShown()) << "a refresh does not show a hidden menu";
    // Here the string is the notification's name and not its type, and no body goes with it. The
    // menu therefore has to come back with the building it already holds.
    me::ApplicationFacade::getInstance().sendNotification("BuildOpeMenuCommand_show");
    EXPECT_TRUE(menu().isShown()) << "the mediator stays after a tap on the ground";
    EXPECT_EQ(menu().item(), other);
    menu().removeEventListener(osvan::core::events::TweenComponentEvent::AppearComplete, id);
}

TEST_F(BuildOpeMenuLinkTest, TappedRipeHabitatCollectsWithoutTheMenu) {
    shippedFixtures({"6106"});
    auto h = habitat("900");
    // State 1 marks the habitat as ripe, which turns the tap from opening the menu into
    // collecting.
    h->state = 1;
    send("BuildOpeMenuCommand_item_click", h);
    EXPECT_FALSE(menu().isShown()) << "a ripe habitat opens no menu";
    auto body = std::make_shared<SceneBody>();
    body->buildings.push_back(h);
    // Taken after the tap and before the scene command, so exactly the call made by the command is
    // awaited.
    const std::size_t n = server->calls().size();
    me::ApplicationFacade::getInstance().sendNotification(
        "SceneCommand", body, me::controller::command::scene::ConstCmdScene::SceneCommand_collect_build_out);
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(paras(), R"([1,"10001","1000001_1000002","900"])");
    // 1000 at the start plus the reply's 120. The 900 sent is under the cap and does not enter the
    // counter.
    EXPECT_EQ(user().gold(), 1120);
    EXPECT_EQ(h->state, 0);
}

TEST_F(BuildOpeMenuLinkTest, RipeFarmHandsOverItsFoodAndShowsFruitsWhenFound) {
    struct Case {
        const char* reply;
        bool fruits;
    };
    // Both replies bring food; only the count differs, and it alone decides whether the fruit
    // popup appears.
    const Case cases[] = {{R"({"foodNum": 10, "count": 0})", false}, {R"({"foodNum": 4, "count": 3})", true}};
    user().setFood(50);
    std::size_t n = server->calls().size();
    // Running total over the cases: 50 + 10 = 60 after the first, 60 + 4 = 64 after the second.
    double food = 50;
    for (const auto& c : cases) {
        auto farm = placed("10003", "302", "3", 6);
        fixture("6106", std::string(R"({"err": 0, "result": )") + c.reply + "}");
        // The value 8 names the tapped card. For a farm it leads to a collect call of kind 2,
        // while the same value on the breeding ground below leads to kind 5.
        send("BuildOpeMenuCommand_card_click", farm, Value::array({8}));
        ASSERT_TRUE(settle(++n));
        EXPECT_EQ(paras(), R"([2,"10003"])");
        food += platform::data::Json::parse(c.reply)["foodNum"].toNumber();
        EXPECT_EQ(user().food(), food) << c.reply;
        EXPECT_EQ(farm->state, 0);
        auto& popup = *me::view::panel::map::UIBreedGet::getInstance();
        EXPECT_EQ(popup.isShown(), c.fruits) << c.reply;
        if (c.fruits) {
            EXPECT_EQ(popup.fruitCount(), 3);
            // The popup is a shared instance, so it is closed here and does not stay open for
            // whatever runs next.
            popup.hide();
        }
        map->clearBuildings();
    }
}

TEST_F(BuildOpeMenuLinkTest, EggParentsGoHomeOnlyAfterTheServerAccepted) {
    // Its first pet is replaced by the parent p1 below. That leaves 1000002 at home and 1000003
    // away, so the egg call should list only 1000002 for this habitat.
    auto h1 = habitat("30");
    // Its single pet becomes the parent p2, so no pet is left at home. The egg call then carries
    // an empty pet list beside this habitat's gold of 12.
    auto h2 = placed("10002", "202", "2", 0);
    h2->itemBuild()->collect = "12";
    h2->itemBuild()->petVoArr->push_back(pet("1000003", "10002"));
    auto ground = placed("10004", "304", "3", 9);
    auto p1 = pet("1000001", "10001"), p2 = pet("1000003", "10002");
    // Both parents work at the ground with index 10004, which is what keeps them off the lists of
    // pets at home.
    p1->work_id = p2->work_id = 10004;
    p1->workPosition = 1;
    p2->workPosition = 2;
    p1->attributes = "e";
    p2->attributes = "f";
    p1->category = p2->category = "1";
    (*h1->itemBuild()->petVoArr)[0] = p1;
    (*h2->itemBuild()->petVoArr)[0] = p2;
    // The ground shares the parents with their habitats through the same pointers, so a work
    // position cleared on one side shows on the other.
    ground->itemBuild()->petVoArr->assign({p1, p2});
    me::model::proxy::ZumbraProxy::getInstance().dragonBreed_PutInStore_First = false;
    user().nurturingDivisionLevel = 2;

    std::size_t n = server->calls().size();
    // The refused attempt comes first, on the same objects, so anything it moved by mistake would
    // also spoil the accepted attempt after it.
    server->pushFault(errFault(me::rpc::ErrCode::err_interact_requestcount));
    send("BuildOpeMenuCommand_card_click", ground, Value::array({8}));
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(ground->matesSentHome, 0) << "refused: the parents stay";
    EXPECT_EQ(p1->workPosition, 1);
    EXPECT_TRUE(island->dragonEggArr().empty());

    shippedFixtures({"6106"});
    send("BuildOpeMenuCommand_card_click", ground, Value::array({8}));
    // Checked between the send and settle: the request is made but its reply has not been handled
    // yet.
    EXPECT_EQ(ground->matesSentHome, 0) << "nothing moves before the reply";
    ASSERT_TRUE(settle(++n));
    // The client picks the new egg's index, so the test reads it from the request and then expects
    // the island's egg to carry the same one.
    const std::string eggIndex = server->calls().back()["paras"][2].toString();
    EXPECT_FALSE(eggIndex.empty());
    // Worked out with the command's own function, so the check is that this list is sent for these
    // two parents, not how it is put together.
    const std::string candidates =
        me::controller::command::userface::CmdBuildOpeFace::candidateList(*p1, *p2);
    EXPECT_EQ(paras(),
              R"([5,"10004",")" + eggIndex + R"(","1000002","30","","12",")" + candidates + R"(",false])");
    EXPECT_EQ(ground->matesSentHome, 1);
    EXPECT_EQ(p1->workPosition, 0);
    EXPECT_EQ(p2->workPosition, 0);
    ASSERT_EQ(island->dragonEggArr().size(), 1u);
    EXPECT_EQ(island->dragonEggArr()[0]->id, "3011");
    EXPECT_EQ(island->dragonEggArr()[0]->index, eggIndex);
    auto& popup = *me::view::panel::map::UIBreedGet::getInstance();
    EXPECT_TRUE(popup.isShown());
    EXPECT_EQ(popup.startLevel(), 2);
    EXPECT_TRUE(popup.getBox2->visible()) << "the reply's breeder experience";
}

TEST_F(BuildOpeMenuLinkTest, TheftCountsAndStopsAtTheLimit) {
    auto farm = placed("10003", "302", "3", 4);
    // The farm's owner goes out as the first argument of the theft call; the thief's own openid
    // set below is the key under which the gain is noted.
    me::model::proxy::UserProxy::getInstance().visitor()->openid = "victim";
    user().openid = "thief";
    auto& raid = me::model::proxy::InteractProxy::getInstance();
    raid.targetHomeSneakinfo = Value::object();
    struct Case {
        const char* name;
        const char* reply;  // none: refused
        std::int32_t countBefore, countAfter;
        const char* toast;
        int cropsCleared;
        double foodGained;
    };
    // One farm serves all cases, so cropsCleared is a running total: the empty farm raises it to 1
    // and the later cases leave it there. Bad luck still uses up an attempt, from 2 to 3, while a
    // refusal does not.
    const Case cases[] = {
        {"stolen", R"({"type": "steal", "gain": 12, "food": 12})", 0, 1, "", 0, 12},
        {"empty farm", R"({"type": "nofarm", "gain": 0, "food": 0})", 1, 2, "没有农作物种植在次处！", 1, 0},
        {"bad luck", R"({"type": "steal", "gain": 0, "food": 0})", 2, 3, "这次您的运气太差了，没有偷到食物",
         1, 0},
        {"refused", nullptr, 3, 3, "", 1, 0},
    };
    auto& bag = *me::view::panel::sneakFight::UIStealFoodResultAlert::getInstance();
    std::size_t n = server->calls().size();
    for (const auto& c : cases) {
        closePopups();
        raid._sneakInfoModel.stealCount = c.countBefore;
        if (c.reply)
            fixture("6635", std::string(R"({"err": 0, "result": )") + c.reply + "}");
        else
            server->pushFault(errFault(me::rpc::ErrCode::err_interact_requestcount));
        if (bag.isShown()) bag.hide();
        // Reset for each case, so the difference after the reply is that case's gain alone.
        user().setFood(100);
        const double food = user().food();
        send("BuildOpeMenuCommand_itemClick_stealItem", farm, Value::array({1}));
        ASSERT_TRUE(settle(++n)) << c.name;
        EXPECT_EQ(user().food() - food, c.foodGained) << c.name << ": the food comes once, with the reply";
        EXPECT_EQ(bag.isShown(), c.foodGained > 0) << c.name;
        if (bag.isShown()) {
            EXPECT_EQ(bag.itemName->text(), "12") << c.name;
        }
        EXPECT_EQ(paras(), R"(["victim","10003"])") << c.name;
        EXPECT_EQ(raid._sneakInfoModel.stealCount, c.countAfter) << c.name;
        // A hidden toast is compared as an empty text, so the cases with an empty text demand that
        // no toast appears.
        EXPECT_EQ(toast().isShown() ? toast().text() : "", c.toast) << c.name;
        EXPECT_EQ(farm->cropsCleared, c.cropsCleared) << c.name;
    }
    // Keyed by farm index and then by the thief's openid. The last accepted reply was the one with
    // bad luck, whose gain is 0; the refused case after it adds nothing.
    EXPECT_EQ(raid.targetHomeSneakinfo["myfarms"]["10003"]["thief"].toInt(), 0) << "the last accepted gain";

    closePopups();
    raid._sneakInfoModel.stealCount = 5;
    send("BuildOpeMenuCommand_itemClick_stealItem", farm, Value::array({1}));
    // There is no reply to wait for, so a second of game time passes instead, which gives a call
    // queued by mistake the chance to leave.
    advance(1000);
    EXPECT_EQ(server->calls().size(), n) << "nothing is sent at the limit";
    ASSERT_TRUE(toast().isShown());
    EXPECT_EQ(toast().text(), "做人不要太贪心哦，您今天的偷取此数已达上限，明天再来吧！");
}

}  // namespace
}  // namespace linktest
