// The island scene against the development server and the scene's mediator: a chain extended from
// a chained habitat and the buildings' chain effects after the reply, and the relayed redraws of a
// pet's look and of the number of pets shown.

#include <algorithm>
#include <string>
#include <vector>

#include "MenuLinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/scene/ConstCmdScene.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragonBuilding.h"
#include "me/view/scene/SceneBody.h"
#include "me/view/scene/map/MapGridCells.h"
#include "osvan/core/components/SkelvanePlugin.h"

namespace linktest {
namespace {

using me::controller::command::scene::ConstCmdScene;
using me::model::vo::map::GameMapItem;
using me::view::scene::SceneBody;

// A pet building that counts the redraws asked of it.
class Counted : public me::model::vo::map::DragonBuilding {
  public:
    using DragonBuilding::DragonBuilding;
    // A null pet is recorded as an empty string, so such a redraw still adds an entry and a
    // comparison with the expected list would fail on it.
    void lvUpDragon(const Pet& pet) override { redrawn.push_back(pet ? pet->index : ""); }
    void onDisplayPetViewChanged() override { ++shownAgain; }
    std::vector<std::string> redrawn;
    int shownAgain = 0;
};

// The tests work on process-wide singletons (the game and build proxies, the scene base), so
// whatever a test sets there outlives it unless it is put back.
class IslandSceneLinkTest : public MenuLinkHarness {
  protected:
    // The selection is a raw pointer to a habitat that the test body owned, and that habitat may
    // be gone by now. It and the chain callback are cleared before the base class tears down, so
    // nothing there can reach them.
    void TearDown() override {
        me::model::proxy::GameProxy::getInstance().reset();
        SceneBase::getInstance()->liansuoSelect = nullptr;
        me::model::proxy::BuildProxy::getInstance().onChainsChanged = {};
        MenuLinkHarness::TearDown();
    }
    // Places a building and gives it the element and footprint that chaining looks at. The grid is
    // computed from the same anchor and the same size 2 that are stored on the building, so a
    // change to one needs the other changed too.
    std::shared_ptr<GameMapItem> habitat(const char* index, const char* element, GameMapItem::Cell anchor) {
        auto h = place(index, "201", "2", 0);
        h->itemBuild()->elemType = element;
        h->realWH = anchor;
        h->pointArea = 2;
        h->pointArr = me::view::scene::map::MapGridCells::getAreaGrid(anchor, 2);
        return h;
    }
    // Tells the effect by its type among the direct children of the build layer. A plugin nested
    // deeper would not be found, and a plugin there for another purpose would count as well.
    static bool showsChainEffect(const GameMapItem& b) {
        const auto& kids = b.buildLayer->children();
        return std::any_of(kids.begin(), kids.end(), [](const auto& c) {
            return std::dynamic_pointer_cast<osvan::core::components::SkelvanePlugin>(c) != nullptr;
        });
    }
    // Sends a scene command whose lists stay empty for whatever argument is left null, which is
    // how a command that concerns no particular building is sent.
    static void scene(const char* type, std::shared_ptr<GameMapItem> b = nullptr,
                      std::shared_ptr<me::model::vo::PetVo> pet = nullptr) {
        auto body = std::make_shared<SceneBody>();
        if (b) body->buildings.push_back(std::move(b));
        if (pet) body->pets.push_back(std::move(pet));
        me::ApplicationFacade::getInstance().sendNotification(ConstCmdScene::NAME, body, type);
    }
};

TEST_F(IslandSceneLinkTest, ExtendingAChainSendsTheOwnGroupAndTheReplyLightsTheWholeChain) {
    // The bonus is keyed by chain length: 5 for two buildings, 15 for three. Growing the chain
    // from two to three is therefore visible in the number itself.
    me::model::proxy::GameProxy::getInstance().initGlobalParas(
        Value::object({{"BuildingMatch_LinkBonus", R"({"2":"5","3":"15"})"}}));
    // The allowed element sets contain both the present pair m, w and the longer m, w, f, so fire
    // is the element that can extend the existing chain.
    user().buildChainConst = platform::data::Json::parse(R"([["m","w"],["m","w","f"]])");
    user().buildChain = platform::data::Json::parse(R"([["10001","10002"]])");
    // The anchors stand at 8, 10 and 12 in one row, two apart like the footprint size. Water is in
    // the middle, with metal on one side and fire on the other.
    auto water = habitat("10001", "w", {10, 10});
    auto metal = habitat("10002", "m", {8, 10});
    auto fire = habitat("10003", "f", {12, 10});
    auto body = std::make_shared<SceneBody>();
    body->buildings.push_back(water);
    body->values = Value::array({26});
    me::ApplicationFacade::getInstance().sendNotification("BuildOpeMenuCommand", body,
                                                          "BuildOpeMenuCommand_card_click");
    ASSERT_EQ(fire->state, 14) << "the fire habitat is the one candidate";
    EXPECT_EQ(platform::data::Json::stringify(SceneBase::getInstance()->arrLiansuoMy),
              R"(["10001","10002"])");

    // As the client's start-up wires it.
    me::model::proxy::BuildProxy::getInstance().onChainsChanged = [] {
        SceneBase::getInstance()->liansuoBuildInitData();
    };
    fixture("6122", R"({"err": 0, "result": [["10001", "10002", "10003"]]})");
    // Counted before the confirm, so n + 1 stands for its request and n + 2 for the later
    // unchaining one.
    const std::size_t n = server->calls().size();
    SceneBase::getInstance()->liansuoSelect = fire.get();
    map->liansuoConfirm(water.get());
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6122);
    // The request names the tapped building, the selected one, and then the group of each. Water
    // brings its chain of two; the last list is empty, and the player's chains hold none with
    // 10003.
    EXPECT_EQ(platform::data::Json::stringify(server->calls().back()["paras"]),
              R"(["10001","10003",["10001","10002"],[]])");
    // Metal was neither tapped nor selected, yet it must get the 15 too, because the bonus follows
    // the whole chain from the reply.
    for (const auto& b : {water, metal, fire}) {
        EXPECT_EQ(b->liansuoBonus, 15) << b->itemBuild()->index;
        EXPECT_TRUE(showsChainEffect(*b)) << b->itemBuild()->index;
    }

    // Unchained: the effects go and the bonuses with them.
    fixture("6123", R"({"err": 0, "result": []})");
    scene(ConstCmdScene::SceneCommand_build_jiesuo_send);
    ASSERT_TRUE(settle(n + 2));
    for (const auto& b : {water, metal, fire}) {
        EXPECT_EQ(b->liansuoBonus, 0) << b->itemBuild()->index;
        EXPECT_FALSE(showsChainEffect(*b)) << b->itemBuild()->index;
    }
    SceneBase::getInstance()->endLiansuoCallback();
    map->operatingState = me::view::scene::map::OperatingStateConst::Normal;
}

TEST_F(IslandSceneLinkTest, TheScenePassesAPetsNewLookAndTheShownNumberToTheBuildings) {
    // Two buildings of different kinds are needed to tell a redraw aimed at one building from one
    // that goes to both.
    auto home = place<Counted>("10001", "201", "2", 0);
    auto park = place<Counted>("10002", "307", "3", 0);
    auto pet = std::make_shared<me::model::vo::PetVo>();
    pet->index = "1000001";
    scene(ConstCmdScene::SceneCommand_check_dragon_display, home, pet);
    EXPECT_EQ(home->redrawn, std::vector<std::string>{"1000001"});
    EXPECT_TRUE(park->redrawn.empty());
    // No building is named this time, so the change of the shown number has to reach both.
    scene(ConstCmdScene::SceneCommand_habitPetViewNumChanged);
    EXPECT_EQ(home->shownAgain, 1);
    EXPECT_EQ(park->shownAgain, 1);
}

}  // namespace
}  // namespace linktest
