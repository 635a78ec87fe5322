// The island economy against the development server: the level-up panel and its call (with
// enough and with too little of each currency, and a refusal taken back), planting a crop from
// the crop choice and its countdown to ripe, one-click planting and one-click collecting over an
// island of several farms and habitats, with a failure injected in the middle of a run.

#include <string>
#include <vector>

#include "MenuLinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/build/CmdBuildLvup.h"
#include "me/controller/command/farm/CmdFarmyijianzhongzhi.h"
#include "me/controller/command/farm/FarmPlantCommand.h"
#include "me/controller/command/scene/ConstCmdScene.h"
#include "me/controller/command/scene/SceneCommand.h"
#include "me/controller/command/userface/CmdBuildOpeFace.h"
#include "me/model/island/CatalogFixture.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/FarmBuilding.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/mediator/scene/SceneMediator.h"
#include "me/view/panel/alert/useAlert/UIAutoCollectFarmFoodAlert.h"
#include "me/view/panel/alert/useAlert/UIAutoCollectHabitGoldAlert.h"
#include "me/view/panel/build/UIBuildLvupMap.h"
#include "me/view/panel/farm/UIFarmyijianzhong.h"
#include "me/view/panel/mall/UIFarmPlantMap.h"
#include "me/view/panel/mall/UIFramCardMap.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "me/view/scene/map/MapBase.h"
#include "osvan/UiHarness.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/events/MouseEvent.h"

namespace linktest {
namespace {

using me::model::vo::map::GameMapItem;
using me::model::vo::map::ItemBuild;
using me::view::panel::alert::useAlert::UIAutoCollectFarmFoodAlert;
using me::view::panel::alert::useAlert::UIAutoCollectHabitGoldAlert;
using me::view::panel::build::UIBuildLvupMap;
using me::view::panel::farm::UIFarmyijianzhong;
using me::view::panel::mall::UIFarmPlantMap;
using me::view::scene::SceneBase;
using me::view::scene::SceneBody;
using me::view::scene::map::MapBase;
namespace C = me::controller::command;

// Runs the island's economy through the same notifications and taps the game uses, and checks the
// purse, the buildings and the calls the server recorded. Levelling up and planting one farm
// change the model at once and are undone if the server refuses; one-click planting waits for the
// reply; the collecting runs call habitat by habitat or farm by farm and go on past a failure. A
// building must stand in both the island model and the map view. Faults are queued before the call
// they should hit, and waits count calls in total.
constexpr int kQuiet = me::rpc::ErrCode::err_interact_requestcount;

class EconomyLinkTest : public MenuLinkHarness {
  protected:
    // The base harness comes first because the commands are registered on the facade and the purse
    // is written to the user it prepares. Level 12 and the amounts are a common starting point;
    // tests that look at an edge of price or level overwrite them.
    void SetUp() override {
        MenuLinkHarness::SetUp();
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<C::build::CmdBuildLvup>("BuildLvupCommand");
        f.registerCommand<C::farm::FarmPlantCommand>("FarmPlantCommand");
        f.registerCommand<C::farm::CmdFarmyijianzhongzhi>("CmdFarmyijianzhongzhi");
        // The server clock is known before the first reply (crops and countdowns run on it).
        user().setTs(1'766'800'000);
        user().level = 12;
        user().setGold(56000);
        user().setCash(120);
        user().setFood(100);
    }
    // Undoes the setup in reverse: commands off the facade, alerts closed, then the plain sample
    // tables loaded again, since several tests load changed ones that other tests would otherwise
    // read.
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        for (const char* n : {"BuildLvupCommand", "FarmPlantCommand", "CmdFarmyijianzhongzhi"})
            f.removeCommand(n);
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
        islandtest::loadSample();
        MenuLinkHarness::TearDown();
    }

    // A building of the catalog placed on the map (its own view kind) and in the map model.
    std::shared_ptr<GameMapItem> placed(const std::string& id, const std::string& index, std::int32_t x = 10,
                                        std::int32_t y = 10) {
        // The record is written to straight away, and several farms of one id stand side by side
        // with their own index. The helper therefore relies on each lookup giving a separate
        // object.
        auto r = me::model::proxy::BuildProxy::getInstance().getItemBuildById(id);
        EXPECT_TRUE(r) << id;
        r->index = index;
        r->bx = x;
        r->by = y;
        // Gives the building an empty list of its own; the gold run later pushes a pet into it
        // without touching another habitat.
        r->petVoArr = std::make_shared<std::vector<std::shared_ptr<me::model::vo::PetVo>>>();
        // The model gets the building before the map is asked for its view, so commands that
        // search the island and those that work on the view find the same record.
        island->addBuild(r);
        auto v = map->mapBuilding(r);
        if (!v) {
            // A kind the map draws no view for.
            v = GameMapItem::create(r, map.get());
            map->addBuilding(v);
        }
        return v;
    }
    // Planting time 0 lies far before the server clock of 1,766,800,000, so a crop that needs 30
    // seconds has long been ripe. runBuild() then derives the state from these fields, and the
    // farm comes out as 6 without any waiting.
    std::shared_ptr<GameMapItem> ripeFarm(const std::string& index, std::int32_t x) {
        auto farm = placed("1007", index, x, 40);
        farm->itemBuild()->plantId = "1";
        farm->itemBuild()->plantts = 0;
        farm->runBuild();
        return farm;
    }
    // The gold due is set by hand as text, and state 0 is one the gold run collects from. The
    // amount may lie above the habitat's capacity, which the run has to cap.
    std::shared_ptr<GameMapItem> habitat(const std::string& index, std::int32_t x, const std::string& gold) {
        auto h = placed("1010", index, x, 60);
        h->itemBuild()->collect = gold;
        h->state = 0;
        return h;
    }

    static void send(const char* name, const char* type, std::shared_ptr<SceneBody> body) {
        me::ApplicationFacade::getInstance().sendNotification(name, std::move(body), type);
    }
    // Builds a new body for each request, with the target as its first building. Callers add the
    // next level's record or the crop id to it, so a body reused for another request would carry
    // those along.
    static std::shared_ptr<SceneBody> bodyOf(const std::shared_ptr<GameMapItem>& b) {
        auto body = std::make_shared<SceneBody>();
        body->buildings.push_back(b);
        return body;
    }
    // Taps the middle of the component at its place on the stage, so the press takes the same way
    // as a user's and a disabled button can refuse it. A null component ends this helper, though
    // not the calling test.
    static void tapChild(const std::shared_ptr<osvan::core::components::Component>& c) {
        ASSERT_TRUE(c);
        const auto p = c->localToGlobal({c->width() / 2, c->height() / 2});
        uitest::ui().harness.tap(p.x, p.y);
    }
    // Reads the latest call, so at least one must have been made; tests use it after settle() has
    // seen the call arrive.
    std::string paras() { return platform::data::Json::stringify(server->calls().back()["paras"]); }
    // Runs the transport until the condition holds, letting queued calls go.
    template <class Pred>
    bool runUntil(Pred done) {
        return pumpQueued(done);
    }
};

// ---- level-up

TEST_F(EconomyLinkTest, LevelUpWithEnoughAndTooLittleOfEachCurrency) {
    shippedFixtures({"6110"});
    // The two edges of each price, exact and one short. The short cases hold plenty of the other
    // currency, 500 diamonds or 99999 gold, so a check that looked at the wrong purse would let
    // them through.
    struct Case {
        const char* name;
        const char* id;  // the building; its next level costs 5000 gold (farm) or 15 diamonds (hatchery)
        double gold;
        std::int32_t cash;
        bool affordable;
        int clipFrame;
        const char* price;
        const char* next;
    };
    const Case cases[] = {
        {"gold, exactly enough", "1007", 5000, 0, true, 2, "5000", "1008"},
        {"gold, one short", "1007", 4999, 500, false, 2, "5000", "1008"},
        {"diamonds, exactly enough", "1001", 0, 15, true, 0, "15", "1002"},
        {"diamonds, one short", "1001", 99999, 14, false, 0, "15", "1002"},
    };
    std::size_t n = server->calls().size();
    auto& panel = *UIBuildLvupMap::getInstance();
    // Gives every case a building with its own index, 10010, 10011 and so on, so a lookup by index
    // cannot find the one levelled in the case before.
    int serial = 0;
    for (const auto& c : cases) {
        user().setGold(c.gold);
        user().setCash(c.cash);
        const std::string index = std::to_string(10010 + serial++);
        auto b = placed(c.id, index);
        send("BuildLvupCommand", "BuildLvupCommand_show", bodyOf(b));
        ASSERT_TRUE(panel.isShown()) << c.name;
        EXPECT_EQ(panel.nametxt->text(),
                  me::model::proxy::BuildProxy::getInstance().getItemBuildById(c.next)->name);
        EXPECT_TRUE(panel.levelLimitImg1->visible()) << c.name << ": level 12 meets the next level";
        EXPECT_EQ(panel.goldRequrestImg2->visible(), c.affordable) << c.name;
        EXPECT_EQ(panel.upBtn->disabled(), !c.affordable) << c.name;
        EXPECT_EQ(panel.moneyMC->index(), c.clipFrame) << c.name;
        EXPECT_EQ(panel.money->text(), c.price) << c.name;
        // The button is tapped in every case, also when disabled. The short cases depend on this:
        // they prove that the press itself is ignored, not just that the button looks grey.
        tapChild(panel.upBtn);
        if (c.affordable) {
            ASSERT_TRUE(settle(++n)) << c.name;
            EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6110);
            EXPECT_EQ(paras(), R"([")" + index + R"("])");
            // Levelling swaps the id in the placed record while its index stays, and the island
            // must return the new id under the old index. If view and model parted here, later
            // requests would name a building at the wrong level.
            EXPECT_EQ(b->itemBuild()->id, c.next) << c.name;
            EXPECT_EQ(b->itemBuild()->index, index) << c.name << ": the same placed building";
            EXPECT_EQ(island->getItemBuildByIdex(index)->id, c.next) << c.name;
            // One currency is charged and the other left alone, so the sum of both must fall by
            // the price: 5000 + 0 - 5000 or 0 + 15 - 15, both 0.
            EXPECT_EQ(user().gold() + user().cash(), c.gold + c.cash - std::atof(c.price)) << c.name;
            EXPECT_FALSE(panel.isShown()) << c.name;
        } else {
            advance(1000);
            EXPECT_EQ(server->calls().size(), n) << c.name << ": a disabled button sends nothing";
            EXPECT_EQ(b->itemBuild()->id, c.id) << c.name;
            // A request past the panel is refused all the same: the purse is checked again.
            auto body = bodyOf(b);
            // The command takes the level to reach from the body's records, which the panel would
            // normally supply. Sending it by hand goes round the disabled button and reaches the
            // command's own check of the purse.
            body->records.push_back(me::model::proxy::BuildProxy::getInstance().getItemBuildById(c.next));
            send("BuildLvupCommand", "BuildLvupCommand_lv_up", body);
            advance(1000);
            EXPECT_EQ(server->calls().size(), n) << c.name;
            EXPECT_EQ(user().gold(), c.gold) << c.name;
            EXPECT_EQ(user().cash(), c.cash) << c.name;
            send("BuildLvupCommand", "BuildLvupCommand_close", nullptr);
            EXPECT_FALSE(panel.isShown()) << c.name;
        }
        map->clearBuildings();
        closePopups();
    }
}

// Level, picture, price and home score move when the request is sent and must all return when the
// server refuses. The second half then shows that a doubled request is charged once.
TEST_F(EconomyLinkTest, RefusedLevelUpGivesBackLevelPriceAndHomeScore) {
    // Works on a clone, so the scores set here do not leak into the shared sample tables.
    Value tables = islandtest::sampleTables().clone();
    tables["builditems"]["1020"].set("scores", "10");
    tables["builditems"]["1021"].set("scores", "40");
    islandtest::loadSample(tables);
    user().level = 30;
    user().setGold(2'000'000);
    user().CurrentHomeGrade = 100;
    auto altar = placed("1020", "10020");
    // The picture is noted before the level-up, since a rollback that restored the id alone would
    // leave the altar drawn at its new level.
    const std::string picture = altar->itemBuildPicUrl();
    auto next = me::model::proxy::BuildProxy::getInstance().getItemBuildById("1021");
    auto body = bodyOf(altar);
    body->records.push_back(next);
    std::size_t n = server->calls().size();
    // The fault has to be queued before the request goes out. The state is then read without
    // waiting, which is the moment when the level-up is already shown but not yet answered.
    server->pushFault(errFault(kQuiet));
    send("BuildLvupCommand", "BuildLvupCommand_lv_up", body);
    EXPECT_EQ(altar->itemBuild()->id, "1021") << "levelled at once";
    EXPECT_EQ(user().gold(), 500'000);
    // The kept score (100, as a login may send it) moves by the new level's score less the old's.
    EXPECT_EQ(user().CurrentHomeGrade, 100 + 40 - 10) << "the level-up's step";
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(altar->itemBuild()->id, "1020");
    EXPECT_EQ(altar->itemBuildPicUrl(), picture);
    EXPECT_EQ(island->getItemBuildByIdex("10020")->id, "1020");
    EXPECT_EQ(user().gold(), 2'000'000);
    EXPECT_EQ(user().CurrentHomeGrade, 100) << "the step taken back";

    // The first request turns the altar into 1021 and takes 1,500,000 from 2,000,000. The second
    // finds the building already at the requested level and must stop there, so 500,000 are left
    // and one call is counted.
    send("BuildLvupCommand", "BuildLvupCommand_lv_up", body);
    send("BuildLvupCommand", "BuildLvupCommand_lv_up", body);
    EXPECT_EQ(user().gold(), 500'000) << "a second request for the levelled building takes nothing";
    ASSERT_TRUE(settle(++n));
    advance(1000);
    EXPECT_EQ(server->calls().size(), n);
}

// Fills the panel for one kind after another in the same singleton, so a line that is not hidden
// again shows up in the next case. The unknown kind stands last on purpose: the hatchery before it
// has just shown a line.
TEST_F(EconomyLinkTest, LevelUpPanelLinesByKind) {
    Value tables = islandtest::sampleTables().clone();
    // A kind the panel has no lines for, levelled after a hatchery has shown its line.
    tables["builditems"].set("9000", Value::object({{"id", "9000"},
                                                    {"name", "旧像"},
                                                    {"subcategoryId", "399"},
                                                    {"categoryId", "3"},
                                                    {"upgrades_to", "9001"},
                                                    {"groupType", "BUILDING"},
                                                    {"width", "2"}}));
    // The level needed is 99 against the user's 12, the one case here in which the level mark has
    // to stay hidden.
    tables["builditems"].set("9001", Value::object({{"id", "9001"},
                                                    {"name", "新像"},
                                                    {"subcategoryId", "399"},
                                                    {"categoryId", "3"},
                                                    {"upgrades_to", "-1"},
                                                    {"minLevel", "99"},
                                                    {"cost", R"({"g":"1"})"},
                                                    {"groupType", "BUILDING"},
                                                    {"width", "2"}}));
    // Effects and scores are read from the next level's row, so 1002 supplies the hatchery's 2 and
    // 1008 the farm's new crop. The score on 1017 makes the home box appear for 1016 and for no
    // other case.
    tables["builditems"]["1002"].set("upgradeEffect", "2");
    tables["builditems"]["1017"].set("scores", "8");
    tables["builditems"]["1008"].set("upgradeEffect", "长生果");
    islandtest::loadSample(tables);
    struct Case {
        const char* id;
        const char* line1;
        const char* line2;  // none: hidden
        bool home, level;
        // A null count means that the label is hidden, an empty text that it is shown with nothing
        // in it. The comparison turns a hidden label into the word none, so the two cannot be
        // confused.
        const char* count;  // none: hidden
    };
    // Level 12: five farms and ten habitats.
    const Case cases[] = {
        {"1016", "神兽数量上限：4", "金币储存上限：1.5万", true, true, "1/10"},
        {"1010", "神兽数量上限：4", "金币储存上限：5000", false, true, "1/10"},
        {"1007", "解锁作物：长生果", nullptr, false, true, "1/5"},
        {"1001", "孵化场容量：2", nullptr, false, true, nullptr},
        {"9000", nullptr, nullptr, false, false, ""},
    };
    auto& panel = *UIBuildLvupMap::getInstance();
    for (const auto& c : cases) {
        // Each case starts with an empty island, and the user proxy is pointed at it as well.
        // Otherwise the two habitats, 1016 and 1010, would add up and the second would read 2/10.
        island = std::make_shared<me::model::vo::map::DragMap>();
        me::model::proxy::UserProxy::getInstance().map = island;
        auto b = placed(c.id, "10030");
        panel.fillPanel(b);
        EXPECT_EQ(panel.num->visible() ? panel.num->text() : "none", c.count ? c.count : "none") << c.id;
        const auto line = [](const auto& box, const auto& caption, const auto& value) -> std::string {
            return box->visible() ? caption->text() + value->text() : "";
        };
        EXPECT_EQ(line(panel.resBox1, panel.resCaption1, panel.resValue1), c.line1 ? c.line1 : "") << c.id;
        EXPECT_EQ(line(panel.resBox2, panel.resCaption2, panel.resValue2), c.line2 ? c.line2 : "") << c.id;
        EXPECT_EQ(panel.homeBox->visible(), c.home) << c.id;
        EXPECT_EQ(panel.levelLimitImg1->visible(), c.level) << c.id;
        // One child means that the picture of the previous kind was taken out before the new one
        // went in.
        EXPECT_EQ(panel.thumb->numChildren(), 1) << c.id;
        map->clearBuildings();
    }
}

// ---- planting

TEST_F(EconomyLinkTest, CropChoiceOffersThreeCropsPerFarmLevelByFood) {
    // Each farm level adds three crops to those of the level below: 3, 6 and 9. The list is
    // compared in order, so the sorting is checked along with the choice.
    struct Case {
        const char* farm;
        std::vector<std::string> crops;
    };
    const Case cases[] = {
        {"1007", {"1", "2", "3"}},
        {"1008", {"1", "2", "3", "4", "5", "6"}},
        {"1009", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    };
    for (const auto& c : cases) {
        auto farm = placed(c.farm, "10040");
        UIFarmPlantMap::getInstance()->fillPanel(farm);
        std::vector<std::string> ids;
        for (const auto& crop : UIFarmPlantMap::getInstance()->farmArr())
            ids.push_back(crop->id);
        EXPECT_EQ(ids, c.crops) << c.farm;
        map->clearBuildings();
    }
    // Yield, not price, orders the crops.
    Value tables = islandtest::sampleTables().clone();
    // At 9000 gold the first crop is now dearer than before, yet it must keep its place, because
    // the order goes by what a crop yields.
    tables["farmplant"]["1"].set("gold", "9000");
    islandtest::loadSample(tables);
    EXPECT_EQ(UIFarmPlantMap::cropsOfLevel(1)[0]->id, "1");
}

// Follows one crop from the card to ripeness and watches the exact second. The purse holds 50,
// just the price, so the planting must accept an equal amount and leave 0.
TEST_F(EconomyLinkTest, PlantedCropGrowsToRipeOnTheManualClock) {
    shippedFixtures({"6107"});
    auto farm = placed("1007", "10050");
    user().setGold(50);
    // Opened as the farm's quick-plant icon opens it.
    send("SceneCommand", C::scene::ConstCmdScene::SceneCommand_farm_quickPlant, bodyOf(farm));
    auto& panel = *UIFarmPlantMap::getInstance();
    ASSERT_TRUE(panel.isShown());
    // The list builds its cells when a frame is drawn; without this frame there might be no card
    // yet to fetch and tap.
    uitest::frame();
    auto card =
        std::dynamic_pointer_cast<me::view::panel::mall::UIFramCardMap>(panel.listFarmPlant->getCell(0));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->txTitle->text(), "百菌菇");
    EXPECT_EQ(card->txTime->text(), "30秒");
    std::size_t n = server->calls().size();
    tapChild(card);
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6107);
    EXPECT_EQ(paras(), R"(["10050","1"])");
    EXPECT_EQ(user().gold(), 0) << "exactly the price";
    EXPECT_FALSE(panel.isShown());
    EXPECT_EQ(farm->state, 4);
    EXPECT_EQ(farm->getRemainingTime(), 30);
    // Twenty-nine steps of one second leave the crop growing with 1 second to go; the next step
    // makes it ripe. Stopping at 29 catches a countdown that ends a second early.
    for (int s = 0; s < 29; ++s)
        advance(1000);
    EXPECT_EQ(farm->state, 4);
    EXPECT_EQ(farm->getRemainingTime(), 1);
    advance(1000);
    EXPECT_EQ(farm->state, 6) << "ripe after its 30 seconds";

    // A second request for the planted farm takes nothing.
    auto again = bodyOf(farm);
    again->values = Value::array({"1"});
    // The purse is filled again so that the request cannot fail for lack of gold. What stops it is
    // the crop already standing on the farm.
    user().setGold(500);
    send("FarmPlantCommand", "FarmPlantCommand_plant", again);
    advance(1000);
    EXPECT_EQ(server->calls().size(), n);
    EXPECT_EQ(user().gold(), 500);
}

// The second crop costs 250. With 249 the request ends on the client and the choice stays open;
// with 1000 the farm is planted at once, 750 are left, and the server's refusal brings back both
// the empty farm and the 250.
TEST_F(EconomyLinkTest, PlantingIsRefusedForShortGoldAndTakenBackWhenTheServerRefuses) {
    auto farm = placed("1007", "10060");
    auto body = bodyOf(farm);
    body->values = Value::array({"2"});
    std::size_t n = server->calls().size();

    user().setGold(249);
    send("FarmPlantCommand", "FarmPlantCommand_show", bodyOf(farm));
    send("FarmPlantCommand", "FarmPlantCommand_plant", body);
    advance(1000);
    EXPECT_EQ(server->calls().size(), n) << "one gold short: no call";
    EXPECT_EQ(farm->state, 0);
    EXPECT_TRUE(UIFarmPlantMap::getInstance()->isShown()) << "the choice stays open";
    closePopups();

    user().setGold(1000);
    server->pushFault(errFault(kQuiet));
    send("FarmPlantCommand", "FarmPlantCommand_plant", body);
    EXPECT_EQ(farm->state, 4) << App::log().outputAll();
    EXPECT_EQ(user().gold(), 750);
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(farm->state, 0) << "refused: the crop is gone";
    EXPECT_EQ(user().gold(), 1000) << "and its price given back";
    // NaN marks a farm without a planting time. Zero would not do, since it counts as a real time
    // long past and would make the farm ripe.
    EXPECT_TRUE(std::isnan(farm->itemBuild()->plantts));
}

TEST_F(EconomyLinkTest, CardsWithoutACropPlantNothing) {
    Value tables = islandtest::sampleTables().clone();
    Value crops = Value::object();
    // Four crops are kept, so the level 3 farm, which otherwise offers nine, has a list with room
    // for cells that hold no crop.
    for (const char* id : {"1", "2", "3", "4"})
        crops.set(id, tables["farmplant"][id]);
    tables.set("farmplant", crops);
    islandtest::loadSample(tables);
    auto farm = placed("1009", "10070");
    auto& panel = *UIFarmPlantMap::getInstance();
    send("FarmPlantCommand", "FarmPlantCommand_show", bodyOf(farm));
    uitest::frame();
    EXPECT_EQ(panel.farmArr().size(), 4u);
    // A cell past the crops shows an empty card that takes no taps.
    auto card = osvan::core::components::Component::create<me::view::panel::mall::UIFramCardMap>();
    // The card is filled with a crop first and then with null. A card that had never held one
    // would pass even if the old title, price and picture were not cleared.
    card->fillPanel(panel.farmArr()[0]);
    card->fillPanel(nullptr);
    EXPECT_FALSE(card->crop());
    EXPECT_EQ(card->txPrice->text(), "0");
    EXPECT_EQ(card->txTitle->text(), "");
    EXPECT_EQ(card->IVesselMC->numChildren(), 0);
    EXPECT_FALSE(card->mouseEnabled());
    platform::events::MouseEvent click(platform::events::MouseEvent::CLICK);
    // The handler is called directly with place 4, one past the last crop at place 3, because an
    // empty card would not let a tap through. The second event names a real crop but is a roll
    // over, which must not plant either.
    panel.listFarmPlant->mouseHandler->executeWith(osvan::core::handlers::HandlerArgs{&click, 4});
    platform::events::MouseEvent over(platform::events::MouseEvent::ROLL_OVER);
    panel.listFarmPlant->mouseHandler->executeWith(osvan::core::handlers::HandlerArgs{&over, 0});
    advance(1000);
    EXPECT_EQ(farm->state, 0);
    EXPECT_EQ(user().gold(), 56000);
}

// ---- one-click planting

class OneClickPlanting : public EconomyLinkTest {
  protected:
    // Three farms stand idle and one is growing, and the level 3 farm sets which crops the panel
    // offers. The panel is opened last, after the farms and the purse are ready, since it counts
    // both when it fills.
    void SetUp() override {
        EconomyLinkTest::SetUp();
        best = placed("1009", "20001", 10, 10);
        small1 = placed("1007", "20002", 20, 10);
        small2 = placed("1007", "20003", 30, 10);
        growing = placed("1007", "20004", 40, 10);
        // Plants on the farm directly, without command or price, so this farm is busy and must be
        // left out of every count and request.
        growing->farmCrop(me::model::proxy::BuildProxy::getInstance().getFarmPlantById("3"));
        user().setGold(1000);
        me::ApplicationFacade::getInstance().sendNotification("CmdFarmyijianzhongzhi", Value(),
                                                              "CmdFarmyijianzhongzhi_show");
    }
    static UIFarmyijianzhong& panel() { return *UIFarmyijianzhong::getInstance(); }
    // Finds the row by crop id, so the tests do not depend on the order of the rows. A crop that
    // is not listed gives -1.
    int rowOf(const char* crop) {
        for (std::size_t i = 0; i < panel().rows().size(); ++i)
            if (panel().rows()[i]->id == crop) return static_cast<int>(i);
        return -1;
    }
    std::shared_ptr<GameMapItem> best, small1, small2, growing;
};

TEST_F(OneClickPlanting, SelectionCountsTheIdleFarmsThatTakeTheCrop) {
    ASSERT_TRUE(panel().isShown());
    EXPECT_EQ(panel().rows().size(), 9u) << "the crops of the level 3 farm";
    struct Case {
        const char* crop;
        const char* farms;
        const char* total;
        std::uint32_t colour;
    };
    // Farms must be idle and of a level that takes the crop. Crop 1 fits three, 3 x 50 = 150,
    // which 1000 gold cover; crop 4 fits just the level 3 farm, and its 5000 are too much. The
    // fourth farm is growing and counts in neither.
    const Case cases[] = {
        {"4", "1", "5000", UIFarmyijianzhong::kShort},
        {"1", "3", "150", UIFarmyijianzhong::kCovered},
        {"9", "1", "5000000", UIFarmyijianzhong::kShort},
    };
    for (const auto& c : cases) {
        panel().listBuild->setSelectedIndex(rowOf(c.crop));
        EXPECT_EQ(panel().framNum->text(), c.farms) << c.crop;
        EXPECT_EQ(panel().needGold->text(), c.total) << c.crop;
        EXPECT_EQ(panel().needGold->color(), c.colour) << c.crop;
    }
}

TEST_F(OneClickPlanting, PlantButtonWarnsBeforeAnyCall) {
    struct Case {
        const char* name;
        const char* crop;  // none: no selection
        double gold;
        const char* warning;
    };
    const Case cases[] = {
        {"no crop", nullptr, 1000, "还没有选择要种植的食物！"},
        {"gold short", "1", 149, "金币不足！"},
    };
    const std::size_t n = server->calls().size();
    for (const auto& c : cases) {
        closePopups();
        user().setGold(c.gold);
        // Filling the panel anew drops the selection, which gives the first case its state without
        // a crop, and reads the purse set for this case.
        panel().fillPanel();
        if (c.crop) panel().listBuild->setSelectedIndex(rowOf(c.crop));
        tapChild(panel().zhongzhiBtn);
        ASSERT_TRUE(warning().isShown()) << c.name;
        EXPECT_EQ(warning().text(), c.warning) << c.name;
    }
    closePopups();
    // With the idle farms planted as well, a crop is selected but no farm is left for it. This is
    // a third refusal, apart from a missing selection and missing gold, and it too sends nothing.
    for (const auto& f : {best, small1, small2})
        f->farmCrop(me::model::proxy::BuildProxy::getInstance().getFarmPlantById("1"));
    panel().fillPanel();
    panel().listBuild->setSelectedIndex(rowOf("1"));
    EXPECT_EQ(panel().framNum->text(), "0");
    tapChild(panel().zhongzhiBtn);
    EXPECT_EQ(warning().text(), "没有可种植的农场！");
    advance(1000);
    EXPECT_EQ(server->calls().size(), n);
}

// Unlike planting one farm, nothing shows before the reply. The button is locked from the press
// until then, since a second press would otherwise send the same farms again; 150 gold pay for
// exactly one round of three.
TEST_F(OneClickPlanting, AcceptedPlantingGrowsEveryFarmOnceAndRefills) {
    shippedFixtures({"6117"});
    user().setGold(150);
    panel().listBuild->setSelectedIndex(rowOf("1"));
    std::size_t n = server->calls().size();
    tapChild(panel().zhongzhiBtn);
    EXPECT_TRUE(panel().zhongzhiBtn->disabled()) << "until the reply";
    tapChild(panel().zhongzhiBtn);
    EXPECT_EQ(best->state, 0) << "nothing shows before the server accepted";
    ASSERT_TRUE(settle(++n));
    advance(1000);
    EXPECT_EQ(server->calls().size(), n) << "the second press sent nothing";
    EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6117);
    EXPECT_EQ(paras(), R"([["20001","20002","20003"],"1"])");
    for (const auto& f : {best, small1, small2})
        EXPECT_EQ(f->state, 4);
    EXPECT_EQ(user().gold(), 0) << "one price per farm, once";
    ASSERT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), "已在3个农场种植了百菌菇!");
    EXPECT_FALSE(panel().selectedCrop()) << "refilled";
    EXPECT_EQ(panel().framNum->text(), "0");
    EXPECT_FALSE(panel().zhongzhiBtn->disabled());
}

// Two ways to fail must end alike: an error from the server, and an answer without an error whose
// result is not a success. A check of the error code alone would plant the farms in the second
// case.
TEST_F(OneClickPlanting, RefusedOrUnsuccessfulPlantingChangesNothing) {
    struct Case {
        const char* name;
        bool refuse;
    };
    const Case cases[] = {{"refused", true}, {"not succeeded", false}};
    fixture("6117", R"({"err": 0, "result": "fail"})");
    std::size_t n = server->calls().size();
    for (const auto& c : cases) {
        panel().fillPanel();
        panel().listBuild->setSelectedIndex(rowOf("1"));
        // The queued fault replaces the answer for the first case; without one the second case
        // gets the fixture's reply.
        if (c.refuse) server->pushFault(errFault(kQuiet));
        tapChild(panel().zhongzhiBtn);
        ASSERT_TRUE(settle(++n)) << c.name;
        for (const auto& f : {best, small1, small2})
            EXPECT_EQ(f->state, 0) << c.name;
        EXPECT_EQ(user().gold(), 1000) << c.name;
        EXPECT_FALSE(panel().zhongzhiBtn->disabled()) << c.name << ": the button comes back";
        EXPECT_EQ(panel().framNum->text(), "3") << c.name << ": the panel as it was";
        closePopups();
    }
}

// ---- one-click collecting

TEST_F(EconomyLinkTest, GoldRunGoesOnPastAFailedCollect) {
    fixture("6106", R"({"err": 0, "result": {"planGold": 120}})");
    auto h1 = habitat("30001", 10, "300");
    auto h2 = habitat("30002", 20, "900");
    auto h3 = habitat("30003", 30, "40");
    auto busy = habitat("30004", 40, "10");
    // The fourth habitat is under construction. It is still counted in the progress text, 1/4, but
    // gets no call, so three calls are expected.
    busy->state = 3;
    h1->itemBuild()->petVoArr->push_back(std::make_shared<me::model::vo::PetVo>());
    (*h1->itemBuild()->petVoArr)[0]->index = "1000001";
    std::size_t n = server->calls().size();
    // Faults are used up one per call in the order queued. The empty one lets the first habitat
    // through, so the refusal falls on the second and a third is left to show that the run goes
    // on.
    server->pushFault(devserver::Fault{});
    server->pushFault(errFault(kQuiet));
    me::ApplicationFacade::getInstance().sendNotification(
        "SceneCommand", Value(), C::scene::ConstCmdScene::SceneCommand_autoCollectAllHabitGold);
    auto& alert = *UIAutoCollectHabitGoldAlert::getInstance();
    EXPECT_TRUE(alert.isShown());
    EXPECT_EQ(alert.progValTxt->text(), "1/4");
    ASSERT_TRUE(runUntil([&] { return !alert.running(); }));
    const auto calls = server->calls();
    ASSERT_EQ(calls.size(), n + 3)
        << "one call per collectable habitat; the one under construction is skipped";
    EXPECT_EQ(platform::data::Json::stringify(calls[n]["paras"]), R"([1,"30001","1000001","300"])");
    EXPECT_EQ(platform::data::Json::stringify(calls[n + 1]["paras"]), R"([1,"30002","","500"])")
        << "capped at the capacity";
    EXPECT_EQ(platform::data::Json::stringify(calls[n + 2]["paras"]), R"([1,"30003","","40"])");
    // The gold counted is what the replies grant, 120 for each of the two that succeeded, not the
    // 300 and 40 that were asked for.
    EXPECT_EQ(alert.failed(), 1);
    EXPECT_EQ(alert.gold(), 240);
    EXPECT_EQ(user().gold(), 56000 + 240) << "the counters match the server's totals";
    EXPECT_EQ(h2->state, 0);
    EXPECT_FALSE(alert.isShown()) << "the run ends";
    ASSERT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), "收集金币操作完成，本次一共收取了240金币！（1个建筑收取失败）");
}

// A habitat full at its cap earns no more, but its state is 1 and the run takes it; one whose
// construction is over with its experience not yet taken (state 2, the experience icon) is skipped
// without a call, as is any state but 0 and 1.
TEST_F(EconomyLinkTest, GoldRunTakesAHabitatFullAtItsCapAndSkipsOneWithItsExperienceDue) {
    fixture("6106", R"({"err": 0, "result": {"planGold": 500}})");
    // Sets up the habitat without placed(), because gold, times and index must be on the record
    // before the map creates its view. The flag gives the second habitat a construction end that
    // lies before the clock.
    const auto full = [&](const std::string& index, std::int32_t x, bool constructionOver) {
        auto r = me::model::proxy::BuildProxy::getInstance().getItemBuildById("1010");
        r->index = index;
        r->bx = x;
        r->by = 60;
        r->petVoArr = std::make_shared<std::vector<std::shared_ptr<me::model::vo::PetVo>>>();
        r->basicGold = 100000;  // far past the cap of 500
        r->basicTime = 1'766'700'000;
        if (constructionOver) r->ts = 1'766'000'000;
        island->addBuild(r);
        return map->mapBuilding(r);
    };
    auto capped = full("30001", 10, false);
    auto due = full("30002", 20, true);
    ASSERT_TRUE(capped && due);
    // The clock has to move before the states are read: the views work out full or finished
    // construction as time passes, not when they are created.
    advance(3000);
    EXPECT_EQ(capped->state, 1) << "full at its cap: the collect icon shows";
    EXPECT_EQ(capped->itemBuild()->collect, "500");
    EXPECT_EQ(due->state, 2) << "its construction's experience first";
    const std::size_t n = server->calls().size();
    me::ApplicationFacade::getInstance().sendNotification(
        "SceneCommand", Value(), C::scene::ConstCmdScene::SceneCommand_autoCollectAllHabitGold);
    auto& alert = *UIAutoCollectHabitGoldAlert::getInstance();
    ASSERT_TRUE(runUntil([&] { return !alert.running(); }));
    // One call for two habitats: the one at state 2 is passed over, keeps its state, and does not
    // count as a failure in the closing text.
    ASSERT_EQ(server->calls().size(), n + 1);
    EXPECT_EQ(platform::data::Json::stringify(server->calls().back()["paras"]), R"([1,"30001","","500"])");
    EXPECT_EQ(capped->state, 0);
    EXPECT_EQ(due->state, 2);
    EXPECT_EQ(warning().text(), "收集金币操作完成，本次一共收取了500金币！");
}

// The totals come from the replies: with one of three farms failing, 2 x 7 food and 2 x 2 fruit.
// The closing text leaves out the fruit when there is none and the failures when all went well,
// which the second case checks.
TEST_F(EconomyLinkTest, FoodRunCreditsWhatTheRepliesSay) {
    struct Case {
        const char* name;
        const char* reply;
        bool failSecond;
        double food;
        const char* summary;
    };
    const Case cases[] = {
        {"food and fruit, a failure in the middle", R"({"foodNum": 7, "count": 2})", true, 14,
         "收集食物操作完成，本次一共收取了14食物！4个仙灵果（1个建筑收取失败）"},
        {"no food in the replies", R"({"foodNum": 0, "count": 0})", false, 0,
         "收集食物操作完成，本次一共收取了0食物！"},
    };
    auto& alert = *UIAutoCollectFarmFoodAlert::getInstance();
    for (const auto& c : cases) {
        closePopups();
        fixture("6106", std::string(R"({"err": 0, "result": )") + c.reply + "}");
        auto f1 = ripeFarm("40001", 10), f2 = ripeFarm("40002", 20), f3 = ripeFarm("40003", 30);
        // A fourth farm stands idle. It must not enter the progress, which reads 1/3, nor cause a
        // call.
        placed("1007", "40004", 40, 40);
        ASSERT_EQ(f1->state, 6);
        user().setFood(100);
        const std::size_t n = server->calls().size();
        if (c.failSecond) {
            server->pushFault(devserver::Fault{});
            server->pushFault(errFault(kQuiet));
        }
        me::ApplicationFacade::getInstance().sendNotification(
            "SceneCommand", Value(), C::scene::ConstCmdScene::SceneCommand_autoCollectAllFarmFood);
        EXPECT_EQ(alert.progValTxt->text(), "1/3") << c.name << ": only the ripe farms";
        ASSERT_TRUE(runUntil([&] { return !alert.running(); })) << c.name;
        EXPECT_EQ(server->calls().size(), n + 3) << c.name;
        // The food is reset to 100 before each case, so the sum shows this run alone: 114 in the
        // first case and 100 in the second.
        EXPECT_EQ(user().food(), 100 + c.food) << c.name;
        EXPECT_EQ(f3->state, 0) << c.name << ": the farm after the failure is still harvested";
        ASSERT_TRUE(warning().isShown()) << c.name;
        EXPECT_EQ(warning().text(), c.summary) << c.name;
        map->clearBuildings();
    }
    // The farms of the last case were cleared from the map at the end of the loop, so this run
    // finds nothing ripe. It must answer with a warning at once rather than open an alert that has
    // nothing to count.
    closePopups();
    me::ApplicationFacade::getInstance().sendNotification(
        "SceneCommand", Value(), C::scene::ConstCmdScene::SceneCommand_autoCollectAllFarmFood);
    EXPECT_FALSE(alert.isShown()) << "no ripe farm: no alert";
    EXPECT_EQ(warning().text(), "没有可收获的农场！");
}

}  // namespace
}  // namespace linktest
