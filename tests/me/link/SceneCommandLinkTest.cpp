// The scene command's map actions against the development server: each sends its call with the
// specified arguments; a refusal puts the map state, the map and the player back.

#include <cmath>

#include "LinkHarness.h"
#include "me/controller/command/scene/ConstCmdScene.h"
#include "me/controller/command/scene/SceneCommand.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/model/vo/map/Model_Mapshado.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "me/view/scene/SceneBody.h"
#include "me/view/scene/map/MapBase.h"
#include "support/NotificationRecorder.h"

namespace linktest {
namespace {

using me::controller::command::scene::ConstCmdScene;
using me::model::vo::PetVo;
using me::model::vo::map::DragMap;
using me::model::vo::map::GameMapItem;
using me::model::vo::map::ItemBuild;
using me::view::scene::SceneBody;
using me::view::scene::map::MapBase;
using me::view::scene::map::OperatingStateConst;

// Each test builds a view or pet by hand, passes it to the scene command and checks state twice:
// straight after the command returns, for what changes ahead of the server, and after settle, for
// what the reply commits or undoes. The local n holds the running total of server calls, so
// settle(++n) waits for exactly one more. The fixture shares its island with UserProxy, so a test
// reads the same records the command changes.
class SceneCommandLinkTest : public LinkHarness {
  protected:
    // The harness comes up first, because the lines after it replace the UserProxy map and set the
    // gold on top of what it prepared. The 1000 gold is the starting point of the balances
    // expected further down, such as 900 after an egg for 100.
    void SetUp() override {
        LinkHarness::SetUp();
        island = std::make_shared<DragMap>();
        me::model::proxy::UserProxy::getInstance().map = island;
        // The map is not registered with a proxy here. Views are tied to it through the raw
        // pointer given in placed, so it has to outlive them.
        map = std::make_shared<MapBase>();
        user().setGold(1000);
    }
    // The views come off the map first, then UserProxy gets a fresh empty island, since the
    // singleton outlives the fixture and would carry this test's records into the next one. The
    // harness goes down last.
    void TearDown() override {
        map->clearBuildings();
        me::model::proxy::UserProxy::getInstance().map = std::make_shared<DragMap>();
        LinkHarness::TearDown();
    }
    // Puts a view with its own record on the map but leaves the island's list alone. A test that
    // needs an owned building also calls island->addBuild with the record. The record's bx and by
    // and the view's realWH start out equal; a move changes realWH first, and the record still
    // names the old cell.
    std::shared_ptr<GameMapItem> placed(const std::string& index, std::int32_t x, std::int32_t y) {
        auto r = std::make_shared<ItemBuild>();
        r->id = "1010";
        r->index = index;
        r->mapId = "1";
        r->bx = x;
        r->by = y;
        r->groupType = "HABITAT";
        auto view = GameMapItem::create(r, map.get());
        view->realWH = {x, y};
        map->addBuilding(view);
        return view;
    }
    // Runs the command directly and synchronously, without the facade. The command is a temporary
    // that is gone when this returns, before the test pumps for the reply, so the reply handling
    // cannot depend on that object. A null view or pet leaves its list in the body empty instead
    // of adding a null entry.
    void run(const char* type, std::shared_ptr<GameMapItem> view, Value values = Value::array(),
             std::shared_ptr<PetVo> pet = nullptr) {
        auto body = std::make_shared<SceneBody>();
        if (view) body->buildings.push_back(std::move(view));
        if (pet) body->pets.push_back(std::move(pet));
        body->values = std::move(values);
        me::controller::command::scene::SceneCommand().execute(
            platform::mvc::Notification(ConstCmdScene::NAME, body, type));
    }
    // The default price is 100 gold. An empty index stands for an egg that has not been given one
    // yet, as in the purchases, where the expected call already carries a new number.
    static std::shared_ptr<PetVo> pet(const std::string& id, const std::string& index,
                                      const std::string& costs = R"({"g":100})") {
        auto p = std::make_shared<PetVo>();
        p->id = id;
        p->index = index;
        p->name = "火兽";
        p->costs = costs;
        return p;
    }
    // A hidden tip reads as an empty string, so a case that expects "" also checks that no tip is
    // open. The alert is a single shared instance, which is why cases call closeTip before the
    // next one starts.
    static std::string tip() {
        const auto t = me::view::panel::alert::useAlert::UIInfoTipAlert::getInstance();
        return t->isShown() ? t->txt->text() : std::string();
    }
    static void closeTip() { me::view::panel::alert::useAlert::UIInfoTipAlert::getInstance()->hide(); }
    static std::string paras(const Value& call) { return platform::data::Json::stringify(call["paras"]); }
    // Needs at least one recorded call, since back() on an empty list is undefined. Tests
    // therefore settle first.
    Value lastCall() { return server->calls().back(); }

    std::shared_ptr<DragMap> island;
    std::shared_ptr<MapBase> map;
};

TEST_F(SceneCommandLinkTest, BuyingDecidesShopOrWarehouseByThePlacementsOwnMode) {
    shippedFixtures({"6501", "6404"});
    // Seeds the island with index 57, which fixes the numbers of the new buildings: the three
    // purchases are expected as 10058, 10059 and 10060. It is added to the island only, never to
    // the map.
    auto old = std::make_shared<ItemBuild>();
    old->index = "57";
    island->addBuild(old);
    struct Case {
        const char* name;
        Value mode;
        std::int32_t mapMode;
        int cmd;
        const char* paras;
    };
    // The second case gives the placement and the map conflicting modes, so it passes only if the
    // placement's own mode wins. The third sends no value at all and has to fall back on the
    // map's.
    const Case cases[] = {
        {"shop", Value(OperatingStateConst::AddBuild), OperatingStateConst::Normal, 6501,
         R"(["1010","10058","40","41",""])"},
        // The map's mode is only read when the placement sent none.
        {"warehouse", Value(OperatingStateConst::PutStoreBuild), OperatingStateConst::AddBuild, 6404,
         R"(["1010","10059","42","43",""])"},
        {"map mode", Value(), OperatingStateConst::PutStoreBuild, 6404, R"(["1010","10060","44","45",""])"},
    };
    std::size_t n = server->calls().size();
    std::int32_t cell = 40;
    for (const auto& c : cases) {
        // Every purchase gets its own cells, 40/41, then 42/43, then 44/45, so that no case stands
        // on the building of an earlier one and the coordinates in the expected arguments stay
        // distinct.
        auto view = placed("0", cell, cell + 1);
        cell += 2;
        map->operatingState = c.mapMode;
        run(ConstCmdScene::SceneCommand_buy_build_out, view,
            c.mode.isNull() ? Value::array() : Value::array({c.mode}));
        ASSERT_TRUE(settle(++n)) << c.name;
        EXPECT_EQ(lastCall()["cmd"].toInt(), c.cmd) << c.name;
        EXPECT_EQ(platform::data::Json::stringify(lastCall()["paras"]), c.paras) << c.name;
    }
    // Four records are the seeded one plus three purchases. The map shows three because the seeded
    // record has no view.
    EXPECT_EQ(island->itemsArr().size(), 4u);
    EXPECT_EQ(map->buildingArr().size(), 3u);
}

TEST_F(SceneCommandLinkTest, ARefusedPurchaseTakesTheBuildingOffTheMapAndTheStateBack) {
    auto view = placed("0", 40, 41);
    // The fault is queued before the command runs, so that the purchase is the call that meets it.
    server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword));
    run(ConstCmdScene::SceneCommand_buy_build_out, view,
        Value::array({Value(OperatingStateConst::AddBuild)}));
    // The record is in the island before any answer arrives, so the refusal has something to take
    // back.
    ASSERT_EQ(island->itemsArr().size(), 1u);
    ASSERT_TRUE(settle(server->calls().size()));
    // The undo is awaited separately, as the call being counted does not by itself show that the
    // building has left the map. After that both lists must be empty and the cell at 40,41 must
    // accept a building again.
    ASSERT_TRUE(pumpUntil([&] { return map->buildingArr().empty(); }));
    EXPECT_TRUE(island->itemsArr().empty());
    EXPECT_TRUE(map->ifPlace(map->getAreaGrid({40, 41}, 1)));
}

TEST_F(SceneCommandLinkTest, SellingAndMovingAreCommittedOnTheReplyOrUndoneOnARefusal) {
    shippedFixtures({"6402", "6102"});
    auto sold = placed("21", 30, 31);
    island->addBuild(sold->itemBuild());
    auto moved = placed("22", 50, 51);
    island->addBuild(moved->itemBuild());
    std::size_t n = server->calls().size();

    // The view is taken off the map before the command runs, so the command meets a sale whose
    // building is already gone from the map. The record is still in the island and has to
    // disappear by the time the reply is handled.
    map->buildingRemove(*sold);
    run(ConstCmdScene::SceneCommand_sellBuild_out, sold);
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(platform::data::Json::stringify(lastCall()["paras"]), R"(["2","21"])");
    EXPECT_EQ(island->getItemBuildByIdex("21"), nullptr);

    // Only the view moves here; the record still says 50,51. The call sends the view's cell, and
    // the record holds 55 once the reply is in.
    moved->realWH = {55, 56};
    run(ConstCmdScene::SceneCommand_build_move_out, moved);
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(platform::data::Json::stringify(lastCall()["paras"]), R"(["22","55","56","1"])");
    EXPECT_EQ(moved->itemBuild()->bx, 55);

    // Refused: the move goes back to the cells the record names, and its icons with it.
    moved->chargeIcon(1);
    moved->kitHolder();
    // The earlier move was accepted, so the refused one must return to 55,56 and not to the
    // original 50,51.
    moved->realWH = {60, 61};
    moved->initLoadBox();  // put down over the new cell
    server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword));
    run(ConstCmdScene::SceneCommand_build_move_out, moved);
    ASSERT_TRUE(settle(++n));
    closePopups();
    EXPECT_EQ(moved->realWH, (GameMapItem::Cell{55, 56}));
    EXPECT_EQ(moved->itemBuild()->bx, 55);
    // The expected pixel position is computed from the grid cell, so the check holds for whatever
    // projection the map uses. Both the kit holder and the resource icon must stand there, not
    // only the view's cell numbers.
    const auto back = map->gridWorld()->getStagePointByGrid(55, 56);
    for (const auto* holder :
         {static_cast<const platform::display::DisplayObject*>(&moved->kitHolder()),
          static_cast<const platform::display::DisplayObject*>(moved->resIconMc.get())}) {
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->x(), back.x);
        EXPECT_EQ(holder->y(), back.y);
    }
}

// The balances in the table run on from case to case, starting at 1000 gold and 50 cash: 100 gold
// leaves 900, 20 diamonds leave 30, the stored egg brings gold to 800 and the free one changes
// nothing. Reordering the cases means recalculating them. The indexes run on too, and the full
// hatchery uses none up: 1000002 is followed by 1000003.
TEST_F(SceneCommandLinkTest, AnEggGoesToTheHatcheryOrTheWarehouseAndIsPaidOnceOnTheReply) {
    shippedFixtures({"6502"});
    user().setCash(50);
    struct Case {
        const char* name;
        bool full;
        const char* costs;
        const char* paras;
        double gold;
        std::int32_t cash;
        std::vector<std::string> types;  // the scene notifications after the reply
    };
    const Case cases[] = {
        {"room, gold", false, R"({"g":100})", R"(["3001","1000001"])", 900, 50, {"SceneCommand_shop_click"}},
        {"room, diamonds",
         false,
         R"({"c":20})",
         R"(["3001","1000002"])",
         900,
         30,
         {"SceneCommand_shop_click"}},
        // A full hatchery: the index is null and the egg is stored on the reply.
        {"full", true, R"({"g":100})", R"(["3001",null])", 800, 30, {}},
        {"no price", false, R"({})", R"(["3001","1000003"])", 800, 30, {"SceneCommand_shop_click"}},
    };
    std::size_t n = server->calls().size();
    for (const auto& c : cases) {
        // A new recorder for each case keeps the notifications of one purchase out of the next.
        testsupport::NotificationRecorder notes{{"SceneCommand", "ShopPanelCommand"}};
        island->isEggFull = c.full;
        const auto egg = pet("3001", "", c.costs);
        const auto eggsBefore = island->dragonEggArr().size();
        run(ConstCmdScene::SceneCommand_buy_dragon, nullptr, Value::array({Value(1)}), egg);
        // With room the egg is in the hatchery list and the shop closed before the call.
        EXPECT_EQ(island->dragonEggArr().size(), eggsBefore + (c.full ? 0 : 1)) << c.name;
        EXPECT_EQ(notes.types(),
                  c.full ? std::vector<std::string>{} : std::vector<std::string>{"ShopPanelCommand_hide"})
            << c.name;
        // Clearing here separates the two phases: the shop closing was noted before the reply, and
        // what is compared with c.types can only have come afterwards.
        notes.seen.clear();
        ASSERT_TRUE(settle(++n)) << c.name;
        EXPECT_EQ(lastCall()["cmd"].toInt(), 6502) << c.name;
        EXPECT_EQ(paras(lastCall()), c.paras) << c.name;
        EXPECT_EQ(user().gold(), c.gold) << c.name;
        EXPECT_EQ(user().cash(), c.cash) << c.name;
        EXPECT_EQ(notes.types(), c.types) << c.name;
        // A stored egg is announced by a tip with the pet's name in red, so the test looks for the
        // markup around the name and leaves the rest of the wording open.
        if (c.full) {
            EXPECT_EQ(island->storeCount(DragMap::StoreEgg, *egg), 1) << c.name;
            EXPECT_NE(tip().find("<font color=\"#ff0000\" size=\"20\">火兽</font>"), std::string::npos)
                << tip();
        }
        closeTip();
    }

    // Refused: the egg leaves the hatchery list and nothing is paid.
    island->isEggFull = false;
    // Counted after the loop, as three of its four cases left an egg in the hatchery. The refused
    // egg must bring the list back to this size, with gold still at the 800 the loop ended on.
    const auto eggsBefore = island->dragonEggArr().size();
    server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword));
    run(ConstCmdScene::SceneCommand_buy_dragon, nullptr, Value::array({Value(1)}), pet("3001", ""));
    ASSERT_TRUE(settle(++n));
    closePopups();
    EXPECT_EQ(island->dragonEggArr().size(), eggsBefore);
    EXPECT_EQ(user().gold(), 800);
}

// With 1000 gold, a price of 300 passes and 5000 stops at the gold tip. States 2 and 3 are
// affordable but answered with a tip of their own, and state 1 is turned down silently.
TEST_F(SceneCommandLinkTest, AnObstacleIsRemovedOnlyWhenAffordableInStateZeroAndShownOnTheReply) {
    shippedFixtures({"6104"});
    struct Case {
        const char* name;
        std::int32_t state;
        const char* cost;
        bool call;
        const char* tip;
    };
    const Case cases[] = {
        {"removable", 0, R"({"g":300})", true, ""},
        {"too dear", 0, R"({"g":5000})", false, "金币不足"},
        {"experience waiting", 2, R"({"g":300})", false, "可收取经验啦"},
        {"being removed", 3, R"({"g":300})", false, "正在拆除中哦"},
        {"other state", 1, R"({"g":300})", false, ""},
    };
    std::size_t n = server->calls().size();
    std::int32_t cell = 20;
    for (const auto& c : cases) {
        testsupport::NotificationRecorder notes{{"SceneCommand", "BuildOpeMenuCommand"}};
        auto stone = placed("31", cell, cell);
        cell += 2;
        stone->itemBuild()->cost = c.cost;
        stone->state = c.state;
        run(ConstCmdScene::SceneCommand_remove_obstacle, stone);
        EXPECT_EQ(tip(), c.tip) << c.name;
        closeTip();
        // A case without a call must leave the total n untouched, so it skips the settle below,
        // which would wait for a call that never comes.
        if (!c.call) {
            EXPECT_EQ(server->calls().size(), n) << c.name;
            EXPECT_TRUE(notes.seen.empty()) << c.name;
            continue;
        }
        ASSERT_TRUE(settle(++n)) << c.name;
        EXPECT_EQ(lastCall()["cmd"].toInt(), 6104);
        EXPECT_EQ(paras(lastCall()), R"(["31"])");
        // The order matters: the scene hears of the removal first and the menu second.
        EXPECT_EQ(notes.types(),
                  (std::vector<std::string>{"SceneCommand_grab_stone", "BuildOpeMenuCommand_item_click"}));
        // Nothing is charged before the removal starts on the map.
        EXPECT_EQ(user().gold(), 1000);
    }

    // Refused: the obstacle stays as it was and the menu is not told.
    testsupport::NotificationRecorder notes{{"SceneCommand", "BuildOpeMenuCommand"}};
    auto stone = placed("32", 40, 40);
    stone->itemBuild()->cost = R"({"g":300})";
    stone->state = 0;
    server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword));
    run(ConstCmdScene::SceneCommand_remove_obstacle, stone);
    ASSERT_TRUE(settle(++n));
    closePopups();
    EXPECT_TRUE(notes.seen.empty());
    EXPECT_EQ(stone->state, 0);
}

TEST_F(SceneCommandLinkTest, EggsAndStoredPetsMoveIntoAHabitatOrGoBackWhenRefused) {
    shippedFixtures({"6205", "6406"});
    // The level cap is set and experience starts at 400 of 1000, so the 30 points added in each
    // pass stay well below the maximum and can be compared as a plain sum. The proxy is a
    // singleton, so it is reset at the end of the test.
    me::model::proxy::GameProxy::getInstance().initGlobalParas(Value::object({{"User_MaxLevel", "60"}}));
    user().level = 5;
    user().xp = 400;
    user().maxXp = 1000;
    auto habitat = placed("40", 30, 30);
    habitat->itemBuild()->collect = "12";
    auto living = pet("3002", "1000009");
    habitat->itemBuild()->petVoArr = std::make_shared<std::vector<std::shared_ptr<PetVo>>>();
    habitat->itemBuild()->petVoArr->push_back(living);
    std::size_t n = server->calls().size();

    struct Case {
        const char* name;
        bool refuse;
    };
    // Both passes share the habitat and the island, so each part clears what it left behind.
    // Experience goes from 400 to 430 in the accepted pass; in the refused one it rises to 460 and
    // must come back to 430.
    for (const Case c : {Case{"accepted", false}, Case{"refused", true}}) {
        // A hatched egg.
        island->ownedDragons = Value::object();
        auto egg = pet("3001", "");
        island->addEgg(egg);
        // The habitat's view may already hold it: the list sent is the one before the move.
        habitat->itemBuild()->petVoArr->push_back(egg);
        // What the map did on the tap: the habitat took it and its experience flew to the counter.
        egg->habitatId = "40";
        egg->xp = "30";
        const auto xpBefore = user().xp;
        me::model::proxy::UserProxy::getInstance().changeUserInfo("x", 30);
        if (c.refuse) server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword));
        run(ConstCmdScene::SceneCommand_move_dragon_to_habit_out, habitat, Value::array(), egg);
        // The pet counts as owned as soon as the command has run; only a refusal removes the entry
        // again.
        EXPECT_EQ(island->ownedDragons["3001"].toInt(), 1) << c.name;
        ASSERT_TRUE(settle(++n)) << c.name;
        closePopups();
        EXPECT_EQ(lastCall()["cmd"].toInt(), 6205);
        EXPECT_EQ(paras(lastCall()), "[\"" + egg->index + R"(","40","火兽","1000009","12"])") << c.name;
        // The egg must end up in exactly one list: among the pets when accepted, among the eggs
        // when refused. The comparison is by pointer, so the same object has to be moved and not a
        // copy.
        const auto& eggs = island->dragonEggArr();
        const bool isEgg = std::find(eggs.begin(), eggs.end(), egg) != eggs.end();
        const auto& pets = island->petArr();
        const bool isPet = std::find(pets.begin(), pets.end(), egg) != pets.end();
        EXPECT_EQ(isEgg, c.refuse) << c.name;
        EXPECT_EQ(isPet, !c.refuse) << c.name;
        EXPECT_EQ(island->ownedDragons.has("3001"), !c.refuse) << c.name;
        EXPECT_EQ(user().xp, xpBefore + (c.refuse ? 0 : 30)) << c.name;
        EXPECT_EQ(egg->habitatId, c.refuse ? "1" : "40") << c.name << ": placing it again is a new move";
        // Takes the egg pushed above out of the habitat's list, because the warehouse call below
        // is expected to name 1000009 as the only resident.
        habitat->itemBuild()->petVoArr->pop_back();

        // A grown pet from the warehouse; one of two stored stays there.
        auto stored = pet("3003", "1000100");
        stored->currStar = 1;
        stored->setPetLvl(20);
        stored->count = 2;
        island->storeAdultpetsObj().clear();
        // A copy goes into the warehouse, so the pet handed to the command is a separate object
        // and the stock has to be matched by its properties. Two are stored: one leaves when the
        // command runs, and a refusal brings the count back to 2.
        ASSERT_TRUE(island->putInStore(stored->copy()));
        if (c.refuse) server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword));
        run(ConstCmdScene::SceneCommand_move_dragon_fromStore_to_habit_out, habitat, Value::array(), stored);
        EXPECT_EQ(island->storeCount(DragMap::StoreAdultPet, *stored), 1) << c.name;
        ASSERT_TRUE(settle(++n)) << c.name;
        closePopups();
        EXPECT_EQ(lastCall()["cmd"].toInt(), 6406);
        EXPECT_EQ(paras(lastCall()),
                  "[\"" + stored->adultIndex() + R"(","1000100","40","火兽","1000009","12"])")
            << c.name;
        EXPECT_EQ(island->storeCount(DragMap::StoreAdultPet, *stored), c.refuse ? 2 : 1) << c.name;
        EXPECT_EQ(island->getDragonByIndex(1000100) != nullptr, !c.refuse) << c.name;
        EXPECT_EQ(island->ownedDragons.has("3003"), !c.refuse) << c.name;
        // Without this the pet placed in the accepted pass would still be found under 1000100, and
        // the refused pass could not show that it was never placed.
        island->removeDragon(*stored);
    }

    // A pet the warehouse does not hold is not placed and nothing is sent.
    island->storeAdultpetsObj().clear();
    run(ConstCmdScene::SceneCommand_move_dragon_fromStore_to_habit_out, habitat, Value::array(),
        pet("3004", "1000200"));
    EXPECT_EQ(server->calls().size(), n);
    EXPECT_EQ(island->getDragonByIndex(1000200), nullptr);
    me::model::proxy::GameProxy::getInstance().reset();
}

// The lists sent are the habitats' before the move, whether or not the views have moved the pet
// in their lists yet; a pet put back into its own habitat sends nothing.
TEST_F(SceneCommandLinkTest, APetMovedBetweenHabitatsSendsTheListsBeforeTheMove) {
    shippedFixtures({"6204"});
    auto from = placed("50", 30, 30);
    auto to = placed("51", 40, 40);
    from->itemBuild()->collect = "5";
    to->itemBuild()->collect = "7";
    const auto moved = pet("3001", "1000020");
    moved->habitatId = "50";
    struct Case {
        const char* name;
        bool viewsMovedIt;
    };
    std::size_t n = server->calls().size();
    for (const Case c : {Case{"lists as they were", false}, Case{"views already moved it", true}}) {
        using List = std::vector<std::shared_ptr<PetVo>>;
        // The lists are rebuilt for each pass. The source list never contains the moved pet, yet
        // the call must name it there, as 1000021_1000020. In the second pass it already stands in
        // the target list and must be left out, so that only 1000022 is sent.
        from->itemBuild()->petVoArr = std::make_shared<List>(List{pet("3002", "1000021")});
        to->itemBuild()->petVoArr = std::make_shared<List>(List{pet("3003", "1000022")});
        if (c.viewsMovedIt) to->itemBuild()->petVoArr->push_back(moved);
        auto body = std::make_shared<SceneBody>();
        // The order is source first, then target. The body is built by hand because run takes a
        // single building.
        body->buildings = {from, to};
        body->pets = {moved};
        me::controller::command::scene::SceneCommand().execute(platform::mvc::Notification(
            ConstCmdScene::NAME, body, ConstCmdScene::SceneCommand_move_dragon_between_habit_out));
        ASSERT_TRUE(settle(++n)) << c.name;
        EXPECT_EQ(lastCall()["cmd"].toInt(), 6204);
        EXPECT_EQ(paras(lastCall()), R"(["1000020","51","1000021_1000020","5","1000022","7"])") << c.name;
    }
    // The pet now names the target, 51, as its habitat, so the same request is no longer a move
    // and the call total must stay as it is.
    moved->habitatId = "51";
    auto body = std::make_shared<SceneBody>();
    body->buildings = {from, to};
    body->pets = {moved};
    me::controller::command::scene::SceneCommand().execute(platform::mvc::Notification(
        ConstCmdScene::NAME, body, ConstCmdScene::SceneCommand_move_dragon_between_habit_out));
    EXPECT_EQ(server->calls().size(), n);
}

TEST_F(SceneCommandLinkTest, TheNextIslandOpensWithItsFirstParcelOnTheReply) {
    shippedFixtures({"6503"});
    // The catalog offers a parcel for islands 1 and 2 only. The two entries differ just in
    // islandId, so choosing the wrong one would show in the parcel sent back with the
    // notification.
    auto& catalog = me::model::proxy::BuildProxy::getInstance();
    catalog.initMapShandow(
        Value::object({{"a", Value::object({{"id", "1"}, {"mapid", "1"}, {"islandId", "2"}})},
                       {"b", Value::object({{"id", "1"}, {"mapid", "1"}, {"islandId", "1"}})}}));
    for (int i = 0; i < 10; ++i)
        island->expansionsArr().push_back(std::make_shared<me::model::vo::map::Model_Mapshado>());
    island->islandNumber = 1;
    testsupport::NotificationRecorder notes{{"SceneCommand"}};
    std::size_t n = server->calls().size();

    run(ConstCmdScene::SceneCommand_autoOpenIsLand, nullptr, Value::array({Value(2)}));
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(lastCall()["cmd"].toInt(), 6503);
    EXPECT_EQ(paras(lastCall()), R"([1,2,1,"2","1"])");
    EXPECT_EQ(island->islandNumber, 2);
    ASSERT_EQ(notes.seen.size(), 1u);
    EXPECT_EQ(notes.seen[0].type, "SceneCommand_buy_island_back");
    // The notification carries a scene body of its own, with the opened parcel and, as its first
    // value, the new island number.
    const auto back = notes.seen[0].typed.as<SceneBody>();
    ASSERT_TRUE(back);
    ASSERT_EQ(back->parcels.size(), 1u);
    EXPECT_EQ(back->parcels[0]->islandId, 2);
    EXPECT_EQ(back->value(0).toInt(), 2);

    // Refused: the island count stays; past the fourth island, or without a parcel, nothing is sent.
    server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword));
    // Asks for island 2 again with a refusal queued; the call still goes out, and the count must
    // stay at 2.
    run(ConstCmdScene::SceneCommand_autoOpenIsLand, nullptr, Value::array({Value(2)}));
    ASSERT_TRUE(settle(++n));
    closePopups();
    EXPECT_EQ(island->islandNumber, 2);
    // Island 5 is past the limit and island 3 has no parcel in the catalog. NaN and -1e300 do not
    // fit an integer, and converting them unchecked is undefined in C++, so they have to be turned
    // away before any conversion.
    for (const double next : {5.0, 3.0, std::nan(""), -1e300})
        run(ConstCmdScene::SceneCommand_autoOpenIsLand, nullptr, Value::array({Value(next)}));
    EXPECT_EQ(server->calls().size(), n);
    // The catalog belongs to a singleton, so it is given an empty table before the next test.
    catalog.initMapShandow(Value::object());
}

}  // namespace
}  // namespace linktest
