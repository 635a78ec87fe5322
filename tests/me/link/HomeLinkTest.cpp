// The guide saves and the homeland against the development server: the arguments of 6004, 6010
// and 6011; the name dialog's registration, renames with 100 and 99 diamonds, a taken name and
// its refusals on the client; the default name by a fixed seed; the panel's score and level; the
// rank scopes, a tab whose request fails, and the worship.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "MenuLinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/assist/PlayGuidUtil.h"
#include "me/constant/ConstMainTypeShop.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/controller/command/Home/CmdHome.h"
#include "me/controller/command/Home/CmdHomePointGain.h"
#include "me/controller/command/Home/CmdHomeRank.h"
#include "me/controller/command/Home/ConstCmdHome.h"
#include "me/controller/command/Home/ConstCmdHomeRank.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/HomeProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/vo/MessageVo.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/panel/Home/UIPanelHome.h"
#include "me/view/panel/Home/UIPanelHomeName.h"
#include "me/view/panel/Home/UIPanelHomePointGain.h"
#include "me/view/panel/Home/UIPanelHomeRank.h"
#include "me/view/panel/login/RandomUserName.h"
#include "me/view/panel/login/UIGameRegisterNewUser.h"
#include "me/view/scene/SceneBody.h"
#include "platform/data/Json.h"
#include "platform/events/MouseEvent.h"
#include "platform/mvc/Mediator.h"
#include "platform/runtime/Random.h"

namespace linktest {
namespace {

using CH = me::controller::command::Home::ConstCmdHome;
using CR = me::controller::command::Home::ConstCmdHomeRank;
using me::view::panel::Home::UIPanelHome;
using me::view::panel::Home::UIPanelHomeName;
using me::view::panel::Home::UIPanelHomeRank;
using Reg = me::view::panel::login::UIGameRegisterNewUser;

// Parses a fixture straight from the source tree, so a test gets the shipped data even where the
// server's working copy under `root` has been replaced. The path depends on `GAME_SOURCE_DIR`, not
// on the directory the test runs in.
Value shipped(const std::string& file) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/devserver/fixtures/" + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return platform::data::Json::parse(text.str());
}

// A null component is recorded as a failure instead of being dereferenced. The fatal assertion
// leaves only this helper, though, so the calling test goes on after it.
void click(const std::shared_ptr<osvan::core::components::Component>& c) {
    ASSERT_TRUE(c);
    c->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK, true));
}

class HomeLinkTest : public MenuLinkHarness {
  protected:
    // The base sets up first, because the steps below use its `root` directory and its user. The
    // three commands registered here are the ones `TearDown` removes, so the two lists must stay
    // in step.
    void SetUp() override {
        MenuLinkHarness::SetUp();
        // Replaces the default sample tables with the configuration in homer's reply. `TearDown`
        // loads the default sample again, so later fixtures don't inherit these tables.
        islandtest::loadSample(
            me::constant::game::GameConfigReply::unpack(shipped("6002@homer.json")["result"]));
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<me::controller::command::Home::CmdHome>(CH::CmdHome);
        f.registerCommand<me::controller::command::Home::CmdHomeRank>(CR::CmdHomeRank);
        f.registerCommand<me::controller::command::Home::CmdHomePointGain>("CmdHomePointGain");
        shippedFixtures({"6004", "6009", "6010", "6011", "6739"});
        // The homer's own rank replies as this account's.
        for (const char* code : {"6736", "6737"})
            std::filesystem::copy_file(std::filesystem::path(GAME_SOURCE_DIR) / "devserver/fixtures" /
                                           (std::string(code) + "@homer.json"),
                                       root / "fixtures" / (std::string(code) + ".json"),
                                       std::filesystem::copy_options::overwrite_existing);
        // The account takes the id homer, to go with the rank replies copied above. Tests that
        // depend on an exact diamond balance set their own before acting.
        user().openid = Value("homer");
        user().setCash(100);
        user().setGold(1000);
        // The words are separated by a comma and a space, so the second one is stored after a
        // blank. The name check test relies on this very text to show that such a word still
        // matches.
        dialog()->warnningWords().setText("坏蛋, 客服");
    }
    // Undoes the setup in reverse. The hide notifications go out while the commands are still
    // registered to receive them. The dialog and panels are reached through `getInstance`, so one
    // left open would carry over into the next test.
    void TearDown() override {
        dialog()->hide();
        auto& f = me::ApplicationFacade::getInstance();
        f.sendNotification(CR::CmdHomeRank, Value(), CR::CmdHomeRank_hide);
        f.sendNotification(CH::CmdHome, Value(), CH::CmdHome_hide);
        for (const char* c : {CH::CmdHome, CR::CmdHomeRank, "CmdHomePointGain"})
            f.removeCommand(c);
        islandtest::loadSample();
        MenuLinkHarness::TearDown();
    }
    static std::shared_ptr<UIPanelHomeName> dialog() { return UIPanelHomeName::getInstance(); }
    // A hidden warning counts as no warning, even if its label still holds text from an earlier
    // refusal. Callers can therefore compare with an empty string.
    static std::string shownWarning() {
        return dialog()->warningTXT->visible() ? dialog()->warningTXT->text() : std::string();
    }
    // Types the name and presses OK; gives whether a call went out.
    bool submit(const std::string& name) {
        // The count is taken before the press, so a call sent at once is noticed as well as one
        // sent some frames later.
        const std::size_t n = server->calls().size();
        dialog()->HomeNameInput->setText(name);
        click(dialog()->okBtn);
        // Read before any frame is run, because the message closes itself and could be gone once
        // the waiting below is over.
        toastAtOk = toast().isShown() ? toast().text() : std::string();
        // If no call appears within the limit, the name was refused on the client. Otherwise the
        // reply is awaited too, so the caller sees the state after the server's answer.
        if (!run([&] { return server->calls().size() > n; }, 30)) return false;
        return settle(n + 1);
    }
    std::string toastAtOk;  // the self-closing message the OK press showed
};

// One call is expected for each of the six writes below. The repeated index 3 is deliberate: it
// must be sent twice, which shows that an unchanged value isn't skipped.
TEST_F(HomeLinkTest, GuideWritesAreSavedAsDecimalTextsInOrder) {
    using me::assist::PlayGuidUtil;
    const std::size_t n = server->calls().size();
    PlayGuidUtil::setCurGuidStage(0);
    PlayGuidUtil::triggerGuideIndex(0);
    PlayGuidUtil::triggerGuideStep(0);
    PlayGuidUtil::triggerGuideIndex(3);
    PlayGuidUtil::triggerGuideIndex(3);
    PlayGuidUtil::triggerGuideStep(17);
    // Waits for the six calls and for an empty queue. Being fatal, it also protects the loop
    // below, which reads the calls from `n` to `n + 5`.
    ASSERT_TRUE(pumpQueued([&] { return server->calls().size() >= n + 6 && queue().queueLength() == 0; }));
    ASSERT_TRUE(settle(n + 6));
    const std::pair<int, const char*> expected[] = {{6004, R"(["0"])"}, {6010, R"(["0"])"},
                                                    {6011, R"(["0"])"}, {6010, R"(["3"])"},
                                                    {6010, R"(["3"])"}, {6011, R"(["17"])"}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Value call = server->calls().at(n + i);
        EXPECT_EQ(call["cmd"].toInt(), expected[i].first) << i;
        // Comparing the JSON text keeps the type visible: a write of 3 must arrive as ["3"], and a
        // plain number, [3], would fail here.
        EXPECT_EQ(platform::data::Json::stringify(call["paras"]), expected[i].second) << i;
    }
    EXPECT_EQ(PlayGuidUtil::getCurGuidStage(), 0);
    // Without an argument the trigger functions read the value back instead of writing it, so
    // these lines add no calls.
    EXPECT_EQ(PlayGuidUtil::triggerGuideIndex(), 3);
    EXPECT_EQ(PlayGuidUtil::triggerGuideStep(), 17);
}

// The table crosses the dialog's mode with the registered flag to show that the flag alone decides
// the charge. Rename mode with an unregistered homeland costs nothing, while register mode with a
// registered one takes 100 diamonds: 150 becomes 50.
TEST_F(HomeLinkTest, NamingChargesOnlyARegisteredHomeland) {
    const struct {
        const char* what;
        const char* mode;
        bool registered;
        std::int32_t cash;
        const char* name;
        // Whether a call is expected to reach the server. A taken name is sent and refused there;
        // a rename with 99 diamonds is stopped on the client.
        bool sent;
        const char* warning;
        std::int32_t cashAfter;
        // `openAfter` also stands for failure: the dialog closes and runs its callback only when
        // the name was accepted, so `done` must be its opposite.
        bool registeredAfter, openAfter;
    } cases[] = {
        {"registration is free", UIPanelHomeName::HomeRegister, false, 0, "云上仙居", true, "", 0, true,
         false},
        {"free in rename mode too", UIPanelHomeName::ChangeName, false, 0, "云上仙居", true, "", 0, true,
         false},
        {"a taken name", UIPanelHomeName::HomeRegister, false, 0, "已有主人", true, UIPanelHomeName::kTaken,
         0, false, true},
        {"rename with exactly 100", UIPanelHomeName::ChangeName, true, 100, "新家园", true, "", 0, true,
         false},
        {"charged in register mode too", UIPanelHomeName::HomeRegister, true, 150, "新家园", true, "", 50,
         true, false},
        {"rename with 99", UIPanelHomeName::ChangeName, true, 99, "新家园", false, "", 99, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        closePopups();
        user().is_homeRegistered = c.registered;
        // A registered homeland starts with another name than any in the table, so finding the new
        // name afterwards proves that it was stored.
        user().homeLandName = c.registered ? "旧名" : "";
        user().setCash(c.cash);
        bool done = false;
        UIPanelHomeName::show(c.mode, [&] { done = true; });
        // None of the names in the table contains this word, so a refusal here can't come from the
        // word list.
        dialog()->warnningWords().setText("坏蛋");
        EXPECT_EQ(submit(c.name), c.sent);
        if (c.sent) {
            EXPECT_EQ(lastCallOf(6009)["paras"][0].toString(), c.name);
        }
        // Compared for the unsent case as well: too few diamonds leaves the warning label empty
        // and is reported by the self-closing message instead.
        EXPECT_EQ(shownWarning(), c.warning);
        EXPECT_EQ(user().cash(), c.cashAfter);
        EXPECT_EQ(user().is_homeRegistered, c.registeredAfter);
        EXPECT_EQ(dialog()->isShown(), c.openAfter);
        EXPECT_EQ(done, !c.openAfter);
        if (!c.openAfter) {
            EXPECT_EQ(user().homeLandName, c.name);
        }
        // Only the rename with 99 diamonds is both registered and unsent, so it alone expects the
        // no-cash message. The other rows expect no message at the press.
        EXPECT_EQ(toastAtOk, !c.sent && c.registered ? UIPanelHomeName::kNoCash : "");
        // The taken name and the refused rename leave the dialog open, so it is closed here before
        // the next row shows it again.
        dialog()->hide();
    }
}

// Calls the check directly for the table of names, then repeats it with an empty word list, and
// last sends a name through the OK button. The word list in use is the one given in `SetUp`.
TEST_F(HomeLinkTest, NamesAreCheckedAsTheRegistrationChecksThem) {
    UIPanelHomeName::show(UIPanelHomeName::HomeRegister);
    const struct {
        const char* name;
        const char* problem;  // refusal while typing and on OK alike
    } cases[] = {
        {"我的 坏蛋", Reg::kBlank},  // the blank rule comes first
        {"大坏蛋家", Reg::kBanned},
        {"找客服", Reg::kBanned},  // a word listed after ", " still matches
        {"", ""},                  // neither length nor emptiness is checked
        {"好家园", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dialog()->checkUserNameIsLegal(c.name), c.problem) << c.name;
    // Without a list (still on its way, or failed) no word is refused: the server judges the name.
    fw::utils::WarnningWords none;
    // The same name is refused as banned in the table above, so the difference comes from the list
    // alone. The blank rule needs no list and still applies.
    EXPECT_EQ(Reg::nameProblem("大坏蛋家", none), "");
    EXPECT_EQ(Reg::nameProblem("我的 坏蛋", none), Reg::kBlank);
    // OK sends an empty name as it is.
    user().is_homeRegistered = false;
    ASSERT_TRUE(submit(""));
    EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6009);
    // The argument list holds one empty text. An empty list would mean that the name had been
    // dropped on the way.
    EXPECT_EQ(platform::data::Json::stringify(server->calls().back()["paras"]), R"([""])");
}

TEST_F(HomeLinkTest, TheDefaultNameIsDrawnFromTheSeededPools) {
    // The dialog draws its default name from the global generator when shown, so the seed has to
    // be set before `show`.
    platform::runtime::Random::global().seed(4242);
    UIPanelHomeName::show(UIPanelHomeName::HomeRegister);
    const std::string first = dialog()->HomeNameInput->text();
    dialog()->hide();
    // Seeding again restarts the sequence. The second opening uses the other mode and must give
    // the same name, so the mode has no part in the draw.
    platform::runtime::Random::global().seed(4242);
    UIPanelHomeName::show(UIPanelHomeName::ChangeName);
    EXPECT_EQ(dialog()->HomeNameInput->text(), first);
    EXPECT_EQ(dialog()->HomeChangeName->text(), "家园更名");
    EXPECT_TRUE(dialog()->testLabel->visible());
    // A separate generator with the same seed repeats the draw without moving the global one.
    // Equality also shows that the dialog draws nothing else before the name.
    platform::runtime::Random copy(4242);
    EXPECT_EQ(first, me::view::panel::login::RandomUserName::draw(copy).name);
    // Takes the last three bytes. The characters accepted below are plain ASCII, so these are
    // three whole characters even after a Chinese name in UTF-8. A name under three bytes would
    // make `substr` throw.
    const auto tail = first.substr(first.size() - 3);
    for (char ch : tail)
        EXPECT_TRUE((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z')) << first;
    // A blank in the default name would be refused by the dialog's own check.
    EXPECT_EQ(first.find(' '), std::string::npos);
}

// Two scores are at work: the recount taken from the map, and the kept score in
// `CurrentHomeGrade`. The panel shows the recount as points, but picks badge, bonus and next level
// by the kept score.
TEST_F(HomeLinkTest, ThePanelShowsItsRecountAndTheKeptScoresLevelAndStoresNothing) {
    // The map comes from homer's login reply and must be in place before the recount, which is
    // compared with the panel's text later.
    me::model::proxy::UserProxy::getInstance().map =
        me::model::vo::map::DragMap::fromServer(shipped("6001@homer.json")["result"]["map"]);
    user().homeLandName = "云上仙居";
    auto& home = me::model::proxy::HomeProxy::getInstance();
    const std::int32_t recount = home.GetCurHomePoint();
    const auto& rows = home.homeLevelArr();
    ASSERT_GE(rows.size(), 3u);
    // This gap makes the first rows meaningful: a panel that took its level from the recount would
    // show a badge even with a kept score of 0.
    ASSERT_GT(recount, rows[1]->getScores()) << "homer's pets and buildings reach past level 2";
    // The target row follows from the kept score, but the distance is measured from the recount
    // and never falls below zero. Since the recount exceeds `rows[1]`, `missing(1)` names a
    // distance of 0.
    const auto missing = [&](std::size_t next) {
        return "还差" + std::to_string(std::max(0, rows[next]->getScores() - recount)) + "积分)";
    };
    const struct {
        const char* what;
        std::int32_t kept;
        bool badge;
        std::string bonus, next;
    } cases[] = {
        // homer's login sends 0: no level, whatever the island holds.
        {"kept 0", 0, false, "暂无", missing(0)},
        {"kept at level 1", rows[0]->getScores(), true,
         "金币加成+" + std::to_string(rows[0]->GetGold()) + "%", missing(1)},
        {"kept at the top", rows.back()->getScores(), true,
         "金币加成+" + std::to_string(rows.back()->GetGold()) + "%", "恭喜您，家园达到满级！"},
    };
    auto& f = me::ApplicationFacade::getInstance();
    const auto panel = UIPanelHome::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the panel opens, and checked again once it is open, so a recount written back
        // into the user's data would be caught.
        user().CurrentHomeGrade = c.kept;
        f.sendNotification(CH::CmdHome, Value(), CH::CmdHome_show);
        ASSERT_TRUE(panel->isShown());
        EXPECT_EQ(user().CurrentHomeGrade, c.kept) << "opening the panel stores nothing";
        EXPECT_EQ(panel->CurHomePoint->text(), std::to_string(recount));
        EXPECT_EQ(panel->HomeName->text(), "云上仙居");
        EXPECT_EQ(panel->BuildPoint->text(), "1400");
        EXPECT_EQ(panel->HomeLevel->visible(), c.badge);
        // The badge and the text label exclude each other: without a level the text stands in the
        // badge's place.
        EXPECT_EQ(panel->HomeLevelText->visible(), !c.badge);
        EXPECT_EQ(panel->HomeAttribute->text(), c.bonus);
        EXPECT_EQ(panel->NextHomePoint->text(), c.next);
        EXPECT_LE(panel->NextHomePoint->textField()->textWidth(), panel->NextHomePoint->width())
            << "the next-level text whole in its label";
        // Closes the panel so that the next row opens it afresh with its own kept score.
        f.sendNotification(CH::CmdHome, Value(), CH::CmdHome_close);
    }
    // An entry with no pet is greyed; the five-star band has one.
    EXPECT_TRUE(panel->Star3->getChildByName("mask")->visible());
    EXPECT_FALSE(panel->Star5->getChildByName("mask")->visible());
    // The same greying on the building side: the first entry is owned in homer's map and the
    // second is not.
    EXPECT_TRUE(panel->Build2->getChildByName("mask")->visible());
    EXPECT_FALSE(panel->Build1->getChildByName("mask")->visible());
}

// Every notification of these names, with its type and its first building or its body.
struct Heard : platform::mvc::Mediator {
    // `seen` and `buildings` grow together, one entry for each notification, so an index found in
    // one is valid in the other.
    std::vector<std::string> names, seen;
    std::vector<std::shared_ptr<me::model::vo::map::GameMapItem>> buildings;
    explicit Heard(std::vector<std::string> n) : platform::mvc::Mediator("HomeHeard"), names(std::move(n)) {}
    std::vector<std::string> listNotificationInterests() const override { return names; }
    void handleNotification(const platform::mvc::Notification& n) override {
        const auto body = n.bodyAs<me::view::scene::SceneBody>();
        // A scene body adds nothing to the text, while any other body is appended as JSON. A hide
        // without a body thus reads "CmdHome/CmdHome_hide null", and a level-up request ends after
        // its type.
        seen.push_back(n.getName() + "/" + n.getType() +
                       (body ? std::string() : " " + platform::data::Json::stringify(n.getBody())));
        // A null is stored where there is no building, which keeps the two lists the same length.
        buildings.push_back(body && !body->buildings.empty() ? body->buildings[0] : nullptr);
    }
};

// Adds a listener on the notification bus and helpers that place buildings and press a row's go
// button. The tests judge the go button by the requests heard, not only by the panels it opens.
class HomePointGainLinkTest : public HomeLinkTest {
  protected:
    void SetUp() override {
        HomeLinkTest::SetUp();
        heard = std::make_shared<Heard>(std::vector<std::string>{"CmdHome", "CmdHomePointGain",
                                                                 "BuildLvupCommand", "ConstCmdPetStrengthen",
                                                                 "BuildShopPanelCommand"});
        me::ApplicationFacade::getInstance().registerMediator(heard);
    }
    // The listener goes first, so the hides sent while cleaning up aren't recorded. The guide must
    // be hidden before the base runs, because the base removes the command that handles it.
    void TearDown() override {
        me::ApplicationFacade::getInstance().removeMediator("HomeHeard");
        closePopups();
        me::ApplicationFacade::getInstance().sendNotification("CmdHomePointGain", Value(),
                                                              "CmdHomePointGain_hide");
        HomeLinkTest::TearDown();
    }
    // A building of homer's catalog on the map, in a state.
    std::shared_ptr<me::model::vo::map::GameMapItem> building(const char* id, const std::string& index,
                                                              std::int32_t x, std::int32_t state) {
        auto r = me::model::proxy::BuildProxy::getInstance().getItemBuildById(id);
        EXPECT_TRUE(r) << id;
        r->index = index;
        r->bx = x;
        r->by = 50;
        r->petVoArr = std::make_shared<std::vector<std::shared_ptr<me::model::vo::PetVo>>>();
        // The building is entered twice: its record in the island's data, and an item made from it
        // on the map. The state is set on the map item, after it has been added.
        island->addBuild(r);
        auto v = me::model::vo::map::GameMapItem::create(r, map.get());
        map->addBuilding(v);
        v->state = state;
        return v;
    }
    // Opens the guide of a kind from the homeland panel and presses the go button of a row.
    void go(const char* kind, int row) {
        auto& f = me::ApplicationFacade::getInstance();
        f.sendNotification(CH::CmdHome, Value(), CH::CmdHome_show);
        click(std::string(kind) == "pet" ? UIPanelHome::getInstance()->PetBtn
                                         : UIPanelHome::getInstance()->BuildBtn);
        const auto guide = me::view::panel::Home::UIPanelHomePointGain::getInstance();
        ASSERT_TRUE(guide->isShown());
        // Runs a frame after the guide opens, before the list is asked for its cell.
        uitest::frame();
        const auto cell = guide->PointGainList->getCell(row);
        ASSERT_TRUE(cell);
        // Cleared just before the press, so the record starts with what the go button causes and
        // leaves out the opening of the two panels.
        heard->seen.clear();
        heard->buildings.clear();
        click(std::dynamic_pointer_cast<osvan::core::components::Component>(cell->getChildByName("goBtn")));
    }
    std::shared_ptr<Heard> heard;
};

TEST_F(HomePointGainLinkTest, EveryBuildingOfTheKindIsHandledInTheScenesOrder) {
    // Two breeding grounds that can be levelled up (the first breeding), then one at its top level.
    const auto breeding = building("130400", "901", 50, 8);
    const auto idle = building("130400", "902", 60, 0);
    const auto top = building("130401", "903", 70, 0);
    // These three checks are the ground the test stands on: two buildings qualify for a level-up
    // and the third doesn't. If the catalog changed, the failure would show here and not in the
    // order below.
    ASSERT_TRUE(breeding->verifyLvUp());
    ASSERT_TRUE(idle->verifyLvUp());
    ASSERT_FALSE(top->verifyLvUp());
    go("build", 1);
    const std::vector<std::string> leave = {"CmdHomePointGain/CmdHomePointGain_hide null",
                                            "CmdHome/CmdHome_hide null"};
    // The pair of hides comes twice, once for each ground that can be levelled up. The breeding
    // ground adds no level-up request, the idle one adds one, and the top-level ground adds none
    // of these.
    std::vector<std::string> expected = leave;
    expected.insert(expected.end(), leave.begin(), leave.end());
    expected.push_back("BuildLvupCommand/BuildLvupCommand_show");
    // The guide's own hide reaches this listener too; only the requests count here.
    std::vector<std::string> requests;
    std::shared_ptr<me::model::vo::map::GameMapItem> levelled;
    for (std::size_t i = 0; i < heard->seen.size(); ++i) {
        const auto& n = heard->seen[i];
        // Remembers the building of the latest level-up request by using the shared index of the
        // two lists.
        if (n.rfind("BuildLvupCommand/", 0) == 0) levelled = heard->buildings[i];
        if (n.rfind("CmdHomePointGain/CmdHomePointGain_hide", 0) == 0 ||
            n.rfind("CmdHome/CmdHome_hide", 0) == 0 || n.rfind("BuildLvupCommand/", 0) == 0)
            requests.push_back(n);
    }
    EXPECT_EQ(requests, expected);
    EXPECT_EQ(levelled, idle) << "the level-up panel opens for the idle ground";
    EXPECT_EQ(map->selectedBuilding(), idle.get()) << "the last that can be levelled up stays selected";
    // The top-level ground's message comes last, over the breeding one's.
    const auto noRoom = me::model::proxy::MessageProxy::getInstance().getMessageById("2");
    ASSERT_TRUE(noRoom);
    // One message is visible at a time, so its text tells which building was handled last.
    EXPECT_EQ(toast().text(), noRoom->content);
}

TEST_F(HomePointGainLinkTest, PetEntryOpensStarUpForEachAltarAndWithoutOneOffersTheBuildShop) {
    // No star altar has been placed yet, so the go button leads to a question instead of the
    // star-up panel.
    go("pet", 0);
    ASSERT_TRUE(query().isShown());
    EXPECT_EQ(query().text(), "你的岛屿暂时还未拥有冲星坛,赶快去建造一个吧!");
    query().press(me::view::panel::alert::useAlert::UIQuerryMsgPopup::okBtn);
    ASSERT_FALSE(heard->seen.empty());
    EXPECT_EQ(heard->seen.back(), "BuildShopPanelCommand/BuildShopPanelCommand_show [" +
                                      std::to_string(me::constant::ConstMainTypeShop::Build) + "]")
        << "the build mall opens on its building tab";

    // Both altars have the same catalog id and differ in index and position, so they must be
    // counted as two buildings and not as one kind.
    building("130800", "911", 50, 0);
    building("130800", "912", 60, 0);
    go("pet", 0);
    // An exact count: one opening would mean that the search stopped at the first altar. `go` has
    // cleared the record, so nothing from the first half is included.
    EXPECT_EQ(std::count(heard->seen.begin(), heard->seen.end(),
                         "ConstCmdPetStrengthen/ConstCmdPetStrengthen_show null"),
              2)
        << "one star-up opening for each star altar";
}

TEST_F(HomeLinkTest, EachRankScopeAndTheWorship) {
    auto& f = me::ApplicationFacade::getInstance();
    // `n` is the number of calls expected so far. It is raised before waiting at each step that
    // sends a request, and left alone where none may go out.
    std::size_t n = server->calls().size();
    f.sendNotification(CH::CmdHome, Value(), CH::CmdHome_HomeRank);
    ASSERT_TRUE(settle(++n));
    const auto panel = UIPanelHomeRank::getInstance();
    ASSERT_TRUE(panel->isShown());
    EXPECT_EQ(lastCallOf(6736)["paras"].size(), 0u);
    // Same level: a rival first, the player third, worship offered.
    EXPECT_EQ(panel->FristHomeName->text(), "云上仙居");
    EXPECT_EQ(panel->UserRank->text(), "3");
    EXPECT_FALSE(panel->WorshipBtn->disabled());

    // This zone: the player first: no worship.
    click(panel->menu1);
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6737);
    EXPECT_EQ(panel->selectedScope(), 1);
    EXPECT_EQ(panel->UserRank->text(), "1");
    EXPECT_TRUE(panel->WorshipBtn->disabled());

    // All zones: no request, the announcement alone.
    click(panel->menu2);
    // The count must be unchanged, which proves that this tab is answered on the client.
    EXPECT_EQ(server->calls().size(), n);
    EXPECT_EQ(panel->zanweitext->text(), "敬请期待。。");
    EXPECT_TRUE(panel->zanweitext->visible());
    EXPECT_FALSE(panel->WorshipBtn->visible());
    EXPECT_FALSE(panel->userInfo->visible());

    // A tab whose request fails goes back to the one shown.
    server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword));
    click(panel->menu0);
    ASSERT_TRUE(settle(++n));
    closePopups();
    EXPECT_EQ(panel->selectedScope(), 2);

    // Back to the same level, and worship its first place.
    advance(1000);
    click(panel->menu0);
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(panel->selectedScope(), 0);
    EXPECT_TRUE(panel->WorshipBtn->visible());
    // Read before the worship, so the reward is checked as a difference and doesn't depend on the
    // starting gold.
    const double gold = user().gold();
    click(panel->WorshipBtn);
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6739)["paras"]), "[0]");
    EXPECT_EQ(user().gold(), gold + 10000);
    EXPECT_TRUE(user().AdmireVisit_SameLevel);
    // The two scopes keep separate flags: worship in the same level must not use up the one for
    // this zone.
    EXPECT_FALSE(user().AdmireVisit_Current);
    EXPECT_TRUE(panel->WorshipBtn->disabled());

    // A refused worship changes nothing.
    user().AdmireVisit_SameLevel = false;
    panel->refreshBtn();
    server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword));
    advance(1000);
    click(panel->WorshipBtn);
    ASSERT_TRUE(settle(++n));
    // Still only the first reward of 10000: the refused call neither adds gold nor sets the flag.
    EXPECT_EQ(user().gold(), gold + 10000);
    EXPECT_FALSE(user().AdmireVisit_SameLevel);
}

TEST_F(HomeLinkTest, AnEmptyRankShowsNoOneAndOffersNoWorship) {
    // Replaces the reply copied in `SetUp` for this test. It is a successful answer with an empty
    // list and a null own rank, so the panel must cope with both at once.
    fixture("6736", R"({"err": 0, "result": {"rankList": [], "selfRank": null}})");
    std::size_t n = server->calls().size();
    me::ApplicationFacade::getInstance().sendNotification(CH::CmdHome, Value(), CH::CmdHome_HomeRank);
    ASSERT_TRUE(settle(++n));
    const auto panel = UIPanelHomeRank::getInstance();
    EXPECT_EQ(panel->zanweitext->text(), "暂无玩家上榜");
    EXPECT_FALSE(panel->RankList->visible());
    // With no first place the name label shows a placeholder, and as there is nobody to worship
    // the button is disabled.
    EXPECT_EQ(panel->FristHomeName->text(), "虚位以待");
    EXPECT_EQ(panel->UserRank->text(), "暂未上榜");
    EXPECT_TRUE(panel->WorshipBtn->disabled());
}

}  // namespace
}  // namespace linktest
