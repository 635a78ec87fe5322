// Star-up and star restore against the development server on the account "starrer": the rules in
// their order, the threshold and the assistant choice, an attempt won (a new highest star with the
// egg consumed), an attempt lost (two stars off, nothing consumed), a jump, opening, the restore
// with its stone conditions, and every refusal changing nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "MenuLinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/controller/command/constant/ConstCmdPetRecover.h"
#include "me/controller/command/constant/ConstCmdPetStrengthen.h"
#include "me/controller/command/map/CmdPetRecover.h"
#include "me/controller/command/map/CmdPetStrengthen.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/view/panel/map/chongxing/UIPanelPetRecoveryXing.h"
#include "me/view/panel/map/chongxing/UIPanelPetStrengthen.h"
#include "me/view/panel/map/chongxing/UIPanelPetStrengthenChooseAlert.h"
#include "me/view/panel/map/chongxing/UIPanelPetStrengthenUseStoneAlert.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/NumberClip.h"
#include "platform/data/Json.h"

namespace linktest {
namespace {

using CS = me::controller::command::constant::ConstCmdPetStrengthen;
using CR = me::controller::command::constant::ConstCmdPetRecover;
using me::controller::command::map::CmdPetRecover;
using me::controller::command::map::CmdPetStrengthen;
using me::model::vo::PetVo;
using me::view::panel::map::chongxing::UIPanelPetStrengthen;
using me::view::panel::map::chongxing::UIPanelPetStrengthenChooseAlert;
using platform::data::Json;
using Pet = std::shared_ptr<PetVo>;

// Reads a shipped fixture whole and parses it. Binary mode hands the bytes to the parser as they
// are on disk, without newline translation.
Value shipped(const std::string& file) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/devserver/fixtures/" + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// Each test drives the two star commands through the facade and then looks at three places: the
// call the server received, the shared pet object, and the user's and island's stock. SetUp
// registers the commands and TearDown removes them, because the facade is a singleton that
// outlives a test.
class PetStarLinkTest : public MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        // The star rules come from the configuration reply for this account, so the thresholds
        // expected below hold for this table. TearDown loads the default sample again, since other
        // tests share the catalogue.
        islandtest::loadSample(
            me::constant::game::GameConfigReply::unpack(shipped("6002@starrer.json")["result"]));
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<CmdPetStrengthen>(CS::ConstCmdPetStrengthen_);
        f.registerCommand<CmdPetRecover>(CR::ConstCmdPetRecover_);
        // 6209 is the attempt, 6222 the opening and 6212 the restore. The replies are kept per
        // account, which lets a test get the other set of answers just by changing openid.
        for (const char* code : {"6209", "6222", "6212"})
            for (const char* who : {"@starrer", "@refused"}) {
                const std::string file = std::string(code) + who + ".json";
                // Not every pair of command and account needs a file, so a pair without one is
                // skipped. A copy already present in the test's own fixture folder is overwritten.
                if (std::filesystem::exists(std::filesystem::path(GAME_SOURCE_DIR) / "devserver/fixtures" /
                                            file))
                    std::filesystem::copy_file(
                        std::filesystem::path(GAME_SOURCE_DIR) / "devserver/fixtures" / file,
                        root / "fixtures" / file, std::filesystem::copy_options::overwrite_existing);
            }
        shippedFixtures({"6212"});
        user().openid = Value("starrer");
        // A known balance for the cost checks: an attempt that goes through leaves 480, a refused
        // one leaves 500.
        user().setCash(500);
        // The altar's level value of 12 caps the stars here, which is why a pet at 12 stars is
        // refused below. Its index 10006 is the last argument of each attempt.
        altar = place("10006", "313", "3", 0, R"({"QiangHua":12})");
        // The scene gets a plain pointer, so the altar member has to keep the building alive until
        // TearDown clears it.
        SceneBase::getInstance()->strengthenBuilding = altar.get();
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        // The panel is hidden while its command is still registered. After removeCommand the
        // notification would reach nobody and the panel would stay open for the next test.
        f.sendNotification(CS::ConstCmdPetStrengthen_, Value(), CS::ConstCmdPetStrengthen_hide);
        f.removeCommand(CS::ConstCmdPetStrengthen_);
        f.removeCommand(CR::ConstCmdPetRecover_);
        // Cleared before the fixture is destroyed, because the scene would otherwise keep a
        // pointer to a released altar.
        SceneBase::getInstance()->strengthenBuilding = nullptr;
        UIPanelPetStrengthenChooseAlert::getInstance()->resetForLogout();
        islandtest::loadSample();
        MenuLinkHarness::TearDown();
    }
    // A pet of the island: species, index, level, stars, best star, star experience.
    Pet pet(const std::string& species, const std::string& index, std::int32_t level, std::int32_t star,
            std::int32_t best, std::int32_t exp = 0) {
        // Tests add several pets of one species with different levels and indexes, which relies on
        // getDragonById giving a separate object for each call.
        auto p = me::model::proxy::BuildProxy::getInstance().getDragonById(species);
        p->index = index;
        p->setPetLvl(level);
        p->currStar = star;
        p->maxStar = best;
        p->currStarExp = exp;
        p->habitatId = "10001";
        // The island and the test share one object, so a change the command makes to the pet shows
        // through the returned pointer.
        island->petArr().push_back(p);
        return p;
    }
    // Puts a stack of eggs of one species into the warehouse. Using an egg lowers the count of
    // this stack.
    void egg(const std::string& species, std::int32_t count) {
        auto e = me::model::proxy::BuildProxy::getInstance().getDragonById(species);
        e->count = count;
        island->storeZumbraEggs().push_back(e);
    }
    // Only the id and the count are set. The stone names seen in the popup test therefore don't
    // come from this object.
    void stone(const std::string& id, std::int32_t count) {
        auto s = std::make_shared<me::model::vo::StoneVo>();
        s->id = id;
        s->count = count;
        island->storeStones().push_back(s);
    }
    // Sends an action with the pet and values; gives whether a call went out.
    bool act(const char* command, const char* type, const Pet& p, Value values) {
        auto body = std::make_shared<me::view::scene::SceneBody>();
        body->pets.push_back(p);
        body->values = std::move(values);
        // The count is taken before sending, so that settle waits for one call more than there
        // were. Taken afterwards, it could already include the new call.
        const std::size_t n = server->calls().size();
        me::ApplicationFacade::getInstance().sendNotification(command, body, type);
        return settle(n + 1);
    }
    // Owns the building that the scene's strengthenBuilding points to.
    std::shared_ptr<me::model::vo::map::GameMapItem> altar;
};

TEST_F(PetStarLinkTest, TheRulesRefuseInTheirOrder) {
    // Threshold of the next highest star: 30 × (best + 2) in this configuration.
    auto p = pet("3000", "1000001", 20, 5, 5);
    // The best star is 5, so the threshold is 30 × 7 = 210. The fifth case below uses exactly this
    // amount as its experience.
    EXPECT_EQ(CmdPetStrengthen::getTotalExp(*p), 30 * 7);
    struct Case {
        std::int32_t level, star, best, exp, cost;
        const char* refusal;
    } cases[] = {
        {10, 2, 5, 0, 3, "当前神兽的等阶不足，未达到冲星条件!"},
        {20, 16, 16, 0, 3, "当前神兽的强化星级已经达到顶级，无法再继续进行冲星!"},
        {20, 12, 14, 0, 3, "当前神兽的强化星级已经达到强化池顶级，无法再继续进行冲星!请升级强化池"},
        {20, 5, 5, 0, 0, "本次冲星需要一个土石兽兽蛋,抓紧时间去培育吧!"},
        {20, 3, 5, 210, 3, "当前经验已满"},
        {20, 3, 5, 0, 3, nullptr},
    };
    // A missing pet has its own refusal, so the null check has to come before any rule that reads
    // the pet.
    EXPECT_EQ(CmdPetStrengthen::refusal(nullptr, 3).value_or(""), "还未选择神兽!");
    // One pet is rewritten for each case. Level 10 is too low; 16 stars is the top; 12 stars meets
    // the altar's 12; 5 of 5 stars without an assistant needs an egg; 210 experience meets the
    // threshold of 210. The last case, 3 of 5 stars with no experience, may go ahead.
    for (const auto& c : cases) {
        p->setPetLvl(c.level);
        p->currStar = c.star;
        p->maxStar = c.best;
        p->currStarExp = c.exp;
        const auto r = CmdPetStrengthen::refusal(p.get(), c.cost);
        // A null refusal in the table means the attempt is allowed, and is compared as an empty
        // text.
        EXPECT_EQ(r.value_or(""), c.refusal ? c.refusal : "") << c.star;
    }
    // The last case left the pet at level 20 with best star 5, so 5 stars puts it back at its
    // best, where an assistant is needed. Opening words this refusal differently from an attempt.
    p->currStar = 5;
    EXPECT_EQ(CmdPetStrengthen::openRefusal(p.get(), 0).value_or(""),
              "开启冲星需要一个土石兽兽蛋,抓紧时间去培育吧!");
}

TEST_F(PetStarLinkTest, TheAssistantIsTheEggFirstThenTheLowestFreePetByIndex) {
    auto p = pet("3000", "1000001", 30, 5, 5);
    auto high = pet("3000", "1000009", 25, 0, 0);
    auto low2 = pet("3000", "1000008", 16, 0, 0);
    auto low1 = pet("3000", "1000007", 16, 0, 0);
    auto busy = pet("3000", "1000006", 15, 0, 0);
    busy->work_id = 10004;
    // The level 15 pet is the lowest but has a work_id, so it is passed over. The two at level 16
    // tie, and 1000007 wins although it was added after 1000008, so the order of adding doesn't
    // decide.
    auto a = CmdPetStrengthen::findAssistant(*p);
    EXPECT_EQ(a.costType, CmdPetStrengthen::IslandPet);
    EXPECT_EQ(a.pet, low1) << "equal levels: the lower index";
    // Free pets are still there, but an egg in the warehouse goes before them.
    egg("3000", 1);
    EXPECT_EQ(CmdPetStrengthen::findAssistant(*p).costType, CmdPetStrengthen::StoreEgg);
    // With 3 stars and a best of 5 the pet only regains stars it once had, so neither the egg nor
    // a pet is used.
    p->currStar = 3;
    EXPECT_EQ(CmdPetStrengthen::findAssistant(*p).costType, CmdPetStrengthen::NotNeeded)
        << "below the best star";
}

TEST_F(PetStarLinkTest, ReplyEffectsOfWinsLossesAndJumps) {
    PetVo p;
    struct Case {
        bool won;
        std::int32_t star, best, exp, threshold;
        std::int32_t starAfter, bestAfter, animate, jump;
    } cases[] = {
        {false, 5, 8, 0, 300, 3, 8, 30, 0}, {false, 1, 8, 0, 300, 0, 8, 30, 0},
        {true, 3, 8, 0, 300, 4, 8, 30, 0},  {true, 8, 8, 0, 300, 9, 9, 270, 0},
        {true, 3, 5, 150, 180, 6, 6, 0, 1}, {true, 0, 0, 0, 30, 1, 1, 0, 1},
    };
    // A loss takes two stars but stops at 0, so 1 becomes 0, and the best star stays. A win adds
    // one star, and raises the best only when the pet stood at it. When a win brings the
    // experience to the threshold, as 150 + 30 = 180 does, the pet jumps from 3 to one above its
    // best of 5, which is 6.
    for (const auto& c : cases) {
        p.currStar = c.star;
        p.maxStar = c.best;
        p.currStarExp = c.exp;
        const auto out = CmdPetStrengthen::applyAttempt(p, c.won, c.threshold, 30);
        EXPECT_EQ(p.currStar, c.starAfter) << c.star << (c.won ? " won" : " lost");
        EXPECT_EQ(p.maxStar, c.bestAfter) << c.star;
        // A win at the best star animates 300 - 30 = 270, the part of the threshold the gained 30
        // leaves open. A jump has nothing left to animate.
        EXPECT_EQ(out.expToAnimate, c.animate) << c.star;
        EXPECT_EQ(out.jump, c.jump) << c.star;
        // Experience grows by the step of 30 in each case, losses included, and applyAttempt
        // doesn't clear it after a jump.
        EXPECT_EQ(p.currStarExp, c.exp + 30);
    }
    // Both amounts are shown in steps: 45 / 30 = 1.5 and 150 / 30 = 5.
    EXPECT_EQ(UIPanelPetStrengthen::countText(45, 150, 30), "（1.5/5）");
    EXPECT_EQ(UIPanelPetStrengthen::countText(45, 150, 0), "（0/0）") << "a step of 0 divides nothing";
}

TEST_F(PetStarLinkTest, AWonAttemptConsumesTheEggAndAddsTheStar) {
    auto p = pet("3000", "1000001", 30, 5, 5);
    egg("3000", 2);
    ASSERT_TRUE(
        act(CS::ConstCmdPetStrengthen_, CS::ConstCmdPetStrengthen_Strengthen, p, Value::array({1, "10006"})));
    // The arguments are the pet's index, 6 as one above its 5 stars, 1 for an egg, an empty helper
    // index because no pet assists, and the altar's index.
    EXPECT_EQ(Json::stringify(lastCallOf(6209)["paras"]), R"(["1000001",6,1,"","10006"])");
    EXPECT_EQ(p->currStar, 6);
    EXPECT_EQ(p->maxStar, 6);
    EXPECT_EQ(p->currStarExp, 30);
    EXPECT_EQ(island->storeZumbraEggs().front()->count, 1);
    // The attempt costs 20 of the 500 cash.
    EXPECT_EQ(user().cash(), 480);
    // The manual keeps the star under the species id, not under the single pet, and has to follow
    // a new best.
    EXPECT_EQ(me::model::proxy::UserProxy::getInstance().manual->zumbraStarDic["3000"].toInt(), 6);
}

TEST_F(PetStarLinkTest, ALostAttemptTakesTwoStarsAndKeepsTheAssistant) {
    auto p = pet("3002", "1000003", 20, 5, 8);
    auto helper = pet("3002", "1000007", 16, 0, 0);
    ASSERT_TRUE(
        act(CS::ConstCmdPetStrengthen_, CS::ConstCmdPetStrengthen_Strengthen, p, Value::array({3, "10006"})));
    // 5 - 2 = 3, while the best star of 8 stays, so the pet can climb back without an assistant.
    EXPECT_EQ(p->currStar, 3);
    EXPECT_EQ(p->maxStar, 8);
    EXPECT_EQ(user().cash(), 480);
    // The helper is free and at level 16, so it could have assisted. It stays because the attempt
    // was sent with 3, below the best star.
    EXPECT_EQ(island->petArr().size(), 2u) << "nothing consumed";
}

TEST_F(PetStarLinkTest, OpeningClearsTheExperienceAndARefusalChangesNothing) {
    auto p = pet("3005", "1000004", 20, 2, 4, 150);
    auto helper = pet("3005", "1000010", 16, 0, 0);
    ASSERT_TRUE(act(CS::ConstCmdPetStrengthen_, CS::ConstCmdPetStrengthen_openStar, p, Value::array({2})));
    // Kind 2 is an assisting pet, so its index goes along in place of the empty text sent for an
    // egg.
    EXPECT_EQ(Json::stringify(lastCallOf(6222)["paras"]), R"(["1000004",2,"1000010"])");
    EXPECT_EQ(p->currStarExp, 0);
    EXPECT_EQ(p->currStarIsOpen, 1);
    EXPECT_EQ(island->petArr().size(), 1u) << "the assisting pet consumed";

    // The server answers false for this pet: nothing changes.
    auto q = pet("3007", "1000005", 20, 0, 0, 30);
    // The call still goes out and act gives true; only the reply says no. The unchanged experience
    // is what tells this from a successful opening, which would set it to 0.
    ASSERT_TRUE(act(CS::ConstCmdPetStrengthen_, CS::ConstCmdPetStrengthen_openStar, q, Value::array({0})));
    EXPECT_EQ(q->currStarExp, 30);

    // From here the server answers with the other account's fixtures, so both actions below are
    // refused.
    user().openid = Value("refused");
    auto r = pet("3000", "1000001", 20, 3, 5, 60);
    ASSERT_TRUE(
        act(CS::ConstCmdPetStrengthen_, CS::ConstCmdPetStrengthen_Strengthen, r, Value::array({3, "10006"})));
    closePopups();
    EXPECT_EQ(r->currStar, 3);
    EXPECT_EQ(r->currStarExp, 60);
    // Still the full 500: the refused attempt took nothing, and neither did the openings before
    // it.
    EXPECT_EQ(user().cash(), 500);
    ASSERT_TRUE(act(CS::ConstCmdPetStrengthen_, CS::ConstCmdPetStrengthen_openStar, r, Value::array({3})));
    closePopups();
    EXPECT_EQ(r->currStarExp, 60);
}

TEST_F(PetStarLinkTest, ARestoreSetsTheStoneStarsAndTakesOneStone) {
    auto p = pet("3002", "1000003", 20, 3, 8);
    // A stone fits when its star lies above the pet's current star and not above its best. With 3
    // stars and a best of 8, 6 fits, 3 gains nothing and 9 goes past the best.
    EXPECT_TRUE(CmdPetRecover::stoneFits(*p, 6));
    EXPECT_FALSE(CmdPetRecover::stoneFits(*p, 3));
    EXPECT_FALSE(CmdPetRecover::stoneFits(*p, 9));
    p->currStar = 16;
    EXPECT_FALSE(CmdPetRecover::stoneFits(*p, 16));
    p->currStar = 3;
    // All five ids are listed before any stone is in the warehouse, so the list comes from the
    // configuration and not from what the player owns.
    EXPECT_EQ(CmdPetRecover::sortedStoneIds(),
              (std::vector<std::string>{"4111", "4112", "4113", "4114", "4115"}));
    stone("4112", 2);
    user().CurrentHomeGrade = 777;  // apart from the recount, as a login may send it
    ASSERT_TRUE(
        act(CR::ConstCmdPetRecover_, CR::ConstCmdPetRecover_useProtectedStone, p, Value::array({"4112"})));
    EXPECT_EQ(Json::stringify(lastCallOf(6212)["paras"]), R"(["1000003","4112"])");
    // Stone 4112 sets the pet to 6 stars, whatever lies between, and the best star isn't touched.
    EXPECT_EQ(p->currStar, 6);
    EXPECT_EQ(p->maxStar, 8);
    EXPECT_EQ(user().CurrentHomeGrade, 777) << "a restore leaves the homeland score alone";
    EXPECT_EQ(CmdPetRecover::ownedCount("4112"), 1);

    user().openid = Value("refused");
    // Back to 3 stars, since a six-star stone no longer fits a pet that has 6 and no call would be
    // expected.
    p->currStar = 3;
    ASSERT_TRUE(
        act(CR::ConstCmdPetRecover_, CR::ConstCmdPetRecover_useProtectedStone, p, Value::array({"4112"})));
    closePopups();
    EXPECT_EQ(p->currStar, 3);
    EXPECT_EQ(CmdPetRecover::ownedCount("4112"), 1);
}

TEST_F(PetStarLinkTest, TheStonePopupFillsItsSlotsAndChecksEachStone) {
    using me::view::panel::map::chongxing::UIPanelPetStrengthenUseStoneAlert;
    auto p = pet("3002", "1000003", 20, 3, 8);
    stone("4111", 1);
    stone("4112", 2);
    // Collects the ids the popup passes to its callback, to show that nothing is handed over
    // before the query is confirmed.
    std::vector<std::string> handed;
    auto popup =
        UIPanelPetStrengthenUseStoneAlert::show(p, [&](const std::string& id) { handed.push_back(id); });
    ASSERT_TRUE(popup->isShown());
    ASSERT_EQ(popup->slotIds(), (std::vector<std::string>{"4111", "4112", "4113", "4114", "4115"}));
    // Gives a slot's name and count as one text. A missing child becomes a question mark, so a
    // wrong layout fails the comparison instead of crashing the test.
    const auto slotText = [&](const std::shared_ptr<osvan::core::components::Box>& box) {
        auto name = std::dynamic_pointer_cast<osvan::core::components::Label>(box->getChildByName("nameTXT"));
        auto num =
            std::dynamic_pointer_cast<osvan::core::components::NumberClip>(box->getChildByName("numTXT"));
        return (name ? name->text() : "?") + " " + (num ? num->labels().value_or("") : "?");
    };
    EXPECT_EQ(slotText(popup->box1), "3星复原石 1");
    EXPECT_EQ(slotText(popup->box2), "6星复原石 2");
    EXPECT_EQ(slotText(popup->box3), "9星复原石 0");
    struct Case {
        std::size_t slot;
        const char* warning;  // "" when the query asks
    };
    // Slots count from 0 while the boxes count from 1. Slot 0 has a stone, but its 3 stars don't
    // exceed the pet's 3. Slot 2 would fail twice, as 9 exceeds the best of 8 and none is owned;
    // the warning shows that the stock is checked first.
    for (const Case& c : {Case{0, "当前神兽不满足使用复原石的条件！"},
                          Case{2, "复原石不足，赶快去参与每日充值返利活动来获取吧～～"}}) {
        popup->tapSlot(c.slot);
        EXPECT_EQ(warning().text(), c.warning) << c.slot;
        EXPECT_FALSE(query().isShown()) << c.slot;
        closePopups();
    }
    EXPECT_TRUE(handed.empty());
    popup->tapSlot(1);
    ASSERT_TRUE(query().isShown());
    EXPECT_EQ(query().text(), "确定使用6星复原石，来恢复星级吗？");
    // Only this press runs the callback, and it also closes the stone popup.
    query().press(me::view::panel::alert::useAlert::UIQuerryMsgPopup::okBtn);
    EXPECT_EQ(handed, std::vector<std::string>{"4112"});
    EXPECT_FALSE(popup->isShown());
}

TEST_F(PetStarLinkTest, TheRestoreScreensStoneButtonRestoresThroughThePopup) {
    using me::view::panel::map::chongxing::UIPanelPetRecoveryXing;
    using me::view::panel::map::chongxing::UIPanelPetStrengthenUseStoneAlert;
    auto p = pet("3002", "1000003", 20, 3, 8);
    stone("4112", 1);
    auto& screen = *UIPanelPetRecoveryXing::getInstance();
    auto& f = me::ApplicationFacade::getInstance();
    f.sendNotification(CR::ConstCmdPetRecover_, Value(), CR::ConstCmdPetRecover_show);
    ASSERT_TRUE(screen.isShown());
    // The test adds a single pet, and the screen shows it on opening without a choice being made.
    ASSERT_EQ(screen.shownPet(), p);
    // A pet at 16 stars is refused before the popup opens.
    p->currStar = 16;
    screen.tapStone();
    EXPECT_EQ(warning().text(), "当前神兽的强化星级已经达到顶级，无法再继续进行冲星!");
    EXPECT_FALSE(UIPanelPetStrengthenUseStoneAlert::getInstance()->isShown());
    closePopups();
    p->currStar = 3;
    screen.tapStone();
    auto popup = UIPanelPetStrengthenUseStoneAlert::getInstance();
    ASSERT_TRUE(popup->isShown());
    popup->tapSlot(1);
    // Counted before the press, because confirming the query sends the restore call.
    const std::size_t n = server->calls().size();
    query().press(me::view::panel::alert::useAlert::UIQuerryMsgPopup::okBtn);
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(Json::stringify(lastCallOf(6212)["paras"]), R"(["1000003","4112"])");
    EXPECT_EQ(p->currStar, 6);
    EXPECT_EQ(CmdPetRecover::ownedCount("4112"), 0);
    // The stone list was rebuilt with no row ticked; the last stone is gone.
    screen.tapPlay();
    EXPECT_EQ(warning().text(), "还未选择要使用的复原石!");
    closePopups();
    // No stone is owned any more, yet the row can still be ticked. The stock is checked only when
    // play is tapped.
    screen.tickStone(1);
    screen.tapPlay();
    EXPECT_EQ(warning().text(), "复原石不足，赶快去参与每日充值返利活动来获取吧～～");
    closePopups();
    // TearDown hides only the strengthen panel, so this test closes the restore screen itself
    // while its command is still registered.
    f.sendNotification(CR::ConstCmdPetRecover_, Value(), CR::ConstCmdPetRecover_hide);
    EXPECT_FALSE(screen.isShown());
}

TEST_F(PetStarLinkTest, FilterConditions) {
    using F = UIPanelPetStrengthenChooseAlert;
    auto p = pet("3001", "1000002", 20, 4, 8);  // fire
    auto young = pet("3001", "1000011", 10, 0, 0);
    auto old = pet("3001", "1000012", 70, 0, 0);
    // The three lists are elements, star bands and level bands. An empty list of elements or stars
    // lets everything through, but an empty list of levels still asks for level 15, so 20 passes
    // and 10 doesn't.
    EXPECT_TRUE(F::matches(*p, {}, {}, {}));
    EXPECT_FALSE(F::matches(*young, {}, {}, {})) << "no level band: 15 or more";
    EXPECT_TRUE(F::matches(*young, {}, {}, {"*"}));
    // Ticking all the bands isn't the same as the star entry: level 70 lies above the last band.
    EXPECT_FALSE(F::matches(*old, {}, {}, {"15-20", "21-30", "31-40", "41-50", "51-60"}));
    // One matching entry in each list is enough: the pet is fire, and its 4 stars lie within 0-4,
    // whose upper end counts.
    EXPECT_TRUE(F::matches(*p, {"w", "f"}, {"0-4", "13-16"}, {}));
    p->currStar = 5;
    // 5 stars fall between the two bands.
    EXPECT_FALSE(F::matches(*p, {}, {"0-4", "13-16"}, {}));
    EXPECT_FALSE(F::matches(*p, {"w"}, {}, {}));
    EXPECT_TRUE(F::matches(*p, {"*"}, {"*"}, {}));
}

}  // namespace
}  // namespace linktest
