// Continuous, quick, silver and gold breeding through the breeding panel's taps against the
// development server: a series through its results until the target comes, its failure, stop and
// end of money; the price taken as it was asked and only after the server accepted; the quick
// breed's question, with the eggs and the breeder record taken when the reply arrives.

#include <memory>
#include <string>
#include <vector>

#include "me/controller/command/map/CmdQuickBreed.h"
#include "me/controller/command/map/DragonBreedCommand.h"
#include "me/link/MenuLinkHarness.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/MateBuilding.h"
#include "me/view/panel/map/UIBreedGet.h"
#include "me/view/panel/map/UIBreedshiLeveup.h"
#include "me/view/panel/map/UIMultPetBreedListAlert.h"
#include "me/view/panel/map/UIPeiyuXiangdaoAlert.h"
#include "me/view/panel/map/UIPeiyuXuanzeAlert.h"
#include "me/view/panel/map/UIPetBreedListAlert.h"
#include "me/view/panel/map/UIPetBreedMap.h"
#include "me/view/panel/map/UIQuickBreed.h"
#include "me/view/panel/map/UIQuickBreedList.h"
#include "me/view/scene/SceneBody.h"

namespace linktest {
namespace {

using me::model::vo::PetVo;
using me::model::vo::map::MateBuilding;
using me::view::panel::map::UIBreedGet;
using me::view::panel::map::UIMultPetBreedListAlert;
using me::view::panel::map::UIPetBreedListAlert;
using me::view::panel::map::UIPetBreedMap;
using me::view::panel::map::UIQuickBreed;
using me::view::panel::map::UIQuickBreedList;
using me::view::scene::SceneBody;
using State = UIPetBreedMap::MultState;

// Counts what reaches a command that the client has not built yet.
struct Recorder : platform::mvc::Command {
    static inline std::vector<std::string> types;
    void execute(const platform::mvc::Notification& note) override { types.push_back(note.getType()); }
};

class PaidBreedingLinkTest : public MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<me::controller::command::map::DragonBreedCommand>("DragonBreedCommand");
        f.registerCommand<me::controller::command::map::CmdQuickBreed>("QuickBreedCommand");
        params(R"({"Newer_FreeSpeedupBreedTimes": "3", "FastBreed_Num": "[10,20,30]",
                   "SilverBreed": "{\"breedCount\":5,\"costType\":\"n\",\"costCount\":0}",
                   "GoldBreed": "{\"breedCount\":10,\"costType\":\"y\",\"costCount\":30}"})");
        ground = place<MateBuilding>("10004", "304", "3", 0, R"({"peiyuchitype":"*","BreedCategory":"3"})");
        earth = pet("1000001", "3000", "e", "3600");
        fire = pet("1000003", "3001", "f", "7200");
        Value pets = islandtest::sampleTables()["dragonitems"];
        for (const char* id : {"3000", "3001", "3011"}) {
            pets[id].set("joinBreed", Value("1"));
            pets[id].set("canBirth", Value("1"));
        }
        me::model::proxy::BuildProxy::getInstance().initDragons(pets);
        user().level = 30;
        user().setCash(10);
        user().nurturingDivisionLevel = 2;
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        f.sendNotification("QuickBreedCommand", std::make_shared<SceneBody>(), "QuickBreedCommand_hide");
        f.sendNotification("DragonBreedCommand", std::make_shared<SceneBody>(), "DragonBreedCommand_hide");
        f.removeCommand("DragonBreedCommand");
        f.removeCommand("QuickBreedCommand");
        UIBreedGet::getInstance()->hide();
        UIQuickBreedList::getInstance()->hide();
        me::view::panel::map::UIBreedshiLeveup::getInstance()->hide();
        UIMultPetBreedListAlert::getInstance()->hide();
        UIPetBreedListAlert::getInstance()->hide();
        me::view::panel::map::UIPeiyuXiangdaoAlert::getInstance()->hide();
        me::view::panel::map::UIPeiyuXuanzeAlert::getInstance()->hide();
        me::model::proxy::GameProxy::getInstance().reset();
        MenuLinkHarness::TearDown();
    }

    static void params(const char* json) {
        me::model::proxy::GameProxy::getInstance().initGlobalParas(platform::data::Json::parse(json));
    }
    std::shared_ptr<PetVo> pet(const std::string& index, const std::string& id, const std::string& elements,
                               const std::string& hatching) {
        auto p = std::make_shared<PetVo>();
        p->index = index;
        p->id = id;
        p->name = "兽" + index.substr(index.size() - 1);
        p->attributes = elements;
        p->category = "1";
        p->level = 8;
        p->feedCount = PetVo::TIMES_FEED * 7;
        p->habitatId = "10001";
        p->hatching_time = hatching;
        island->petArr().push_back(p);
        return p;
    }
    std::int32_t eggs(const std::string& id) {
        const auto e = island->getStorePetEggMapItemById(id);
        return e ? e->count : 0;
    }

    // The last call other than the panel's ranking requests, which the money lines' refresh sends.
    Value lastBreedCall() const {
        const auto& calls = server->calls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if ((*it)["cmd"].toInt() != 6208) return *it;
        return Value();
    }
    static UIPetBreedMap& panel() { return *UIPetBreedMap::getInstance(); }
    static UIBreedGet& result() { return *UIBreedGet::getInstance(); }

    // The panel for the building with earth in slot 1 and fire in slot 2.
    void openWithPair(const std::shared_ptr<me::model::vo::map::GameMapItem>& building) {
        const std::size_t before = server->calls().size();
        auto body = std::make_shared<SceneBody>();
        body->buildings.push_back(building);
        me::ApplicationFacade::getInstance().sendNotification("DragonBreedCommand", body,
                                                              "DragonBreedCommand_show");
        ASSERT_TRUE(panel().isShown());
        // The ranking request of the show goes through first.
        ASSERT_TRUE(pumpQueued([&] {
            return server->calls().size() >= before + 1 && queue().connection().callsInFlight() == 0 &&
                   queue().queueLength() == 0;
        }));
        for (const auto& [slot, p] : {std::pair{"hitMC1", earth}, std::pair{"hitMC2", fire}}) {
            panel().press(slot);
            const auto& rows = UIPetBreedListAlert::getInstance()->pets();
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (rows[i] == p) UIPetBreedListAlert::getInstance()->pick(static_cast<int>(i));
        }
        ASSERT_TRUE(panel().canMake());
    }
    // Continuous breeding prepared with the species of that id as the target.
    void target(const std::string& id) {
        panel().press("MultBreedBtn");
        auto& picker = *UIMultPetBreedListAlert::getInstance();
        ASSERT_TRUE(picker.isShown());
        for (std::size_t i = 0; i < picker.pets().size(); ++i)
            if (picker.pets()[i]->id == id) picker.pick(static_cast<int>(i));
        ASSERT_EQ(panel().multState(), State::TargetChosen);
    }
    // One breeding of the series answered: its animation, then its result popup.
    void answered(std::size_t& n) {
        ASSERT_TRUE(settle(++n));
        advance(static_cast<std::int64_t>(UIPetBreedMap::kMultBreedShowMs));
        ASSERT_TRUE(result().isShown());
    }
    void expectStopped() {
        EXPECT_EQ(panel().multState(), State::Stopped);
        EXPECT_FALSE(panel().closeBtn->disabled());
        EXPECT_FALSE(panel().stopBtn->visible());
        EXPECT_TRUE(panel().multBreedOkBtn->visible());
        EXPECT_TRUE(panel().multBreedOkBtn->mouseEnabled());
        // The plus between the parents is back where the breeding mark stood.
        EXPECT_FALSE(panel().multBreedMark->visible());
        EXPECT_TRUE(panel().plusMark->visible());
    }

    std::shared_ptr<MateBuilding> ground;
    std::shared_ptr<PetVo> earth, fire;
};

// The seven-day goal of bred pets (kind 17) open, with rows reached at 1, 2 and 3 breedings.
struct BredPetsGoal {
    BredPetsGoal() {
        auto& a = me::model::proxy::ActivityProxy::getInstance();
        a.initSevenDayInfo(Value::array({Value::object(
            {{"id", "17"},
             {"rewards", R"([{"id":"1","cost":"1"},{"id":"2","cost":"2"},{"id":"3","cost":"3"}])"}})}));
        a.seveDayIsOpen = true;
        a.openArrNow = {17};
    }
    ~BredPetsGoal() {
        auto& a = me::model::proxy::ActivityProxy::getInstance();
        a.seveDayIsOpen = false;
        a.openArrNow.clear();
        a.canGetid.fill(0);
        a.initSevenDayInfo(islandtest::sampleTables()["sevendays"]);
    }
};

TEST_F(PaidBreedingLinkTest, SeriesRunsUntilTheTargetAndTakesThePriceAsAsked) {
    const BredPetsGoal goal;
    user().continuousBreedCount = 0;
    stones(1);
    openWithPair(ground);
    target("3001");
    EXPECT_EQ(panel().targetPetLabel->text(),
              me::model::proxy::BuildProxy::getInstance().getDragonById("3001")->name);
    EXPECT_FALSE(panel().okBtn->visible());

    fixture("6225", R"({"err": 0, "result": {"3000": 1, "addexp": 10, "nurturingDivisionLevel": 2,
                                             "nurturingDivisionExp": 40, "fortunateValue": 3}})");
    std::size_t n = server->calls().size();
    panel().press("multBreedOkBtn");
    // Fire hatches in two hours: two units, one stone and one diamond.
    EXPECT_EQ(panel().lastSplit(), (me::view::panel::map::BreedCost::Split{0, 1, 1}));
    EXPECT_EQ(panel().tipLabel->text(), "消耗1个培育石，1钻石。");
    EXPECT_EQ(panel().multState(), State::Running);
    EXPECT_TRUE(panel().closeBtn->disabled());
    EXPECT_TRUE(panel().stopBtn->visible());
    EXPECT_EQ(user().cash(), 10);  // nothing before the server accepted
    stones(4);                     // what the warehouse holds by the reply changes nothing asked
    answered(n);
    EXPECT_EQ(lastBreedCall()["cmd"].toInt(), 6225);
    EXPECT_EQ(platform::data::Json::stringify(lastBreedCall()["paras"]),
              R"(["1000001","1000003",1,"10004",")" + panel().petListString() + R"("])");
    EXPECT_EQ(user().cash(), 9);
    EXPECT_EQ(stonesLeft(), 3);
    EXPECT_EQ(eggs("3000"), 1);
    EXPECT_EQ(user().fortunateValue, 3);
    EXPECT_EQ(me::model::proxy::ActivityProxy::getInstance().canGet(17), 1) << "the goal recounted";
    EXPECT_NE(result().wingText->text().find("，已放入仓库。"), std::string::npos);
    // The mark and the plus share their place: never both at once.
    EXPECT_NE(panel().multBreedMark->visible(), panel().plusMark->visible());

    // The result closes by itself and the next breeding goes out, paid anew.
    fixture("6225", R"({"err": 0, "result": {"3001": 1, "addexp": 10}})");
    advance(static_cast<std::int64_t>(UIBreedGet::_delay));
    EXPECT_EQ(panel().lastSplit(), (me::view::panel::map::BreedCost::Split{0, 2, 0}));
    answered(n);
    EXPECT_EQ(eggs("3001"), 1);
    EXPECT_NE(result().wingText->text().find("连续培育已停止，已培育出您想要的"), std::string::npos);
    // The target waits for the player, then the series stops.
    advance(static_cast<std::int64_t>(UIBreedGet::_delay) * 2);
    ASSERT_TRUE(result().isShown());
    EXPECT_EQ(panel().multState(), State::Running);
    result().dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK));
    expectStopped();
    EXPECT_EQ(server->calls().size(), n);
    EXPECT_EQ(user().cash(), 9);
    EXPECT_EQ(stonesLeft(), 1);
    EXPECT_EQ(user().continuousBreedCount, 2);
    EXPECT_EQ(me::model::proxy::ActivityProxy::getInstance().canGet(17), 2);
}

TEST_F(PaidBreedingLinkTest, FailureStopAndEmptyPurseEachEndInTheStoppedState) {
    openWithPair(ground);
    target("3001");
    std::size_t n = server->calls().size();

    // A failed call: stopped at once with a message, nothing taken.
    server->pushFault(errFault(me::rpc::ErrCode::err_interact_requestcount));
    panel().press("multBreedOkBtn");
    ASSERT_TRUE(settle(++n));
    closePopups();
    expectStopped();
    EXPECT_TRUE(panel().tipLabel->visible());
    EXPECT_FALSE(panel().tipLabel->text().empty());
    EXPECT_EQ(user().cash(), 10);

    // A breeding that produces nothing: the failure text, and the series goes on; a stop asked
    // during the next breeding lets it finish and show first.
    fixture("6225", R"({"err": 0, "result": {"addexp": 5}})");
    panel().press("multBreedOkBtn");
    answered(n);
    EXPECT_EQ(result().wingText->text(), "此次培育失败，您未培育出任何神兽，请再接再厉~~");
    EXPECT_EQ(user().cash(), 8);
    advance(static_cast<std::int64_t>(UIBreedGet::_delay));
    EXPECT_EQ(panel().multState(), State::Running);
    panel().press("stopBtn");
    EXPECT_TRUE(panel().stopBtn->disabled());
    EXPECT_EQ(panel().tipLabel->text(), "此次培育结束后，停止连续培育");
    answered(n);
    EXPECT_EQ(panel().multState(), State::Running);
    advance(static_cast<std::int64_t>(UIBreedGet::_delay));
    expectStopped();
    EXPECT_EQ(server->calls().size(), n);
    EXPECT_EQ(user().cash(), 6);

    // Money for one more breeding only: it is bred, then the prompt, and the series stops.
    user().setCash(2);
    panel().press("multBreedOkBtn");
    answered(n);
    advance(static_cast<std::int64_t>(UIBreedGet::_delay));
    expectStopped();
    EXPECT_EQ(query().text(), "钻石数量不足，是否进入商城充值以继续培育？");
    EXPECT_EQ(user().cash(), 0);
    closePopups();

    // A start that cannot be paid sends nothing.
    panel().press("multBreedOkBtn");
    EXPECT_EQ(server->calls().size(), n);
    expectStopped();
    closePopups();

    // A request whose price the player no longer holds is refused before it goes out.
    auto body = std::make_shared<SceneBody>();
    body->pets = {earth, fire};
    body->buildings.push_back(ground);
    body->values = Value::array({0, 5, 0, panel().petListString()});
    me::ApplicationFacade::getInstance().sendNotification("DragonBreedCommand", body,
                                                          "DragonBreedCommand_multBreed_btn");
    EXPECT_EQ(server->calls().size(), n);
    EXPECT_EQ(panel().tipLabel->text(), "培育所需已不足，连续培育已停止");
}

// While a series runs only the stop button and the money buttons take taps; the guide, which
// stays open beside the panel, cannot put another pair into the slots.
TEST_F(PaidBreedingLinkTest, ARunningSeriesLocksTheGuideRankingRewardsAndTabs) {
    stones(10);
    openWithPair(ground);
    target("3001");
    EXPECT_FALSE(panel().tabBtn->mouseEnabled()) << "no tab change while the target is chosen";
    panel().press("xiangdaoBtn");
    auto& guide = *me::view::panel::map::UIPeiyuXiangdaoAlert::getInstance();
    ASSERT_TRUE(guide.isShown());
    me::view::panel::map::UIPeiyuXuanzeAlert::getInstance()->choose(
        me::model::proxy::BuildProxy::getInstance().getDragonById("3011"));
    ASSERT_TRUE(guide.petVo1() && guide.petVo2());

    fixture("6225", R"({"err": 0, "result": {"3000": 1}})");
    std::size_t n = server->calls().size();
    panel().press("multBreedOkBtn");
    ASSERT_EQ(panel().multState(), State::Running);
    const std::shared_ptr<osvan::core::components::ButtonBox> locked[] = {
        panel().xiangdaoBtn,   panel().refreshBtn,   panel().chakanBtn,   panel().lishiBtn,
        panel().QuickBreedBtn, panel().LastBreedBtn, panel().MultBreedBtn};
    for (const auto& b : locked)
        EXPECT_TRUE(b->disabled()) << b->name();
    EXPECT_FALSE(panel().tabBtn->mouseEnabled());
    EXPECT_FALSE(panel().tabBtn->mouseChildren());
    EXPECT_FALSE(panel().shopBtn->disabled());

    guide.press("peiyuBtn");
    EXPECT_EQ(panel().multState(), State::Running) << "the guide's pair does not end the series";
    EXPECT_EQ(panel().slotPet(1), earth);
    EXPECT_EQ(panel().slotPet(2), fire);

    panel().press("stopBtn");
    answered(n);
    advance(static_cast<std::int64_t>(UIBreedGet::_delay));
    expectStopped();
    for (const auto& b : locked)
        EXPECT_FALSE(b->disabled()) << b->name();
    EXPECT_TRUE(panel().tabBtn->mouseEnabled());
    EXPECT_TRUE(panel().tabBtn->mouseChildren());
}

TEST_F(PaidBreedingLinkTest, FreeUseTipCountsTheUsesLeftAfterThisOne) {
    user().level = 20;
    user().speedupbreed = 1;
    openWithPair(ground);
    target("3001");
    fixture("6225", R"({"err": 0, "result": {"3000": 1}})");
    std::size_t n = server->calls().size();
    panel().press("multBreedOkBtn");
    const std::string one = R"(<font color="#ff0000">1</font>)";
    EXPECT_EQ(panel().tipLabel->text(),
              "消耗" + one + "次免费培育次数，剩余" + one + "次。<br/>免费剩余次数只在20级前生效哦~");
    answered(n);
    EXPECT_EQ(user().speedupbreed, 2);
    EXPECT_EQ(user().cash(), 10);
}

TEST_F(PaidBreedingLinkTest, QuickBreedingAsksItsPriceAndTakesTheReplyAtOnce) {
    user().level = 20;
    user().speedupbreed = 1;
    user().setCash(100);
    stones(5);
    fire->hatching_time = "5400";
    earth->hatching_time = "7200";
    openWithPair(ground);
    panel().press("QuickBreedBtn");
    auto& quick = *UIQuickBreed::getInstance();
    ASSERT_TRUE(quick.isShown());
    EXPECT_EQ(quick.selectedNum(), 10);
    // Twenty units, two of them free: eighteen left, five of them stones.
    EXPECT_EQ(quick.question(), "是否消耗2免费次数、13钻石和5培育石进行快速培育~");
    EXPECT_EQ(quick.cashTxt->text(), "13");
    EXPECT_TRUE(quick.stoneTxt->visible());
    quick.press("breedBtn");
    EXPECT_EQ(query().text(), quick.question());

    fixture("6224", R"({"err": 0, "result": {"pet": {"3000": 3, "0": 1}, "addexp": 30,
                       "nurturingDivisionLevel": 9, "nurturingDivisionExp": 5, "fortunateValue": 4}})");
    std::size_t n = server->calls().size();
    query().press("okBtn");
    EXPECT_FALSE(quick.isShown());  // closed before the server answers
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(platform::data::Json::stringify(lastBreedCall()["paras"]),
              R"(["1000001","1000003","10","10004",")" + panel().petListString() + R"("])");
    // Everything is taken with the reply, before the list is closed.
    auto& list = *UIQuickBreedList::getInstance();
    ASSERT_TRUE(list.isShown());
    EXPECT_EQ(eggs("3000"), 3);
    EXPECT_EQ(user().nurturingDivisionLevel, 8);
    EXPECT_EQ(user().nurturingDivisionExp, 0);
    EXPECT_EQ(user().fortunateValue, 4);
    EXPECT_EQ(user().speedupbreed, 3);
    EXPECT_EQ(user().cash(), 87);
    EXPECT_EQ(stonesLeft(), 0);
    EXPECT_EQ(list.message(), "本次培育7次失败~~");
    EXPECT_EQ(list.rows(), (UIQuickBreedList::Bred{{"3000", 3}}));
    list.press("closeBtn");
    EXPECT_FALSE(list.isShown());
    EXPECT_TRUE(me::view::panel::map::UIBreedshiLeveup::getInstance()->isShown());
    EXPECT_EQ(eggs("3000"), 3);  // closing adds nothing more
}

TEST_F(PaidBreedingLinkTest, QuickBreedingShortOfDiamondsAsksNothingAndSendsNothing) {
    user().setCash(0);
    openWithPair(ground);
    panel().press("QuickBreedBtn");
    auto& quick = *UIQuickBreed::getInstance();
    ASSERT_TRUE(quick.isShown());
    EXPECT_EQ(quick.question(), "是否消耗20钻石和0培育石进行快速培育~");
    EXPECT_FALSE(quick.stoneTxt->visible());
    const std::size_t n = server->calls().size();
    quick.press("breedBtn");
    EXPECT_FALSE(query().isShown());
    EXPECT_EQ(server->calls().size(), n);
    EXPECT_TRUE(quick.isShown());
}

TEST_F(PaidBreedingLinkTest, SilverAndGoldOnATreeByTheirConfiguredPrice) {
    const auto tree =
        place<MateBuilding>("10005", "304", "3", 0, R"({"peiyuchitype":"*","BreedCategory":"3"})");
    tree->itemName = "神兽培育树";
    stones(4);
    user().yuanbao = 10;
    openWithPair(tree);
    EXPECT_TRUE(panel().breedTree->visible());
    EXPECT_FALSE(panel().breedPool->visible());

    auto& f = me::ApplicationFacade::getInstance();
    f.registerCommand<Recorder>("PayMoneyCommand");
    Recorder::types.clear();
    panel().press("peiyu30Btn");  // thirty yuanbao, ten held
    EXPECT_EQ(query().text(), "元宝数量不足，是否进入元宝充值以继续培育？");
    const std::size_t before = server->calls().size();
    query().press("okBtn");  // the recharge panel, and no breeding
    EXPECT_EQ(Recorder::types, (std::vector<std::string>{"PayMoneyCommand_show"}));
    EXPECT_EQ(server->calls().size(), before);
    f.removeCommand("PayMoneyCommand");
    closePopups();

    // Five breeds of two units: ten units, four of them stones.
    panel().press("peiyu10Btn");
    EXPECT_EQ(query().text(), "确定消耗4个培育石，6钻石进行白银培育？");
    fixture("6214", R"({"err": 0, "result": {"pet": {"3000": 2, "3011": 1}, "addexp": 12}})");
    std::size_t n = server->calls().size();
    query().press("okBtn");
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(lastBreedCall()["cmd"].toInt(), 6214);
    EXPECT_EQ(platform::data::Json::stringify(lastBreedCall()["paras"][2]), R"("0")");
    EXPECT_EQ(user().cash(), 4);
    EXPECT_EQ(stonesLeft(), 0);
    EXPECT_EQ(eggs("3000"), 2);
    EXPECT_EQ(eggs("3011"), 1);
    EXPECT_EQ(UIQuickBreedList::getInstance()->message(), "本次培育2次失败~~");

    // A refused silver breeding takes nothing.
    UIQuickBreedList::getInstance()->press("closeBtn");
    stones(4);
    user().setCash(10);
    panel().press("peiyu10Btn");
    server->pushFault(errFault(me::rpc::ErrCode::err_interact_requestcount));
    query().press("okBtn");
    ASSERT_TRUE(settle(++n));
    closePopups();
    EXPECT_EQ(user().cash(), 10);
    EXPECT_EQ(stonesLeft(), 4);
    EXPECT_FALSE(UIQuickBreedList::getInstance()->isShown());
}

TEST_F(PaidBreedingLinkTest, TargetPickerClosesOnATapOutsideOnly) {
    openWithPair(ground);
    panel().press("MultBreedBtn");
    auto& picker = *UIMultPetBreedListAlert::getInstance();
    ASSERT_TRUE(picker.isShown());
    EXPECT_EQ(picker.pets(), panel().shownCandidates());
    picker.stageTapped(picker.petList.get());
    EXPECT_TRUE(picker.isShown());
    picker.stageTapped(panel().okBtn.get());
    EXPECT_FALSE(picker.isShown());
    EXPECT_EQ(panel().multState(), State::Normal);
}

}  // namespace
}  // namespace linktest
