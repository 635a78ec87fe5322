// The head info and resource faces on their own: filling from a player record (level rows, the
// big-number texts, names, head pictures, fight power), what away from home and a sneak raid
// change, the taps and what they report, the quick gold interval, and the fly-in points.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "me/model/island/CatalogFixture.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/InteractProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/VoServices.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/mediator/userface/MdiTopRightFace.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/userface/UIPlayerInfoFace.h"
#include "me/view/panel/userface/UITopRightFace.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/NumberClip.h"
#include "osvan/core/components/ProgressBar.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "osvan/core/structure/UIContentStruct.h"
#include "osvan/core/utils/Context.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/DeviceClock.h"
#include "support/ProjectResources.h"

namespace {

using me::model::proxy::InteractProxy;
using me::model::proxy::UserProxy;
using me::model::vo::Player;
using me::view::panel::alert::useAlert::UIInfoMsgAlert;
using me::view::panel::userface::UIPlayerInfoFace;
using me::view::panel::userface::UITopRightFace;
using platform::data::Value;

using Report = std::pair<std::string, Value>;

// FACES_SCREENSHOT_DIR=dir writes what the screen shows at the named points.
void shot(const std::string& name) {
    // getenv returns null when the variable is unset, and the helper then leaves before it draws a
    // frame or touches the disk. Tests can therefore call it without a condition of their own.
    const char* dir = std::getenv("FACES_SCREENSHOT_DIR");
    if (!dir) return;
    uitest::frame();
    // create_directories also makes missing parents and accepts a directory that is already there,
    // so several shots can share one. A real failure throws, which gtest reports as a failed test.
    std::filesystem::create_directories(dir);
    uitest::ui().harness.savePng((std::filesystem::path(dir) / (name + ".png")).string());
}

// The two faces and the proxies are singletons that outlive a test, so SetUp and TearDown bring
// their shared state back by hand. gtest makes a new fixture object for each test, which is why
// wallMs and reports need no reset.
class FacesTest : public ::testing::Test {
  protected:
    // Runs once, before the first SetUp. Layouts, skins and the sample catalogue are thus in place
    // by the time SetUp asks for the faces through getInstance.
    static void SetUpTestSuite() {
        uitest::ui();
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
        islandtest::loadSample();
    }
    void SetUp() override {
        // The lambda captures this and reads wallMs on each call, so wait() takes effect at once.
        // It must not outlive the fixture object, and the reset in TearDown drops it.
        platform::runtime::DeviceClock::setNowMsSource([this] { return wallMs; });
        UserProxy::setUserState(UserProxy::IN_HOME);
        // Assigns into the existing record instead of replacing it, so code that already holds
        // that record sees the cleared values too.
        user() = Player();
        // The device clock source is set before the server time, so 1.7e12 ms on the device is
        // paired with 1.0e9 s on the server. In the other order the pairing would use the real
        // clock.
        user().setTs(1.0e9);
        params({});
        InteractProxy::getInstance().resetForLogout();
        auto* layer = osvan::core::structure::UIContentStruct::instance().get();
        // The casts give both faces one common pointer type, without which the braced list has no
        // single element type to loop over. Clearing showCallback before show() keeps a hook left
        // on the singleton from running here.
        for (auto* face : {static_cast<osvan::core::components::MyDialog*>(head().get()),
                           static_cast<osvan::core::components::MyDialog*>(res().get())}) {
            face->showCallback = nullptr;
            face->show(layer, false);
        }
        // Attached after both faces are shown, so reports holds nothing from the showing itself
        // when the test body starts.
        head()->setMcToMediatorCallback(
            [this](const std::string& n, const Value& a) { reports.emplace_back(n, a); });
        res()->setMcToMediatorCallback(
            [this](const std::string& n, const Value& a) { reports.emplace_back(n, a); });
    }
    void TearDown() override {
        head()->hide();
        res()->hide();
        // The callbacks capture this fixture while the faces live on. Left in place, a later tap
        // would write into a destroyed object.
        head()->setMcToMediatorCallback({});
        res()->setMcToMediatorCallback({});
        UserProxy::setUserState(UserProxy::IN_HOME);
        // A test that stops early can leave the "too soon" message open. It is tapped away only if
        // it is shown, then closeAll clears the alert layer for the next test.
        if (UIInfoMsgAlert::getInstance()->isShown()) UIInfoMsgAlert::getInstance()->tap();
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
        platform::runtime::DeviceClock::reset();
        // The hook, the fight list and the map are changed by the fight power test. They are put
        // back here and not at its end, because TearDown also runs after a fatal assertion.
        me::model::vo::VoServices::homeExtra = {};
        me::model::proxy::FightProxy::getInstance()._fightDragonArr.clear();
        UserProxy::getInstance().map = std::make_shared<me::model::vo::map::DragMap>();
    }
    static Player& user() { return *UserProxy::getInstance().user(); }
    static const std::shared_ptr<UIPlayerInfoFace>& head() { return UIPlayerInfoFace::getInstance(); }
    static const std::shared_ptr<UITopRightFace>& res() { return UITopRightFace::getInstance(); }
    // Anything that is not an object becomes an empty one before it reaches initGlobalParas, so
    // params({}) hands over a table without entries and the code under test falls back to its own
    // defaults.
    static void params(Value table) {
        if (!table.isObject()) table = Value::object();
        me::model::proxy::GameProxy::getInstance().initGlobalParas(table);
    }
    // Makes a record apart from user(). Filling a face from it leaves the logged-in player
    // unchanged, which matters where a face reads both, as with the quick gold time.
    static std::shared_ptr<Player> record(std::int32_t level, std::int32_t xp) {
        auto p = std::make_shared<Player>();
        p->level = level;
        p->xp = xp;
        p->name = "岛主";
        return p;
    }
    // The click is dispatched straight at the control, with no pointer position or hit test, so a
    // hidden button receives it as well. A failed ASSERT returns from this helper only; the
    // calling test goes on.
    static void tap(const std::shared_ptr<osvan::core::components::Component>& c) {
        ASSERT_TRUE(c);
        c->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK, true));
    }
    // Moves the device clock, and so the server clock, on by whole seconds.
    void wait(double seconds) { wallMs += seconds * 1000; }
    // Drops the arguments and keeps the order of arrival, so a check can compare with a plain list
    // of names. Tests that care about the arguments read reports directly.
    std::vector<std::string> reported() const {
        std::vector<std::string> out;
        for (const auto& r : reports)
            out.push_back(r.first);
        return out;
    }

    // Device time in milliseconds. A double holds whole numbers of this size exactly, so adding
    // 299 and then 1 second gives exactly 300.
    double wallMs = 1.7e12;
    std::vector<Report> reports;
};

TEST_F(FacesTest, TheHeadShowsLevelExperienceAndNameFromTheLevelRows) {
    // Sample rows: level 2 starts at 150, level 3 needs 350 more (from 500); the table ends at 100.
    const struct {
        // Both numbers of the text count from the level's start. With xp 325 and maxXp 500 at
        // level 2, 325 - 150 = 175 and 500 - 150 = 350 give "175/350", and the bar stands at 175 /
        // 350 = 0.5.
        std::int32_t level, xp, maxXp;
        const char* text;
        double bar;
    } cases[] = {
        {2, 150, 500, "0/350", 0.0},
        {2, 325, 500, "175/350", 0.5},
        {2, 500, 500, "350/350", 1.0},
        {2, 100, 500, "0/350", 0.0},  // behind the level's start {0, 10, 1234567, "?\?\?/123万", 0.0},  // no
                                      // row for the level
        {100, 0, 0, "", 1.0},  // the last level: no next row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        auto p = record(c.level, c.xp);
        p->maxXp = c.maxXp;
        // The last level's experience comes from the catalogue: the row's requirement is text, so
        // it is parsed, and 7 is added to get "7/满级". The 0 in the table is overwritten. The
        // sample must have a row for level 100, since the pointer is not checked.
        if (c.level == 100)
            p->xp = std::atoi(UserProxy::getInstance().getUserLvById("100")->xp_required.c_str()) + 7;
        head()->setUserHeadInfo(p);
        EXPECT_EQ(head()->lvlTf->labels().value_or(""), std::to_string(c.level));
        EXPECT_EQ(head()->expTf->text(), c.level == 100 ? std::string("7/满级") : std::string(c.text));
        EXPECT_DOUBLE_EQ(head()->expMc->value(), c.bar);
        EXPECT_EQ(head()->nameTf->text(), "岛主");
    }
    // An empty name must give the fixed substitute text. The face was just filled with a real
    // name, so a fill that skipped empty names would leave the old one standing and fail here.
    auto nameless = record(2, 150);
    nameless->name.clear();
    head()->setUserHeadInfo(nameless);
    EXPECT_EQ(head()->nameTf->text(), UIPlayerInfoFace::kNoName);
    // The platform-VIP badge is never shown.
    EXPECT_FALSE(head()->ambrelMC->visible());
}

TEST_F(FacesTest, CountersWriteAmountsWithTheChineseUnits) {
    const struct {
        // Units start at one million, so 999999 stays plain and 1234567 becomes 123万, with the
        // rest cut off. Above 亿 the remainder counts in whole 万: 123456789 leaves 23456789, hence
        // 2345万, while the 9999 left of 100009999 is less than one 万 and disappears.
        double amount;
        const char* text;
    } cases[] = {
        {0, "0"},           {12.7, "12"},       {999999, "999999"},
        {1000000, "100万"}, {1234567, "123万"}, {100000000, "1亿"},
        {100005000, "1亿"}, {100009999, "1亿"}, {123456789, "1亿2345万"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto p = record(2, 150);
        p->setGold(c.amount);
        p->setFood(c.amount);
        // Cash and yuanbao are 32-bit. The cap of 2.0e9 keeps the cast within range should a
        // larger row be added; the present rows stay below it, so all four counters share one
        // expected text. The cast cuts 12.7 to 12.
        p->setCash(static_cast<std::int32_t>(std::min(c.amount, 2.0e9)));
        p->yuanbao = static_cast<std::int32_t>(std::min(c.amount, 2.0e9));
        res()->setUserHeadInfo(p);
        EXPECT_EQ(res()->goldTf->text(), c.text);
        EXPECT_EQ(res()->foodTf->text(), c.text);
        EXPECT_EQ(res()->cashTf->text(), c.text);
        EXPECT_EQ(res()->yuanbaoTf->text(), c.text);
        EXPECT_TRUE(res()->infoBox->visible());
        EXPECT_FALSE(res()->sneakInfoBox->visible());
    }
}

TEST_F(FacesTest, OnlyAPlainFileNameAddressesAHeadPicture) {
    const struct {
        // Accepted names hold just a file name. An empty one, or one with a slash, a backslash, a
        // query, a fragment or a percent escape, gives the default picture and is not trimmed into
        // something usable.
        const char* name;
        bool plain;
    } cases[] = {
        {"img_head2.png", true},
        {"10101.png", true},
        {"", false},
        {"../img_head2.png", false},
        {"head/img_head2.png", false},
        {"..\\head.png", false},
        {"https://elsewhere.example/head.png", false},
        {"img_head2.png?x=1", false},
        {"img_head2.png#top", false},
        {"%2e%2e%2fhead.png", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record(2, 150);
        p->profile_img = c.name;
        head()->setUserHeadInfo(p);
        const std::string& shown = head()->headAddress();
        if (c.plain) {
            // Two checks are needed: the address must differ from the default, and it must contain
            // the given name, so a wrong but non-default picture fails too.
            EXPECT_NE(shown, UIPlayerInfoFace::kDefaultHead);
            EXPECT_NE(shown.find(c.name), std::string::npos);
        } else {
            EXPECT_EQ(shown, UIPlayerInfoFace::kDefaultHead);
        }
        // One picture in the holder, replacing the last.
        ASSERT_EQ(head()->holder->numChildren(), 1);
        // The count check above makes index 0 valid, and the ASSERT after the cast stops the test
        // before a null pointer would be used.
        auto* image = dynamic_cast<osvan::core::components::Image*>(head()->holder->getChildAt(0).get());
        ASSERT_TRUE(image);
        EXPECT_EQ(image->url().value_or(""), shown);
    }
    // A head picture "head" name goes to the head folder, others to the pet folder.
    auto p = record(2, 150);
    p->profile_img = "img_head2.png";
    head()->setUserHeadInfo(p);
    EXPECT_NE(head()->headAddress().find("/head/img_head2.png"), std::string::npos);
    p->profile_img = "10101.png";
    // The face keeps the record it was given: changing the field on p and calling resetHeadIcon is
    // enough, without a second setUserHeadInfo.
    head()->resetHeadIcon();
    EXPECT_NE(head()->headAddress().find("/pet/10101.png"), std::string::npos);
}

TEST_F(FacesTest, FightPowerIsRoundedUpAndItsGroupFollowsTheSwitch) {
    // A pet whose only strength is the home bonus, read at the home score the count sets.
    auto pet = std::make_shared<me::model::vo::PetVo>();
    // The pet's index is text while the fight list holds numbers, so "501" here has to match the
    // 501 in _fightDragonArr. The zeros match no pet of this test.
    pet->index = "501";
    UserProxy::getInstance().map->petArr().push_back(pet);
    me::model::proxy::FightProxy::getInstance()._fightDragonArr = {501, 0, 0};
    me::model::vo::VoServices::homeExtra = [](const me::model::vo::PetVo& p) {
        me::model::vo::VoServices::StatExtra e;
        e.atk = p.currHomePoint;
        return e;
    };
    const struct {
        // The shown power is a tenth of the score, rounded up: 12341 gives 1234.1 and so 1235,
        // 12340 gives exactly 1234, and 0 stays 0.
        std::int32_t homeScore;
        const char* shown;
    } cases[] = {{12341, "1235"}, {12340, "1234"}, {0, "0"}};
    for (const auto& c : cases) {
        // The score is set on the logged-in user, not on a record passed to the face;
        // resetPlayerPower takes it from there.
        user().CurrentHomeGrade = c.homeScore;
        head()->resetPlayerPower();
        EXPECT_EQ(head()->fightPowerTxt->text(), c.shown) << c.homeScore;
    }
    for (bool on : {false, true}) {
        params(Value::object({{"FightPower_Button", Value(on)}}));
        // Each switch position has its own score. The hidden group must go from "0" to "9" and the
        // visible one then to "5", so an update skipped while hidden would show up.
        user().CurrentHomeGrade = on ? 50 : 90;
        head()->setUserHeadInfo(record(2, 150));
        head()->resetPlayerPower();
        EXPECT_EQ(head()->fightPowerBox->visible(), on);
        EXPECT_EQ(head()->fightPowerTxt->text(), on ? "5" : "9");  // updated either way
    }
}

TEST_F(FacesTest, HeadTapsReportTheirButtonsAtHomeAndNothingAway) {
    head()->setUserHeadInfo(record(2, 150));
    const struct {
        // The common base type lets buttons, a label and the picture holder share one table, which
        // the second loop taps again away from home.
        std::shared_ptr<osvan::core::components::Component> control;
        const char* callback;
    } cases[] = {
        {head()->labaBtn, "sendSystemMsg"},
        {head()->quickChargeFarmBtn, "quickChargeFarmBtn"},
        {head()->quickzhongzhiBtn, "quickzhongzhiBtn"},
        {head()->quickChargeGoldBtn, "autoCollectGold"},
        {head()->nameTf, "showGameSetting"},
        {head()->holder, "showGameSetting"},
    };
    // The gold button reports here because SetUp gave a player whose last use is 0. Within 300
    // seconds a second tap would be refused, so it is tapped once in this loop.
    for (const auto& c : cases) {
        reports.clear();
        tap(c.control);
        EXPECT_EQ(reported(), std::vector<std::string>{c.callback}) << c.callback;
    }
    for (auto state : {UserProxy::VISITE_FRIEND, UserProxy::Sneak_STRANGER}) {
        // The state must change before setUserHeadInfo, because the fill decides which quick
        // buttons are visible.
        UserProxy::setUserState(state);
        head()->setUserHeadInfo(record(9, 0));
        for (const auto& b :
             {head()->quickChargeGoldBtn, head()->quickChargeFarmBtn, head()->quickzhongzhiBtn})
            EXPECT_FALSE(b->visible());
        // tap() reaches hidden buttons, so the empty list shows that the handlers check the state
        // themselves and do not rely on being invisible.
        reports.clear();
        for (const auto& c : cases)
            tap(c.control);
        EXPECT_TRUE(reports.empty()) << state;
    }
}

TEST_F(FacesTest, QuickGoldIsTakenOnceInThreeHundredServerSeconds) {
    head()->setUserHeadInfo(record(2, 150));
    // Cut to 32 bits like the stored field, so the two compare exactly.
    const auto now = [] { return static_cast<std::int32_t>(user().getNowServerTime()); };
    // The first tap after a login (the record's time is 0) is always taken.
    ASSERT_EQ(user().lastUseAutoCollectGoldTs, 0);
    tap(head()->quickChargeGoldBtn);
    EXPECT_EQ(reported(), std::vector<std::string>{"autoCollectGold"});
    // Time moves only through wait(), so reading the clock after the tap gives the same second the
    // tap stored.
    const std::int32_t first = now();
    EXPECT_EQ(user().lastUseAutoCollectGoldTs, first);

    reports.clear();
    wait(299);
    tap(head()->quickChargeGoldBtn);
    EXPECT_TRUE(reports.empty());
    // A refused tap must not move the stored time. If it did, each impatient tap would start the
    // 300 seconds again.
    EXPECT_EQ(user().lastUseAutoCollectGoldTs, first);
    ASSERT_TRUE(UIInfoMsgAlert::getInstance()->isShown());
    EXPECT_EQ(UIInfoMsgAlert::getInstance()->text(), UIPlayerInfoFace::kQuickGoldTooSoon);
    UIInfoMsgAlert::getInstance()->tap();

    // 299 + 1 = 300 seconds: the bound is inclusive, so the tap is accepted at exactly 300, and
    // the stored time becomes that of the accepted tap.
    wait(1);
    tap(head()->quickChargeGoldBtn);
    EXPECT_EQ(reported(), std::vector<std::string>{"autoCollectGold"});
    EXPECT_EQ(user().lastUseAutoCollectGoldTs, first + 300);
}

TEST_F(FacesTest, ResourceTapsOpenTheShopOrRechargeAndAwayOnlyHelpWorks) {
    auto p = record(2, 150);
    p->setCash(88);
    res()->setUserHeadInfo(p);
    const struct {
        std::shared_ptr<osvan::core::components::Component> control;
        const char* callback;
        // The letter travels as the single element of an array. A null letter stands for an empty
        // array, and a null callback for a control that must report nothing, as the amount label
        // next to its button.
        const char* letter;
    } cases[] = {
        {res()->goldBtn, "shopBtn", "g"},      {res()->foodBtn, "shopBtn", "f"},
        {res()->cashBtn, "shopBtn", "c"},      {res()->yuanbaoBtn, "payBtn", nullptr},
        {res()->helpBtn, "Help_Btn", nullptr}, {res()->goldTf, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        reports.clear();
        tap(c.control);
        if (!c.callback) {
            EXPECT_TRUE(reports.empty());
            continue;
        }
        // Fatal on purpose: reports[0] below is valid only if exactly one report came.
        ASSERT_EQ(reports.size(), 1u) << c.callback;
        EXPECT_EQ(reports[0].first, c.callback);
        const Value expected = c.letter ? Value::array({Value(c.letter)}) : Value::array();
        EXPECT_EQ(reports[0].second, expected);
    }

    UserProxy::setUserState(UserProxy::VISITE_FRIEND);
    p->setGold(1234567);
    // The state is read during the fill, so the same record has to be given again after the
    // switch. Gold stays readable at a friend's, while cash and yuanbao are masked.
    res()->setUserHeadInfo(p);
    EXPECT_EQ(res()->goldTf->text(), "123万");
    EXPECT_EQ(res()->cashTf->text(), "???");
    EXPECT_EQ(res()->yuanbaoTf->text(), "???");
    head()->setUserHeadInfo(record(31, 0));
    shot("faces-visit");
    for (const auto& b : {res()->goldBtn, res()->foodBtn, res()->cashBtn, res()->yuanbaoBtn})
        EXPECT_FALSE(b->visible());
    reports.clear();
    tap(res()->helpBtn);
    EXPECT_EQ(reported(), std::vector<std::string>{"Help_Btn"});
}

TEST_F(FacesTest, ARaidShowsTheSneaksLeftAndTheStealsLeft) {
    // A reference to the live model, so the changes below reach the face without being handed
    // over. resetForLogout in SetUp runs before each test touches it.
    auto& sneak = InteractProxy::getInstance()._sneakInfoModel;
    sneak.sneakLimit = 10;
    // Today starts at the zone's midnight: keep the raids of the test well after it.
    platform::runtime::DeviceClock::setUtcOffsetSeconds(0);
    // The remainder is the number of seconds since midnight. The oldest raid of today lies 1200
    // seconds back, so 1300 leaves a margin. At 1.0e9 the day is 6400 seconds old and no wait is
    // needed.
    if (std::fmod(user().getNowServerTime(), 86400) < 1300) wait(1300);
    const double now = user().getNowServerTime();
    // Three raids today, one the day before.
    for (double back : {10.0, 600.0, 1200.0, 2.0 * 86400})
        sneak.roblist.asArray().push_back(Value::object({{"oid", Value("x")}, {"ts", Value(now - back)}}));
    // Stamps 10, 600 and 1200 seconds back fall after midnight. The fourth lies 172800 seconds
    // back and is outside today at any hour.
    EXPECT_EQ(sneak.TodaySneakCount(), 3);

    UserProxy::setUserState(UserProxy::Sneak_STRANGER);
    res()->setUserHeadInfo(record(5, 0));
    EXPECT_FALSE(res()->infoBox->visible());
    EXPECT_TRUE(res()->sneakInfoBox->visible());
    // Both texts show what is left over the limit: 10 - 3 = 7 raids, and 5 - 0 = 5 steals, with 5
    // as the maximum when the parameter is absent.
    EXPECT_EQ(res()->sneakCountTXT->text(), "7/10");
    EXPECT_EQ(res()->stealCountTXT->text(), "5/5");
    sneak.stealCount = 2;
    res()->initStealIconShow();
    EXPECT_EQ(res()->stealCountTXT->text(), "3/5");
    shot("faces-raid");

    // The maximum is read at each refresh, not kept from the first fill: 8 - 2 = 6 gives "6/8".
    params(Value::object({{"SneakIntoOnce_StealFood_MaxCount", Value(8)}}));
    res()->initStealIconShow();
    EXPECT_EQ(res()->stealCountTXT->text(), "6/8");

    // Outside a raid the steal counter is left alone and the resources come back.
    UserProxy::setUserState(UserProxy::IN_HOME);
    // With no steals a refresh would give "8/8", so the unchanged "6/8" proves that the call did
    // nothing outside a raid.
    sneak.stealCount = 0;
    res()->initStealIconShow();
    EXPECT_EQ(res()->stealCountTXT->text(), "6/8");
    res()->setUserHeadInfo(record(5, 0));
    EXPECT_TRUE(res()->infoBox->visible());
    EXPECT_FALSE(res()->sneakInfoBox->visible());
}

TEST_F(FacesTest, RewardsFlyToTheIconsWhereTheyStandNow) {
    // An icon's x and y are in its parent's coordinates, so the parent must do the conversion to
    // the screen.
    const auto at = [](const std::shared_ptr<osvan::core::components::Clip>& icon) {
        return icon->parent()->localToGlobal({icon->x(), icon->y()});
    };
    const struct {
        const char* type;
        platform::display::Point expected;
    } cases[] = {
        {"g", at(res()->goldMc)},
        {"f", at(res()->foodMc)},
        {"c", at(res()->cashMc)},
        {"x", head()->localToGlobal({head()->expMc->x(), head()->expMc->y()})},
    };
    for (const auto& c : cases) {
        const auto point = UITopRightFace::counterPointOf(c.type);
        // The result is empty for an unknown letter, as "y" shows below, so it is tested before it
        // is dereferenced.
        ASSERT_TRUE(point) << c.type;
        EXPECT_DOUBLE_EQ(point->x, c.expected.x) << c.type;
        EXPECT_DOUBLE_EQ(point->y, c.expected.y) << c.type;
    }
    // The resource face sits right of the head info face.
    EXPECT_GT(UITopRightFace::counterPointOf("c")->x, UITopRightFace::counterPointOf("x")->x + 200);
    EXPECT_FALSE(UITopRightFace::counterPointOf("y"));
    // Read at the flight: a moved face gives its new place.
    const double before = UITopRightFace::counterPointOf("c")->x;
    res()->setX(res()->x() - 100);
    EXPECT_LT(UITopRightFace::counterPointOf("c")->x, before);
    // The face is shared with later tests, so its place is restored. The check above is an EXPECT,
    // which lets this line run even when it fails.
    res()->setX(res()->x() + 100);
}

TEST_F(FacesTest, AResizePlacesTheResourceFacesWideScreenBox) {
    me::view::mediator::userface::MdiTopRightFace mediator(res());
    auto& stage = uitest::ui().harness.stage();
    auto& context = osvan::core::utils::Context::getInstance();
    // Remembers the harness size. The last row uses it, with the offset read before anything
    // changes, so the loop ends in the starting state.
    const int w = stage.fullScreenWidth(), h = stage.fullScreenHeight();
    const struct {
        int width, height, offset;
    } cases[] = {{1600, 900, 80}, {1920, 1080, 90}, {w, h, context.offset_right()}};
    for (const auto& c : cases) {
        // The order matters: context.init works out the offset from the new stage size, and the
        // mediator then places the box by that offset.
        stage.setFullScreenSize(c.width, c.height);
        context.init(stage);
        mediator.handleNotification(platform::mvc::Notification("AppInitCommand_resize"));
        EXPECT_DOUBLE_EQ(res()->offset_box_right->right(), c.offset) << c.width;
    }
    // Not shown: nothing is placed.
    res()->hide();
    stage.setFullScreenSize(1600, 900);
    context.init(stage);
    mediator.handleNotification(platform::mvc::Notification("AppInitCommand_resize"));
    stage.setFullScreenSize(w, h);
    context.init(stage);
    EXPECT_DOUBLE_EQ(res()->offset_box_right->right(), context.offset_right());
}

}  // namespace
