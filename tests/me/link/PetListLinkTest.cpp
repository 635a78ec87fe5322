// The list of all pets on the island: highest level first and equal levels by index, the first
// pet shown in the attribute view after every fill, the skill view, and the feed that opens the
// pet scene on the pet's habitat (none when its building is not a habitat).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuLinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdPetList.h"
#include "me/controller/command/map/CmdPetList.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/map/DragonBuilding.h"
#include "me/view/panel/map/UIPetList.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/components/Clip.h"
#include "support/NotificationRecorder.h"

namespace linktest {
namespace {

using C = me::controller::command::constant::ConstCmdPetList;
using me::model::vo::PetVo;
using me::view::panel::map::UIPetList;
using Pet = std::shared_ptr<PetVo>;

// Gives each test an open island with two buildings and no pets; tests add pets through `pet()`.
// The list command is registered for the length of one test only.
class PetListLinkTest : public MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        me::ApplicationFacade::getInstance().registerCommand<me::controller::command::map::CmdPetList>(
            C::PetListCommand);
        // The two buildings differ in type on purpose. A pet whose home is "10001" lives in a
        // habitat, while one with "10006" points at a building that is none, which the feeding
        // test needs.
        habitat = place<me::model::vo::map::DragonBuilding>("10001", "301", "2", 0);
        altar = place("10006", "313", "3", 0);
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        // Sent before the command is removed, because afterwards nothing would handle the hide and
        // the panel would stay open into the next test.
        f.sendNotification(C::PetListCommand, Value(), C::PetListCommand_hide);
        f.removeCommand(C::PetListCommand);
        MenuLinkHarness::TearDown();
    }
    // Builds a pet from the species table and puts it on the island. The returned pointer is the
    // very object the island holds, so a test can change a level later and the list sees it at its
    // next fill.
    Pet pet(const std::string& species, const std::string& index, std::int32_t level,
            const std::string& home = "10001") {
        auto p = me::model::proxy::BuildProxy::getInstance().getDragonById(species);
        p->index = index;
        p->setPetLvl(level);
        p->habitatId = home;
        island->petArr().push_back(p);
        return p;
    }
    static UIPetList& panel() { return *UIPetList::getInstance(); }
    static std::vector<std::string> indexes(const std::vector<Pet>& pets) {
        std::vector<std::string> out;
        for (const auto& p : pets)
            out.push_back(p->index);
        return out;
    }
    // Gives -1 when the button has no "state" clip, which matches neither frame 0 nor frame 1 and
    // so fails the comparison instead of crashing.
    static int frameOf(const std::shared_ptr<osvan::core::components::ButtonBox>& b) {
        auto state = std::dynamic_pointer_cast<osvan::core::components::Clip>(b->getChildByName("state"));
        return state ? state->frame() : -1;
    }
    static void open() {
        me::ApplicationFacade::getInstance().sendNotification(C::PetListCommand, Value(),
                                                              C::PetListCommand_show);
    }
    std::shared_ptr<me::model::vo::map::GameMapItem> habitat, altar;
};

TEST_F(PetListLinkTest, PetsAreListedByLevelThenIndex) {
    struct Case {
        std::vector<std::pair<std::string, std::int32_t>> pets;  // index, level
        std::vector<std::string> order;
    };
    // The second case tells numbers from text: as strings "10" and "100" would come before "9", as
    // numbers the order is 9, 10, 100. Index 8 leads only because its level is 9 against 7.
    const Case cases[] = {
        {{{"1", 5}, {"2", 20}, {"3", 12}}, {"2", "3", "1"}},
        // Equal levels by index as numbers.
        {{{"10", 7}, {"9", 7}, {"100", 7}, {"8", 9}}, {"8", "9", "10", "100"}},
    };
    for (const auto& c : cases) {
        std::vector<Pet> pets;
        for (const auto& [index, level] : c.pets) {
            // One species serves for all entries, so index and level alone decide the order. This
            // relies on `getDragonById` giving a separate object for each call.
            auto p = me::model::proxy::BuildProxy::getInstance().getDragonById("3000");
            p->index = index;
            p->setPetLvl(level);
            pets.push_back(p);
        }
        // Calls the static sorting directly, with no panel open and nothing on the island.
        EXPECT_EQ(indexes(UIPetList::listedPets(pets)), c.order);
    }
}

TEST_F(PetListLinkTest, TheListShowsTheFirstPetAndSwitchesViews) {
    // Added in the order 12, 30, 20, so neither the order of insertion nor its reverse would pass
    // as sorted.
    pet("3000", "1000001", 12);
    auto top = pet("3001", "1000002", 30);
    auto mid = pet("3002", "1000003", 20);
    open();
    ASSERT_TRUE(panel().isShown());
    EXPECT_EQ(indexes(panel().pets()), (std::vector<std::string>{"1000002", "1000003", "1000001"}));
    EXPECT_EQ(panel().selected(), 0);
    EXPECT_EQ(panel().txtName->text(), top->name);
    EXPECT_EQ(panel().txtLv->labels().value_or(""), "30");
    // Hit points and coin rate are compared with what the pet itself computes, so a change in the
    // balance tables does not break the test.
    EXPECT_EQ(panel().txtHp->text(), std::to_string(top->getHP()));
    EXPECT_EQ(panel().txtRate->text(), std::to_string(top->getCurCoin()));
    EXPECT_FALSE(panel().star->visible());
    // The skill view, then a new selection back in the attribute view.
    panel().showView(UIPetList::VIEW_SKILL);
    EXPECT_TRUE(panel().skillBox->visible());
    EXPECT_FALSE(panel().attributeBox->visible());
    // Frame 0 marks the button of the view that is showing, frame 1 the other one.
    EXPECT_EQ(frameOf(panel().attributeClip), 1);
    EXPECT_EQ(frameOf(panel().skillClip), 0);
    EXPECT_EQ(panel().skills(), top->getCurSkillArr());
    // Selecting another pet also leaves the skill view; the view does not carry over from one pet
    // to the next.
    panel().petList->setSelectedIndex(1);
    EXPECT_EQ(panel().selected(), 1);
    EXPECT_EQ(panel().view(), UIPetList::VIEW_ATTRIBUTE);
    EXPECT_TRUE(panel().attributeBox->visible());
    EXPECT_EQ(panel().txtName->text(), mid->name);
    // A feed elsewhere refills the shown list: new levels, the first pet, the attribute view.
    panel().showView(UIPetList::VIEW_SKILL);
    // Changing the level does not reorder the open list by itself; the callback notification does.
    // 40 now beats 30, so the pet moves from second place to first and becomes the selected one.
    mid->setPetLvl(40);
    me::ApplicationFacade::getInstance().sendNotification(C::PetListCommand, Value(),
                                                          C::PetListCommand_callback);
    EXPECT_EQ(indexes(panel().pets()), (std::vector<std::string>{"1000003", "1000002", "1000001"}));
    EXPECT_EQ(panel().selected(), 0);
    EXPECT_EQ(panel().view(), UIPetList::VIEW_ATTRIBUTE);
    EXPECT_EQ(panel().txtLv->labels().value_or(""), "40");
}

TEST_F(PetListLinkTest, FeedingOpensThePetSceneOnTheHabitatOnly) {
    // Records the scene's notifications, so the test can look at what the feed sends on to the pet
    // scene.
    testsupport::NotificationRecorder scene({"CmdPetScene"});
    auto home = pet("3001", "1000002", 30);
    auto away = pet("3002", "1000003", 20, "10006");
    struct Case {
        Pet pet;
        bool withHabitat;
    };
    // The two pets differ in what stands at their home: the habitat for the first, the altar for
    // the second. The scene opens for both, but the building list stays empty for the altar.
    for (const Case& c : {Case{home, true}, Case{away, false}}) {
        // Cleared on each round, so that `seen[0]` belongs to the current pet and the count of one
        // holds.
        scene.seen.clear();
        // The feed names the pet by its index on the island, not by its species.
        me::ApplicationFacade::getInstance().sendNotification(C::PetListCommand, Value::array({c.pet->index}),
                                                              C::PetListCommand_feed);
        ASSERT_EQ(scene.types(), std::vector<std::string>{"CmdPetScene_show"}) << c.pet->index;
        const auto body = scene.seen[0].typed.as<me::view::scene::SceneBody>();
        ASSERT_TRUE(body);
        ASSERT_EQ(body->pets.size(), 1u);
        // Pointers are compared: the scene gets the island's own pet rather than a copy, and below
        // the same holds for the habitat.
        EXPECT_EQ(body->pets[0], c.pet);
        EXPECT_EQ(body->buildings.size(), c.withHabitat ? 1u : 0u) << c.pet->index;
        if (c.withHabitat) {
            EXPECT_EQ(body->buildings[0], habitat);
        }
    }
    // No pet given (an empty list): nothing.
    scene.seen.clear();
    // An empty array stands for a feed without a selected pet; the command must return before it
    // reads the first argument.
    me::ApplicationFacade::getInstance().sendNotification(C::PetListCommand, Value::array(),
                                                          C::PetListCommand_feed);
    EXPECT_TRUE(scene.seen.empty());
}

// With no first pet to select, the fill has to blank the fields itself. The name becomes empty,
// while the level is drawn with digits and shows "0".
TEST_F(PetListLinkTest, AnEmptyIslandClearsBothViews) {
    open();
    ASSERT_TRUE(panel().isShown());
    EXPECT_TRUE(panel().pets().empty());
    EXPECT_EQ(panel().txtName->text(), "");
    EXPECT_EQ(panel().txtLv->labels().value_or(""), "0");
    EXPECT_TRUE(panel().skills().empty());
    EXPECT_EQ(panel().imgBox->numChildren(), 0);
}

}  // namespace
}  // namespace linktest
