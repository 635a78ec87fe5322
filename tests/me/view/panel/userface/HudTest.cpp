// The rest of the main screen's faces on their own: the operation bar's cards by level and
// parameters with their places and the achievements badge, the right face's buttons by window and
// state with their stacking, the left-down face's button by place, the left face's badges and
// next-goal tip, and the level-up popups fed by the level notice queue.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "me/controller/command/message/CmdNotification.h"
#include "me/controller/command/userface/LvlUpOpenBuildCommand.h"
#include "me/controller/command/userface/LvlupCommand.h"
#include "me/model/island/CatalogFixture.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GoalsProxy.h"
#include "me/model/proxy/HolidayGiftActiveProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/panel/message/UIPanelNotice.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/panel/userface/UILeftDownFace.h"
#include "me/view/panel/userface/UILeftUserface.h"
#include "me/view/panel/userface/UIPlayerLvlUpFace.h"
#include "me/view/panel/userface/UIPlayerLvlupOpenBuild.h"
#include "me/view/panel/userface/UIPlayerOpeFace.h"
#include "me/view/panel/userface/UIRightFace.h"
#include "me/view/ui/operateView/chengjiuUI.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Button.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/NumberClip.h"
#include "osvan/core/structure/UIContentStruct.h"
#include "platform/data/Json.h"
#include "platform/events/MouseEvent.h"
#include "platform/mvc/Facade.h"
#include "platform/runtime/DeviceClock.h"
#include "support/ProjectResources.h"

namespace {

using me::model::proxy::UserProxy;
using me::model::vo::Player;
using me::view::panel::novice::UINovice;
using namespace me::view::panel::userface;
using platform::data::Value;

// The unnamed namespace gives this helper internal linkage, so its namesake in FacesTest.cpp does
// not clash when both are linked into one program.
void shot(const std::string& name) {
    const char* dir = std::getenv("FACES_SCREENSHOT_DIR");
    if (!dir) return;
    uitest::frame();
    std::filesystem::create_directories(dir);
    uitest::ui().harness.savePng((std::filesystem::path(dir) / (name + ".png")).string());
}

// Takes a raw pointer so that a face itself, a card's view or a button can be the target. The
// ASSERT leaves only this helper when the pointer is null.
void tap(platform::display::DisplayObject* target) {
    ASSERT_TRUE(target);
    target->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK, true));
}

// The faces are singletons, so what a test sets on them must be undone here. The fixture is also
// the base of LevelChainTest, whose popups TearDown hides as well.
class HudTest : public ::testing::Test {
  protected:
    // LevelChainTest inherits this, so gtest runs it again for that suite. Everything called here
    // has to bear being repeated in one process.
    static void SetUpTestSuite() {
        uitest::ui();
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
        islandtest::loadSample();
    }
    void SetUp() override {
        // The clock stands still: the faces' time windows have strict bounds at the server's now.
        platform::runtime::DeviceClock::setNowMsSource([] { return 1.7e12; });
        // No face is shown in SetUp. Level, parameters and place are read when a face is drawn,
        // filled or shown, so a test sets them first and then calls the face.
        UserProxy::setUserState(UserProxy::IN_HOME);
        user() = Player();
        user().setTs(1.0e9);
        params({});
        // The tutorial step is a static shared by all tests, and a tap on the shop or goals button
        // can advance it.
        UINovice::num = 0;
        me::model::proxy::ActivityProxy::getInstance().isEveryDaySignIn = false;
    }
    void TearDown() override {
        for (auto* face : std::initializer_list<osvan::core::components::MyDialog*>{
                 UIPlayerOpeFace::getInstance().get(), UIRightFace::getInstance().get(),
                 UILeftDownFace::getInstance().get(), UILeftUserface::getInstance().get(),
                 UIPlayerLvlUpFace::getInstance().get(), UIPlayerLvlupOpenBuild::getInstance().get()}) {
            // Each face is hidden while its hooks are still attached, then loses them. The report
            // callback captures the fixture, which is destroyed soon after, while the face stays.
            face->hide();
            face->showCallback = nullptr;
            face->setMcToMediatorCallback({});
        }
        UINovice::num = 0;
        UserProxy::setUserState(UserProxy::IN_HOME);
        platform::runtime::DeviceClock::reset();
    }
    static Player& user() { return *UserProxy::getInstance().user(); }
    // A value that is no object is replaced by an empty table, so params({}) leaves no parameters
    // set.
    static void params(Value table) {
        if (!table.isObject()) table = Value::object();
        me::model::proxy::GameProxy::getInstance().initGlobalParas(table);
    }
    static auto* content() { return osvan::core::structure::UIContentStruct::instance().get(); }
    std::vector<std::string> reports;
    // Keeps the names and drops the arguments. It must be called before the taps it should see,
    // and TearDown detaches it.
    void record(osvan::core::components::MyDialog& face) {
        face.setMcToMediatorCallback([this](const std::string& n, const Value&) { reports.push_back(n); });
    }
};

TEST_F(HudTest, TheBarCarriesItsCardsByLevelAndParametersFirstCardRightmost) {
    // Homeland from 8, guild (when visible) from 10, auction from 12.
    const Value table = Value::object({{"HomeLand_OpenLevel", Value("8")},
                                       {"Guild_Join_LeastLevel", Value("10")},
                                       {"Auction_Open_PlayerLevel", Value("12")}});
    const struct {
        std::int32_t level;
        bool guildVisible;
        // Card types in bar order. Comparing the rows shows which card each limit adds: 12 at
        // level 8, 10 at level 10 if the guild is visible, and 9 at level 12.
        std::vector<std::int32_t> kinds;
    } cases[] = {
        {7, true, {4, 1, 11, 2, 13, 14}},
        {8, true, {4, 1, 11, 2, 12, 13, 14}},
        {10, false, {4, 1, 11, 2, 12, 13, 14}},
        {10, true, {4, 1, 11, 2, 12, 10, 13, 14}},
        {12, true, {4, 1, 11, 2, 12, 10, 9, 13, 14}},
    };
    auto& bar = *UIPlayerOpeFace::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // A copy per case, so that the guild switch of one row does not carry over into the next.
        Value t = table;
        t["Guild_IsVisible"] = Value(c.guildVisible ? "1" : "0");
        params(t);
        user().level = c.level;
        // drawCard picks the cards from the parameters and the level, so both are set before it.
        bar.drawCard();
        bar.show(content(), false);
        std::vector<std::int32_t> kinds;
        for (const auto& card : bar.cards())
            kinds.push_back(card->type());
        EXPECT_EQ(kinds, c.kinds);
        const auto n = bar.cards().size();
        for (std::size_t i = 0; i < n; ++i) {
            // The first card has the largest x and the last stands at 0, 70 apart. With six cards
            // the first is at 70 * 5 = 350; a seventh moves it to 420.
            EXPECT_DOUBLE_EQ(bar.cards()[i]->cardView()->x(), 70.0 * static_cast<double>(n - 1 - i));
            EXPECT_EQ(bar.cards()[i]->cardView()->parent(), &bar);
        }
        // The bar is redrawn for each row without being hidden in between. An equal count means
        // that no view of the previous row stayed behind.
        EXPECT_EQ(bar.numChildren(), static_cast<int>(n));
    }
    shot("hud-bar-full");
    // Hiding takes every card view off the bar; the accessors follow the list.
    ASSERT_TRUE(bar.jianzhuBtn());
    EXPECT_EQ(bar.jianzhuBtn()->type(), 11);
    bar.hide();
    EXPECT_EQ(bar.numChildren(), 0);
}

TEST_F(HudTest, TheAchievementsBadgeCountsTheRewardsStillToClaim) {
    const struct {
        // Each non-empty reward counts, across all goals: the first list has "3000:5" and
        // "3001:1", hence 2. Null and empty text do not count, nor does a goal without entries,
        // and a null list gives no badge.
        const char* list;
        bool shown;
        const char* text;
    } cases[] = {
        {R"({"101":{"1":"3000:5","2":null},"102":{"1":null,"2":"3001:1"}})", true, "2"},
        {R"({"101":{"1":null,"2":""},"102":{}})", false, ""},
        {R"(null)", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        user().privateNumList = platform::data::Json::parse(c.list);
        // The list is set before the card is fetched, because the badge is expected to be up to
        // date on the card returned.
        auto card = UIPlayerOpeCard::getInstance(2, {});
        auto view = std::dynamic_pointer_cast<me::view::ui::operateView::chengjiuUI>(card->cardView());
        ASSERT_TRUE(view);
        EXPECT_EQ(view->chengjiuBox->visible(), c.shown);
        // With no badge the text is not checked, since a hidden box may keep an older number.
        if (c.shown) {
            EXPECT_EQ(view->chengjiuTXT->text(), c.text);
        }
    }
}

TEST_F(HudTest, TheShopCardMovesTheTutorialOnlyAtItsStepAndInheritanceReportsNothing) {
    auto& bar = *UIPlayerOpeFace::getInstance();
    record(bar);
    bar.drawCard();
    bar.show(content(), false);
    // The second round starts one step past the shop's step, where the tap must leave the number
    // alone. It is what the first round's tap leads to, so a repeated tap does not skip ahead.
    for (const std::int32_t step : {UINovice::buyFarm1, UINovice::buyFarm1 + 1}) {
        UINovice::num = step;
        tap(bar.shopBtn()->cardView().get());
        EXPECT_EQ(UINovice::num, step == UINovice::buyFarm1 ? step + 1 : step);
    }
    // The type 13 card is tapped after both shop taps. The list below still holds just the two
    // shop reports, so this tap added none, while the shop reported in both tutorial steps.
    for (const auto& card : bar.cards())
        if (card->type() == 13) tap(card->cardView().get());
    EXPECT_EQ(reports, (std::vector<std::string>{"shop_btn", "shop_btn"}));
}

TEST_F(HudTest, TheRightFaceShowsTheButtonsWhoseEventsApplyStackedWithoutGaps) {
    const double now = 1.0e9;
    // Windows around the still clock. The sign-in start is replaced for each case below, so only
    // its end stays as given here.
    const Value windows = Value::object({{"Qiandao_Start_TS", Value(now - 100)},
                                         {"Qiandao_End_TS", Value(now + 100)},
                                         {"SevenDays_Start_TS", Value(now - 1000)},
                                         {"SevenDays_End_TS", Value(now + 1000)},
                                         {"Active_BindMobile", Value(1)}});
    // A button's name with its place. The rows list them in stacking order, so the same list also
    // gives the expected order of the visible ones.
    struct Place {
        const char* name;
        double x, y;
    };
    // Buttons stack 77 apart from the top at x 5, and a hidden one leaves no gap. The fifth starts
    // a new column to the left, at -58 and 0. With the first pay gift claimed, signIn moves up
    // from 77 to 0.
    const struct {
        const char* what;
        std::int32_t firstPay;
        // The zone decides about huiguiGift: it shows in zone "5" and is absent in the rows with
        // zone "1".
        const char* zone;
        double firstLogOn, start;
        std::vector<Place> shown;
    } cases[] = {
        {"all five",
         0,
         "5",
         now - 500,
         now - 100,
         {{"firstPayGift", 5, 0},
          {"signIn", 5, 77},
          {"huiguiGift", 5, 154},
          {"qiriKh", 5, 231},
          {"bingdingshouji", -58, 0}}},
        {"gift claimed, zone 1",
         2,
         "1",
         now - 500,
         now - 100,
         {{"signIn", 5, 0}, {"qiriKh", 5, 77}, {"bingdingshouji", 5, 154}}},
        // The windows' bounds are strict; ten days after the first login the carnival ends.
        {"sign-in starts now, first login before the carnival",
         0,
         "1",
         now - 2000,
         now,
         {{"firstPayGift", 5, 0}, {"bingdingshouji", 5, 77}}},
        {"ten days after the first login",
         0,
         "1",
         now - 864000,
         now - 100,
         {{"firstPayGift", 5, 0}, {"signIn", 5, 77}, {"bingdingshouji", 5, 154}}},
    };
    auto& face = *UIRightFace::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Value t = windows;
        t["Qiandao_Start_TS"] = Value(c.start);
        // The carnival's start moves back to 900000 seconds ago, before this row's first login
        // 864000 seconds ago. The login then lies inside the window, so the limit of ten days (10
        // * 86400 = 864000) is the only thing that hides the button.
        if (std::string(c.what) == "ten days after the first login")
            t["SevenDays_Start_TS"] = Value(now - 900000);
        params(t);
        user().myFirstPayGiftState = c.firstPay;
        user().zoneid = c.zone;
        user().firstLogOn = static_cast<std::int32_t>(c.firstLogOn);
        // The panel is filled without being shown: visibility and places are worked out by the
        // fill alone.
        face.fillPanel();
        // Collected in stacking order, so one comparison finds a button that is missing as well as
        // one too many.
        std::vector<std::string> visible;
        for (const auto& b :
             {face.firstPayGift, face.signIn, face.huiguiGift, face.qiriKh, face.bingdingshouji})
            if (b->visible()) visible.push_back(b->name());
        std::vector<std::string> expected;
        for (const auto& p : c.shown) {
            expected.push_back(p.name);
            // Looked up by name among the direct children. The ASSERT stops a null result from
            // being used for the coordinates.
            auto b = face.getChildByName(p.name);
            ASSERT_TRUE(b);
            EXPECT_DOUBLE_EQ(b->x(), p.x) << p.name;
            EXPECT_DOUBLE_EQ(b->y(), p.y) << p.name;
        }
        EXPECT_EQ(visible, expected);
        // The proxy's flag must follow the carnival button in each case, since the fill sets both.
        EXPECT_EQ(me::model::proxy::ActivityProxy::getInstance().seveDayIsOpen, face.qiriKh->visible());
    }
}

TEST_F(HudTest, TheShopEntriesShowWithAnOfferOrARunningHoliday) {
    // The times are text and the content is itself JSON inside a string. The window runs 10000
    // seconds to either side of the clock's 1.0e9, so holiday 3 is running.
    me::model::proxy::HolidayGiftActiveProxy::getInstance().initHolidayGiftActive(platform::data::Json::parse(
        R"({"3":{"id":"3","content":"[{\"id\":\"8322\"},{\"id\":\"8321\"}]","startTs":"999990000","endTs":"1000010000"}})"));
    auto& face = *UIRightFace::getInstance();
    const struct {
        const char* what;
        // Choosing a holiday is not enough; it must also be in the table. 3 is there and running,
        // 4 has no entry and shows nothing, and 0 shows nothing either.
        std::int32_t holiday;
        const char* cache;
        bool limit, gift;
    } cases[] = {
        {"neither", 0, "[]", false, false},
        {"an offer", 0, R"(["8311"])", true, false},
        {"the running holiday", 3, "[]", false, true},
        {"a holiday not in the table", 4, "[]", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        params(Value::object({{"Active_Open_HolidayGiftActiveID", Value(c.holiday)}}));
        // One entry in the cached list is enough for the limited shop. The two buttons have
        // separate conditions, so each row names both.
        user().limitShopCache = platform::data::Json::parse(c.cache);
        face.fillPanel();
        EXPECT_EQ(face.xianshiShop->visible(), c.limit);
        EXPECT_EQ(face.jieriGift->visible(), c.gift);
    }
}

TEST_F(HudTest, TheCarnivalBadgeAndTheSignInMarkerFollowTheirState) {
    params(Value::object(
        {{"SevenDays_Start_TS", Value(1.0e9 - 1000)}, {"SevenDays_End_TS", Value(1.0e9 + 1000)}}));
    // The login lies 500 seconds back, after the carnival's start 1000 seconds back, so the button
    // is visible and counts are accepted.
    user().firstLogOn = static_cast<std::int32_t>(1.0e9 - 500);
    auto& face = *UIRightFace::getInstance();
    face.fillPanel();
    ASSERT_TRUE(face.qiriKh->visible());
    face.SetSeveDayNum(3);
    EXPECT_TRUE(face.everyBox->visible());
    EXPECT_EQ(face.everyTXT->text(), "3");
    // Zero hides the badge instead of writing "0". It also sets up the next check, which needs the
    // box hidden beforehand.
    face.SetSeveDayNum(0);
    EXPECT_FALSE(face.everyBox->visible());
    // While the carnival button is hidden a count is dropped.
    user().firstLogOn = 0;
    // The new login time takes effect only with this fill, which hides the button. The count of 5
    // after it must not bring the box back.
    face.fillPanel();
    face.SetSeveDayNum(5);
    EXPECT_FALSE(face.everyBox->visible());

    EXPECT_TRUE(face.signInTip->visible());
    // The marker is visible first because SetUp cleared this flag. resetSignInBtn reads it, so the
    // flag has to be set before the call.
    me::model::proxy::ActivityProxy::getInstance().isEveryDaySignIn = true;
    face.resetSignInBtn();
    EXPECT_FALSE(face.signInTip->visible());
}

TEST_F(HudTest, TheLeftDownFaceShowsTheFightButtonAtHomeAndTheHomeButtonAway) {
    auto& face = *UILeftDownFace::getInstance();
    record(face);
    // Shown once for all four places; after that the face's own setUserState must be enough to
    // switch the buttons.
    face.show(content(), false);
    const struct {
        std::int32_t place;
        bool home;
    } cases[] = {
        {UserProxy::IN_HOME, true},
        {UserProxy::VISITE_FRIEND, false},
        {UserProxy::VISITE_STRANGER, false},
        {UserProxy::Sneak_STRANGER, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        // Two different calls: the proxy stores the place, and the face then reads it. In the
        // other order the face would show the previous place.
        UserProxy::setUserState(c.place);
        face.setUserState();
        EXPECT_EQ(face.arenasBtn->visible(), c.home);
        EXPECT_EQ(face.homeBtn->visible(), !c.home);
        // The two buttons have different pointer types, so one branch is cast to the common base
        // to let the other convert to it.
        tap(c.home ? static_cast<platform::display::DisplayObject*>(face.arenasBtn.get())
                   : face.homeBtn.get());
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"fightBtn", "homeBtn", "homeBtn", "homeBtn"}));
}

TEST_F(HudTest, TheLeftFaceBadgesAndTheNextGoalTip) {
    auto& goals = me::model::proxy::GoalsProxy::getInstance();
    ASSERT_FALSE(goals.goalsArr().empty());
    // Two main goals whose ids sort differently as text and as numbers.
    std::vector<std::string> ids;
    // ids is not empty, because the list was checked above, so front() and back() below are valid.
    for (const auto& g : goals.goalsArr())
        ids.push_back(g->id);
    // Sorted as numbers: as text "10" would come before "9". std::stoi throws on an id that does
    // not start with a number, so the sample's ids have to be numeric.
    std::sort(ids.begin(), ids.end(),
              [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
    const std::string low = ids.front(), high = ids.back();
    auto& face = *UILeftUserface::getInstance();
    // Each show() below refreshes the panel through this hook, so a change to the user's goals
    // appears with the next show.
    face.showCallback = [&face] { face.refreshPanel(); };
    // The higher id is written first, so a tip taken from the first entry written would differ
    // from the expected lowest one.
    user().goals = Value::object({{high, Value::object()}, {low, Value::object()}});
    face.show(content(), false);
    shot("hud-left-face");
    auto label = std::dynamic_pointer_cast<osvan::core::components::Label>(
        face.taskTipsBox->getChildByName("describeTXT"));
    ASSERT_TRUE(label);
    EXPECT_TRUE(face.taskTipsBox->visible());
    EXPECT_EQ(label->text(), goals.getGoalsById(low)->subtitle);
    EXPECT_FALSE(face.taskFinishImg->visible());
    EXPECT_FALSE(face.newEmailImg->visible());

    // A finished daily goal waiting for its reward: the badge bobs and no tip shows; showing again
    // never starts a second animation and puts the badge back at rest first.
    const std::string daily = "5";
    // The tag "ok" marks the goal as finished and waiting. The main goals are still there, so the
    // missing tip shows that the badge takes precedence.
    user().goalsDaily = Value::object({{daily, Value::object({{"tag", Value("ok")}})}});
    // Read before the animation starts, as the bobbing changes x. Later checks compare with this
    // value to find a badge left off its place.
    const double rest = face.taskFinishImg->x();
    face.show(content(), false);
    EXPECT_TRUE(face.taskFinishImg->visible());
    EXPECT_TRUE(face.taskBadgeRuns());
    EXPECT_FALSE(face.taskTipsBox->visible());
    // Shown again while the badge is already bobbing. If the new run started from the current x,
    // the badge would drift a little with each show.
    face.show(content(), false);
    EXPECT_DOUBLE_EQ(face.taskFinishImg->x(), rest);
    EXPECT_TRUE(face.taskBadgeRuns());
    // Hiding must both stop the animation and put the badge back, otherwise the next show would
    // take a shifted place as rest.
    face.hide();
    EXPECT_FALSE(face.taskBadgeRuns());
    EXPECT_DOUBLE_EQ(face.taskFinishImg->x(), rest);
}

TEST_F(HudTest, TheGoalsButtonMovesTheTutorialOnlyAtTheStepPointingAtIt) {
    auto& face = *UILeftUserface::getInstance();
    record(face);
    face.show(content(), false);
    // The step just before the goals step catches a comparison that is too loose. Only leadTask1
    // itself moves on by one.
    for (const std::int32_t step : {0, UINovice::leadTask1 - 1, UINovice::leadTask1}) {
        SCOPED_TRACE(step);
        UINovice::num = step;
        tap(face.taskBtn.get());
        EXPECT_EQ(UINovice::num, step == UINovice::leadTask1 ? step + 1 : step);
    }
    // Parentheses make three copies of the name: the tap is reported in all three steps, whether
    // or not the tutorial moves.
    EXPECT_EQ(reports, (std::vector<std::string>(3, "taskBtn")));
}

// The level notice queue and both popups on a hub of their own.
class LevelChainTest : public HudTest {
  protected:
    // The base SetUp runs first. The queue is a singleton that remembers the levels it has
    // announced, so without clearing it a level shown in one test would be skipped in the next.
    void SetUp() override {
        HudTest::SetUp();
        auto& queue = *me::view::panel::message::UIPanelNotice::getInstance();
        queue.lvUpcmd.clear();
        queue.hasShowedLv.clear();
        queue.isExecuteCmd = false;
        // The commands go to this fixture's own facade, so they must be registered again for each
        // test before a notice is sent.
        facade.registerCommand(
            "NoticeCommand",
            platform::mvc::Command::factory<me::controller::command::message::CmdNotification>());
        facade.registerCommand(
            "LvlupCommand",
            platform::mvc::Command::factory<me::controller::command::userface::LvlupCommand>());
        facade.registerCommand(
            "LvlupOpenBuildCommand",
            platform::mvc::Command::factory<me::controller::command::userface::LvlUpOpenBuildCommand>());
    }
    // Two notices in this order: the first hands over the range with both ends included, the
    // second lets the queue play it. rise(6, 7) announces levels 6 and 7, and rise(101, 101) a
    // single one.
    void rise(std::int32_t first, std::int32_t last) {
        facade.sendNotification("NoticeCommand", Value::array({Value(first), Value(last)}),
                                "NoticeCommand_show");
        facade.sendNotification("NoticeCommand", Value(), "NoticeCommand_callBack");
    }
    // What is on screen: "level N", "building NAME" or "nothing"; then closes it.
    std::string nextScreen() {
        auto& level = *UIPlayerLvlUpFace::getInstance();
        auto& building = *UIPlayerLvlupOpenBuild::getInstance();
        if (level.isShown()) {
            // The text is copied before the tap, because closing the popup lets the queue go on,
            // and the same popup may then already carry the next level.
            const std::string text = "level " + level.lvTXT->labels().value_or("");
            tap(&level);
            return text;
        }
        if (building.isShown()) {
            const std::string text = "building " + building.buildName->text();
            tap(&building);
            return text;
        }
        return "nothing";
    }
    // Takes the first building listed for the level. "-" matches none of the texts nextScreen
    // returns, so a level expected to open a building fails visibly if the sample has none.
    static std::string opensAt(const char* level) {
        const auto list = me::model::proxy::BuildProxy::getInstance().getItemBuildByLevel(level);
        return list.empty() ? std::string("-") : "building " + list.front()->name;
    }
    // Owned by the fixture, so commands and mediators belong to one test. It is destroyed after
    // TearDown has hidden the popups.
    platform::mvc::Facade facade;
};

TEST_F(LevelChainTest, ARiseOverTwoLevelsShowsEachLevelAndItsBuildingLowestFirst) {
    user().level = 7;
    rise(6, 7);
    ASSERT_TRUE(UIPlayerLvlUpFace::getInstance()->isShown());
    EXPECT_TRUE(UIPlayerLvlUpFace::getInstance()->isModal());
    EXPECT_EQ(UIPlayerLvlUpFace::getInstance()->txtCash->text(), "1");
    shot("hud-levelup");
    // The share button keeps the popup open.
    tap(UIPlayerLvlUpFace::getInstance()->shareBtn.get());
    EXPECT_TRUE(UIPlayerLvlUpFace::getInstance()->isShown());
    std::vector<std::string> seen;
    // Four screens are expected, a level and its building for 6 and for 7. The two further calls
    // show that the chain really ends and nothing comes late.
    for (int i = 0; i < 6; ++i) {
        seen.push_back(nextScreen());
        // The first call closed the popup of level 6, so its building is on screen at this moment.
        if (i == 0) shot("hud-levelup-building");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"level 6", opensAt("6"), "level 7", opensAt("7"), "nothing",
                                              "nothing"}));
    // The queue ended: its mediator is gone, and an announced level is not announced again.
    EXPECT_FALSE(facade.hasMediator("NoticePanelMediator"));
    // Same range, same queue: both levels are already remembered, so nothing opens.
    rise(6, 7);
    EXPECT_EQ(nextScreen(), "nothing");
}

TEST_F(LevelChainTest, ALevelWithoutABuildingGoesBackToTheQueueAndAMissingRowIsSkipped) {
    // These checks pin down what the test needs from the sample: level 13 opens no building, and
    // level 101 has no row. If the data changes, the test stops here instead of failing
    // confusingly later.
    ASSERT_EQ(opensAt("13"), "-");
    ASSERT_FALSE(UserProxy::getInstance().getUserLvById("101"));
    rise(13, 14);
    EXPECT_EQ(nextScreen(), "level 13");
    // With no building for 13 the chain goes directly to level 14, with no empty popup in between.
    EXPECT_EQ(nextScreen(), "level 14");
    EXPECT_EQ(nextScreen(), opensAt("14"));
    // 101 has no row: it shows nothing and the queue goes on to what follows.
    rise(101, 101);
    facade.sendNotification("NoticeCommand", Value::array({Value(12), Value(12)}), "NoticeCommand_show");
    facade.sendNotification("NoticeCommand", Value(), "NoticeCommand_callBack");
    // Level 12 still shows although 14 was announced before it: the queue remembers single levels,
    // not the highest one reached.
    EXPECT_EQ(nextScreen(), "level 12");
    EXPECT_EQ(nextScreen(), opensAt("12"));
    // The flag is down once the chain has ended, so the skipped level did not leave the queue
    // marked as busy.
    EXPECT_FALSE(me::view::panel::message::UIPanelNotice::getInstance()->isExecuteCmd);
}

TEST_F(LevelChainTest, NoPopupWhileTheTutorialRuns) {
    // The other tests use a fresh Player, whose default lets the popups through. Here the value is
    // set before the rise, since it must be in place when the notices arrive.
    user().completed_tutorial = 1;
    rise(20, 21);
    EXPECT_EQ(nextScreen(), "nothing");
    // Showing nothing must not leave the queue marked as running, or later notices would wait for
    // a popup that does not exist.
    EXPECT_FALSE(me::view::panel::message::UIPanelNotice::getInstance()->isExecuteCmd);
}

}  // namespace
