// The mail box, the system messages, the paid broadcast and the login chain's windows against the
// development server's accounts "mailer" and "chainplayer": attachments credited by kind only once
// the server gives them, the popup's entries and grid, badges, friend messages, the ticker's texts,
// polls and slides on the manual clock, the broadcast's word rules and fee, the login bonus flags
// and the newcomer gift's claim.

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "MenuLinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/controller/command/constant/ConstCmdEmail.h"
#include "me/controller/command/constant/ConstCmdLoginBonus.h"
#include "me/controller/command/constant/ConstCmdNewPlayersContinueLoginBouns.h"
#include "me/controller/command/constant/ConstCmdUserSendSysMessage.h"
#include "me/controller/command/huodong/CmdNewPlayersContinueLoginBouns.h"
#include "me/controller/command/message/CmdEmail.h"
#include "me/controller/command/message/CmdLoginBonus.h"
#include "me/controller/command/message/CmdUserSendSysMessage.h"
#include "me/controller/command/userface/CmdPlayerOperateFace.h"
#include "me/model/proxy/SysMessageProxy.h"
#include "me/model/proxy/TaskProxy.h"
#include "me/module/map/effect/RewardCollect.h"
#include "me/view/panel/huodong/UIPanelNewPlayersContinueLoginBouns.h"
#include "me/view/panel/message/UILoginBonus.h"
#include "me/view/panel/message/UIPanelEmail.h"
#include "me/view/panel/message/UIPanelSystemMsg.h"
#include "me/view/panel/message/UIPanelUserSendSysMessage.h"
#include "me/view/panel/message/UIemailget.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "platform/data/Json.h"

namespace linktest {
namespace {

using EC = me::controller::command::constant::ConstCmdEmail;
using me::model::proxy::SysMessageProxy;
using me::model::proxy::UserProxy;
using me::model::vo::EmailInfoVo;
using me::view::panel::message::UIemailget;
using me::view::panel::message::UIPanelEmail;
using me::view::panel::message::UIPanelSystemMsg;

// Loads the tables of one development account from its 6002 reply on disk, unpacked as a game
// config reply, so that the tests run on the same data as that account.
Value tablesOf(const char* account) {
    std::ifstream in(std::string(DEVSERVER_FIXTURES_DIR) + "/6002@" + account + ".json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return me::constant::game::GameConfigReply::unpack(platform::data::Json::parse(text.str())["result"]);
}

// Builds a mail from the fields that decide its attachment: type picks the kind, tag says what or
// how much, num the counts. The content is derived from the id, as in "mail 31", so a cell showing
// another mail's text is noticed.
EmailInfoVo mail(const char* id, const char* type, const char* tag, const char* num) {
    EmailInfoVo m;
    m.id = id;
    m.type = type;
    m.tag = tag;
    m.num = num;
    m.content = std::string("mail ") + id;
    return m;
}

// The list shows the mails from its first row, each cell its own mail's text; cells past the last
// mail are hidden and empty.
void expectRowsFromTheTop(osvan::core::components::List& list, const me::model::vo::EmailInfoList& mails,
                          const std::string& name) {
    // The length is that of the whole list, while the loop below runs over the cells, which can be
    // fewer than the mails when the box is long or more when it is short.
    EXPECT_EQ(list.length(), static_cast<int>(mails.size())) << name;
    EXPECT_EQ(list.startIndex(), 0) << name;
    const auto& cells = list.cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto text =
            std::dynamic_pointer_cast<osvan::core::components::Label>(cells[i]->getChildByName("txtDes"));
        // A failed ASSERT returns from this helper alone; the test that called it goes on with its
        // next case.
        ASSERT_TRUE(text) << name;
        EXPECT_EQ(cells[i]->visible(), i < mails.size()) << name << " cell " << i;
        EXPECT_EQ(text->text(), i < mails.size() ? mails[i].content.str() : "") << name << " cell " << i;
    }
}

// The ids in list order, so one comparison catches a missing mail, an extra one and a changed
// order.
std::vector<std::string> mailIds(const me::model::vo::EmailInfoList& mails) {
    std::vector<std::string> out;
    for (const auto& m : mails)
        out.push_back(m.id);
    return out;
}

// Reads the panel's own rows by index and not its cells, so the result does not depend on how far
// the list is scrolled.
std::vector<std::string> rowIds(const UIPanelEmail& panel) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < panel.rowCount(); ++i)
        out.push_back(panel.row(i)["id"].toString());
    return out;
}

// Runs the mail, bonus, broadcast and newcomer commands against the fixture server. The facade,
// the proxies and the popups are shared between tests, so SetUp registers and zeroes what the
// tests rely on and TearDown undoes it.
class MailLinkTest : public MenuLinkHarness {
  protected:
    // A tap on the row's button, the server's answer and the popup closed: the id asked for.
    std::string takeRow(UIPanelEmail& panel, std::size_t row) {
        // The calls are counted before the tap, and settle(n + 1) then waits for one more.
        // Counting after the tap could already include the new call.
        const std::size_t n = server->calls().size();
        panel.tapRow(row, "getBtn");
        // This text matches no mail id, so a call that never came shows up as a failed comparison
        // in the caller.
        if (!settle(n + 1)) return "(no answer)";
        me::module::map::effect::RewardCollect::landAll();
        // A refused take goes through the same steps, since its call is answered and recorded too.
        // Closing the popups here keeps an error message from covering the next tap.
        closePopups();
        UIemailget::getInstance()->hide();
        return lastCallOf(6621)["paras"][0].toString();
    }

    void SetUp() override {
        MenuLinkHarness::SetUp();
        // The account's tables replace the sample after the base setup has run; TearDown loads the
        // default sample again.
        islandtest::loadSample(tablesOf("mailer"));
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<me::controller::command::message::CmdEmail>(EC::EmailCommand);
        f.registerCommand<me::controller::command::message::CmdLoginBonus>("LoginBonusCmd");
        f.registerCommand<me::controller::command::message::CmdUserSendSysMessage>("CmdUserSendSysMessage");
        f.registerCommand<me::controller::command::huodong::CmdNewPlayersContinueLoginBouns>(
            "NewPlayersContinueLoginBounsCommand");
        // The replies that most of the tests share. The mail queue (6620) and the ticker's poll
        // (6901) are set up by the tests that need them.
        shippedFixtures({"6603", "6621", "6003", "6713", "6904"});
        user().setTs(1800000000);
        // The balances start at zero, so a test can compare a total directly with the amount a
        // mail or gift gives.
        user().setGold(0);
        user().setFood(0);
        user().setCash(0);
        user().yuanbao = 0;
    }
    void TearDown() override {
        me::module::map::effect::RewardCollect::landAll();
        UIemailget::getInstance()->hide();
        auto& f = me::ApplicationFacade::getInstance();
        // The hide has to be sent while the mail command is still registered, because it is the
        // command that receives it; after the loop below nothing would.
        f.sendNotification(EC::EmailCommand, Value::array(), EC::EmailCommand_hide);
        for (const char* c : {EC::EmailCommand, "LoginBonusCmd", "CmdUserSendSysMessage",
                              "NewPlayersContinueLoginBounsCommand"})
            f.removeCommand(c);
        // The proxy lives on after the test. Without the reset, the polling and fetch time left by
        // one test would carry over into the next.
        SysMessageProxy::getInstance().resetForLogout();
        islandtest::loadSample();
        MenuLinkHarness::TearDown();
    }
    // Takes the mail through the command; true once the call is answered.
    bool take(const EmailInfoVo& m) {
        // True also for a refused take: an error reply counts as an answer. Tests of a refusal
        // therefore assert the return value and look at the balances afterwards.
        const std::size_t n = server->calls().size();
        me::ApplicationFacade::getInstance().sendNotification(
            EC::EmailCommand, Value::array({EmailInfoVo::fields().toValue(m)}), EC::EmailCommand_gift);
        const bool ok = settle(n + 1);
        // Rewards still flying are landed here, so the caller does not look at the screen or the
        // balances halfway through the effect.
        me::module::map::effect::RewardCollect::landAll();
        return ok;
    }
};

// What each kind gives, credited once the server has given the mail.
TEST_F(MailLinkTest, EachKindOfAttachmentIsCreditedOnceTheServerGivesIt) {
    // The expected balances are totals after a single take. Type 2 puts its tag into yuanbao
    // (100), type 5 into cash (50). Type 4 carries nothing, yet its popup still opens, with no
    // entries. Entries count lines and not pieces: two food bundles are one entry.
    struct Case {
        EmailInfoVo m;
        double gold, food;
        std::int32_t cash, yuanbao;
        std::size_t entries;
    } cases[] = {
        // num "0": each item once (30000 gold, 10000 food).
        {mail("31", "1", "8046_8064", "0"), 30000, 10000, 0, 0, 2},
        // Counts: the single item three times as one; the zero position skipped.
        {mail("32", "1", "8046_8064", "3_0"), 90000, 0, 0, 0, 1},
        {mail("33", "2", "100", "0"), 0, 0, 0, 100, 1},
        // A single food bundle twice: 2 x 1000 food.
        {mail("34", "3", R"({"itemid":"8049","num":2})", "0"), 0, 2000, 0, 0, 1},
        {mail("35", "4", "", "0"), 0, 0, 0, 0, 0},
        {mail("36", "5", "50", "0"), 0, 0, 50, 0, 1},
    };
    for (const auto& c : cases) {
        // Zeroed for each case; otherwise the 30000 gold of the first mail would be added to the
        // 90000 of the second.
        user().setGold(0);
        user().setFood(0);
        user().setCash(0);
        user().yuanbao = 0;
        ASSERT_TRUE(take(c.m)) << c.m.id;
        EXPECT_EQ(user().gold(), c.gold) << c.m.id;
        EXPECT_EQ(user().food(), c.food) << c.m.id;
        EXPECT_EQ(user().cash(), c.cash) << c.m.id;
        EXPECT_EQ(user().yuanbao, c.yuanbao) << c.m.id;
        EXPECT_TRUE(UIemailget::getInstance()->isShown()) << c.m.id;
        EXPECT_EQ(UIemailget::getInstance()->entries().size(), c.entries) << c.m.id;
        UIemailget::getInstance()->hide();
    }
}

// The amount is the tag's whole number read in 32 bits ("4294967295" is -1); a sum past the
// balance's range stops at its limit instead of wrapping.
TEST_F(MailLinkTest, LargeAttachmentAmountsHoldTheBalanceAtItsLimit) {
    // The upper limit of the balances below, 2147483647.
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const struct {
        EmailInfoVo m;
        std::int32_t yuanbao, cash;
        double food;
    } cases[] = {
        {mail("41", "2", "2147483647", "0"), kMax, 5, 5},
        {mail("42", "5", "2147483647", "0"), 5, kMax, 5},
        {mail("43", "2", "4294967295", "0"), 4, 5, 5},
        {mail("44", "5", "4294967295", "0"), 5, 4, 5},
        // 2147483647 bundles of 1000 food: the count times the bundle stops at the 32-bit limit.
        {mail("45", "3", R"({"itemid":"8049","num":2147483647})", "0"), 5, 5, 5.0 + kMax},
    };
    for (const auto& c : cases) {
        // Starting at 5 makes the limit matter: 5 + 2147483647 no longer fits in 32 bits, while
        // from 0 it would. It also leaves room for the -1 mails, which bring 5 down to 4.
        user().yuanbao = 5;
        user().setCash(5);
        user().setFood(5);
        ASSERT_TRUE(take(c.m)) << c.m.id;
        EXPECT_EQ(user().yuanbao, c.yuanbao) << c.m.id;
        EXPECT_EQ(user().cash(), c.cash) << c.m.id;
        // Food is a double and is not held at the 32-bit limit. Only the mail's amount stops
        // there, so the total is 5 + 2147483647 = 2147483652.
        EXPECT_EQ(user().food(), c.food) << c.m.id;
        UIemailget::getInstance()->hide();
    }
}

TEST_F(MailLinkTest, APetBundleMailStoresOnePetPerCount) {
    auto& island = *UserProxy::getInstance().map;
    // An egg the storage does not hold gives no entry, which counts as 0, so the test works
    // whether or not the account already has one.
    const auto count = [&] {
        const auto egg = island.getStorePetEggMapItemById("3001");
        return egg ? egg->count : 0;
    };
    const auto before = count();
    ASSERT_TRUE(take(mail("37", "3", R"({"itemid":"3001","num":2})", "0")));
    // Compared with the count before the mail, because the account's storage need not start empty.
    EXPECT_EQ(count(), before + 2);
}

TEST_F(MailLinkTest, ARefusedTakeCreditsNothingAndKeepsTheMail) {
    // The fault answers the next call, so it is pushed before the take.
    server->pushFault(errFault(503));
    // The take itself reports true because the server did answer. The refusal shows in the gold
    // that stays at 0 and in the reward popup that stays closed.
    ASSERT_TRUE(take(mail("31", "1", "8046_8064", "0")));
    closePopups();
    EXPECT_EQ(user().gold(), 0);
    EXPECT_FALSE(UIemailget::getInstance()->isShown());
}

TEST_F(MailLinkTest, ThePopupLaysSixEntriesInTwoRowsOfFiveAndShortensLargeCounts) {
    // Columns grow up to five and the rows follow: six entries need a grid of 5 x 2, which leaves
    // four cells unused. No entries still give one row, with zero columns.
    EXPECT_EQ(UIemailget::gridFor(6), std::make_pair(5, 2));
    EXPECT_EQ(UIemailget::gridFor(5), std::make_pair(5, 1));
    EXPECT_EQ(UIemailget::gridFor(0), std::make_pair(0, 1));
    // 8046 stands both first and last in the tag. Six entries mean that repeated items keep their
    // own places and are not merged.
    const auto six = UIemailget::entriesOf(mail("38", "1", "8046_8062_8064_8049_8066_8046", "0"));
    ASSERT_EQ(six.size(), 6u);
    me::model::vo::map::MapItem gold("1", 15000, "金币");
    // From ten thousand on, the count is written in units of 万: 15000 / 10000 = 1.5. The 9999
    // below is just under that and is written out in full.
    EXPECT_EQ(UIemailget::nameOf(gold), "金币 * 1.5万");
    gold.count = 9999;
    EXPECT_EQ(UIemailget::nameOf(gold), "金币 * 9999");
}

// Shown again for another mail, the popup's grid and cells are that mail's: a grid of the same
// shape keeps its cells, and nothing of the mail before stays in them.
TEST_F(MailLinkTest, ThePopupShownAgainShowsOnlyTheNewMailsEntriesInItsGrid) {
    using osvan::core::components::Box;
    using osvan::core::components::Label;
    // The entry counts run 2, 2, 6, 1, 2, so the grid is kept at the same shape once, grows to 5 x
    // 2, shrinks to a single cell and widens again.
    const EmailInfoVo mails[] = {
        mail("41", "1", "8046_8064", "0"),
        mail("42", "1", "8064_8049", "0"),
        mail("43", "1", "8046_8062_8064_8049_8066_8046", "0"),
        mail("44", "2", "100", "0"),
        mail("45", "1", "8049_8046", "0"),
    };
    for (const auto& m : mails) {
        const auto popup = UIemailget::show(m);
        uitest::frame();
        const auto& entries = popup->entries();
        const auto [cols, rows] = UIemailget::gridFor(entries.size());
        auto& list = *popup->rewardList;
        EXPECT_EQ(list.repeatX(), cols) << m.id;
        EXPECT_EQ(list.repeatY(), rows) << m.id;
        const auto& cells = list.cells();
        // The unused cells are part of the count: for six entries there are ten cells, and the
        // last four are checked to be empty.
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(cols * rows)) << m.id;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const auto name = std::dynamic_pointer_cast<Label>(cells[i]->getChildByName("itemName"));
            const auto holder = std::dynamic_pointer_cast<Box>(cells[i]->getChildByName("holder"));
            ASSERT_TRUE(name && holder) << m.id;
            const bool shown = i < entries.size();
            EXPECT_EQ(name->text(), shown ? UIemailget::nameOf(*entries[i]) : "") << m.id << " cell " << i;
            // Exactly one child is asked for, because a picture added on top of the previous
            // mail's would still look right in the checks below.
            ASSERT_EQ(holder->numChildren(), shown ? 1 : 0) << m.id << " cell " << i;
            if (!shown) continue;
            const auto picture =
                std::dynamic_pointer_cast<osvan::core::components::Image>(holder->getChildAt(0));
            ASSERT_TRUE(picture) << m.id << " cell " << i;
            EXPECT_EQ(picture->url().value_or(""), entries[i]->itemImageUrl()) << m.id << " cell " << i;
        }
        popup->hide();
    }
}

// The popup closes on a tap anywhere, the cover beside it included, except on the list itself
// (between its cells); the callback runs once it has closed.
TEST_F(MailLinkTest, ATapAnywhereButOnTheRewardListClosesThePopup) {
    using platform::display::Point;
    // Names the object whose own coordinates a case's point is given in; it is turned into a stage
    // point just before the tap.
    enum On { List, Popup, Cover };
    // Six entries fill a row of five, so the first row has gaps between its cells to tap on.
    const EmailInfoVo six = mail("38", "1", "8046_8062_8064_8049_8066_8046", "0");
    const struct {
        const char* name;
        On on;
        Point local;
        bool closes;
    } cases[] = {
        {"the list between two cells", List, {98, 10}, false},
        {"a cell", List, {48, 48}, true},
        {"the popup's ground", Popup, {20, 300}, true},
        {"the cover beside it", Cover, {4, 4}, true},
    };
    for (const auto& c : cases) {
        int calls = 0;
        const auto popup = UIemailget::show(six, [&calls] { ++calls; });
        // The clock moves in thirty steps of 50 ms with the tweens ticked after each one, so the
        // popup has come to rest before its points are measured.
        for (int t = 0; t < 1500; t += 50) {
            advance(50);
            App::tween().tick();
        }
        uitest::frame();
        ASSERT_TRUE(popup->isShown()) << c.name;
        ASSERT_TRUE(popup->modalCover()) << c.name;
        const platform::display::DisplayObject* target = c.on == List    ? popup->rewardList.get()
                                                         : c.on == Popup ? popup.get()
                                                                         : popup->modalCover().get();
        // Measured for each show, after the frame, because the target's place on the stage depends
        // on the popup's layout at that moment.
        const Point at = target->localToGlobal(c.local);
        uitest::ui().harness.tap(at.x, at.y);
        EXPECT_EQ(popup->isShown(), !c.closes) << c.name;
        EXPECT_EQ(calls, c.closes ? 1 : 0) << c.name;
        popup->hide();
        // One call in every case. Where the tap closed the popup, this hide must not run the
        // callback again; where the tap on the gap left it open, this hide is what runs it.
        EXPECT_EQ(calls, 1) << c.name;
    }
}

// A take through the box's button: once the server gives the mail, the box and the player's list
// both lose that one mail and keep the others in order; a refused take keeps it in both.
TEST_F(MailLinkTest, ATakenMailLeavesTheBoxAndTheListAndARefusedOneStays) {
    shippedFixtures({"6620"});
    auto& users = UserProxy::getInstance();
    std::size_t n = server->calls().size();
    // Loads the player's list through the real call, so the box is opened on mails that came from
    // a reply.
    users.getMailQueue();
    ASSERT_TRUE(settle(n + 1));
    // Two cases take a mail, so three leave one for the tap at the end. With three the first
    // case's row 1 also has a mail on both sides.
    ASSERT_GE(users.emailArr().size(), 3u);
    auto& f = me::ApplicationFacade::getInstance();
    f.sendNotification(EC::EmailCommand, me::controller::command::userface::CmdPlayerOperateFace::mailBody(),
                       EC::EmailCommand_show);
    auto panel = UIPanelEmail::getInstance();
    ASSERT_TRUE(panel->isShown());
    // The expected ids, kept by the test itself. They lose an id when a take succeeds, and both
    // the player's list and the panel's rows are compared with them.
    std::vector<std::string> left = mailIds(users.emailArr());
    ASSERT_EQ(rowIds(*panel), left);

    struct Case {
        const char* name;
        std::size_t row;
        bool refused;
    } cases[] = {{"the middle row", 1, false}, {"a refused take", 0, true}, {"the last row", 99, false}};
    auto& list = *panel->msgList;
    for (const auto& c : cases) {
        if (c.refused) server->pushFault(errFault(503));
        // Row 99 stands for the last one: min brings it down to rowCount() - 1, whatever the
        // earlier cases have left.
        const std::size_t row = std::min(c.row, panel->rowCount() - 1);
        // The id is checked for the refused take too, since the request went out with it before
        // the server refused.
        EXPECT_EQ(takeRow(*panel, row), left[row]) << c.name;
        if (!c.refused) left.erase(left.begin() + static_cast<std::ptrdiff_t>(row));
        EXPECT_EQ(mailIds(users.emailArr()), left) << c.name;
        EXPECT_EQ(rowIds(*panel), left) << c.name;
        EXPECT_EQ(panel->mailCount(), static_cast<int>(left.size())) << c.name;
        // The cells are compared after a frame has run, so that the list has drawn the changed
        // rows.
        uitest::frame();
        expectRowsFromTheTop(list, users.emailArr(), c.name);
    }
    // A tap on the first cell's button after the drops takes the mail now shown first.
    ASSERT_FALSE(left.empty());
    // This tap goes through the stage at the button's real position and not through tapRow, so it
    // shows that a reused cell's button acts for the mail now displayed in it.
    const auto button = list.cells().front()->getChildByName("getBtn");
    ASSERT_TRUE(button);
    const auto at = button->localToGlobal({4, 4});
    n = server->calls().size();
    uitest::ui().harness.tap(at.x, at.y);
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(lastCallOf(6621)["paras"][0].toString(), left.front());
}

// A box longer than its window, scrolled down before each take: the taken mail leaves both lists
// wherever its row was (the top one, one between, the last), the list is back at its first row with
// every cell showing its own mail, and the mail badge counts the rest.
TEST_F(MailLinkTest, ATakeFromALongScrolledBoxShowsTheRestFromTheTop) {
    // The queue is an object keyed by mail id, as the reply's mailQueue is. Fourteen mails, 101 to
    // 114, are more than the window has cells.
    Value queue = Value::object();
    for (int i = 1; i <= 14; ++i) {
        auto m = mail(std::to_string(100 + i).c_str(), "2", "5", "0");
        queue.set(m.id.str(), EmailInfoVo::fields().toValue(m));
    }
    auto& users = UserProxy::getInstance();
    // Handed to the proxy directly, so opening this box needs no call and takeRow counts only the
    // takes.
    users.takeMailQueue(Value::object({{"mailQueue", queue}}));
    auto& f = me::ApplicationFacade::getInstance();
    f.sendNotification(EC::EmailCommand, me::controller::command::userface::CmdPlayerOperateFace::mailBody(),
                       EC::EmailCommand_show);
    auto panel = UIPanelEmail::getInstance();
    ASSERT_TRUE(panel->isShown());
    auto& list = *panel->msgList;
    uitest::frame();
    // With as many cells as mails the list could not scroll, and the cases below would prove
    // nothing.
    ASSERT_LT(list.cells().size(), users.emailArr().size());

    const struct {
        const char* name;
        std::size_t row;  // past the end: the last row
    } cases[] = {{"the top row", 0}, {"a row between", 5}, {"the last row", 99}, {"the top row again", 0}};
    for (const auto& c : cases) {
        std::vector<std::string> left = mailIds(users.emailArr());
        list.scrollTo(list.length() - 1);
        uitest::frame();
        // Checked in each case, because every take shortens the box; the fourth one starts with
        // eleven mails and still has to be scrolled.
        ASSERT_GT(list.startIndex(), 0) << c.name;
        const std::size_t row = std::min(c.row, panel->rowCount() - 1);
        // The row counts mails from the top of the box, not cells in the window, so the top row
        // can be taken while the list is scrolled to its end.
        EXPECT_EQ(takeRow(*panel, row), left[row]) << c.name;
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(row));
        EXPECT_EQ(mailIds(users.emailArr()), left) << c.name;
        EXPECT_EQ(rowIds(*panel), left) << c.name;
        uitest::frame();
        expectRowsFromTheTop(list, users.emailArr(), c.name);
        EXPECT_EQ(panel->tfemailCount->text(), std::to_string(left.size())) << c.name;
        EXPECT_TRUE(panel->emailCountBox->visible()) << c.name;
    }
}

// The panel is filled directly through initContent, without a server, to check how one fill is
// divided among the badges.
TEST_F(MailLinkTest, TheBadgesCountMailsGiftsAndHelpRequestsAndHideAtZero) {
    auto panel = UIPanelEmail::getInstance();
    Value mails = Value::array({EmailInfoVo::fields().toValue(mail("1", "4", "", "0")),
                                EmailInfoVo::fields().toValue(mail("2", "4", "", "0"))});
    // Message 1 is a gift and the two 16s are help requests, giving 1 and 2. Message 999 is
    // counted by neither badge.
    const auto tips = UserProxy::msgTipsOf(platform::data::Json::parse(
        R"({"21":{"msgid":"16"},"22":{"msgid":"1"},"23":{"msgid":"16"},"24":{"msgid":"999"}})"));
    Value tipValues = Value::array();
    for (const auto& t : tips)
        tipValues.push(me::model::vo::SendMsgTipVo::fields().toValue(t));
    panel->initContent(mails, tipValues, Value::array());
    EXPECT_EQ(panel->mailCount(), 2);
    EXPECT_EQ(panel->giftCount(), 1);
    EXPECT_EQ(panel->helpCount(), 2);
    // A fill leaves the panel on the mail tab, so the rows are the two mails.
    EXPECT_EQ(panel->CurType, UIPanelEmail::Mail);
    EXPECT_EQ(panel->rowCount(), 2u);
    // The same panel filled again with nothing: the badges shown before have to go away and not
    // merely keep their old number.
    panel->initContent(Value::array(), Value::array(), Value::array());
    EXPECT_FALSE(panel->emailCountBox->visible());
    EXPECT_FALSE(panel->giftCountBox->visible());
    EXPECT_FALSE(panel->firendCountBox->visible());
}

TEST_F(MailLinkTest, RaidTextsArePickedOncePerFillAndShowTheNameAsPlainText) {
    auto panel = UIPanelEmail::getInstance();
    const Value raids =
        platform::data::Json::parse(R"([{"name":"<b>x</b>","oid":"a"},{"name":"y","oid":"b"}])");
    panel->initContent(Value::array(), Value::array(), raids);
    // The second tab holds the raids; its rows are built from the third list given to initContent.
    panel->tabBtn->setSelectedIndex(1);
    ASSERT_EQ(panel->CurType, UIPanelEmail::Raid);
    const std::string first = panel->rowText(0);
    // A find from the end limited to position 0 succeeds only if the text begins with the name,
    // whose <b> marks must come through as typed.
    EXPECT_EQ(first.rfind("[<b>x</b>]", 0), 0u);
    // A text picked anew at each reading could change while the player scrolls, so a second
    // reading must give the same one.
    EXPECT_EQ(panel->rowText(0), first);
}

TEST_F(MailLinkTest, AFriendGiftIsCreditedOnlyWhenTheServerAcceptsIt) {
    // Sends the accept for one fixed message, id 22, and varies the template. It returns true for
    // a refusal as well, like take().
    auto accept = [&](const char* messageid) {
        me::model::vo::SendMsgTipVo tip;
        tip.id = "22";
        tip.messageid = messageid;
        const std::size_t n = server->calls().size();
        me::ApplicationFacade::getInstance().sendNotification(
            EC::EmailCommand, Value::array({me::model::vo::SendMsgTipVo::fields().toValue(tip)}),
            EC::EmailCommand_accept);
        const bool ok = settle(n + 1);
        me::module::map::effect::RewardCollect::landAll();
        return ok;
    };
    // Template 1 gives 2000 food (item 8038).
    server->pushFault(errFault(503));
    ASSERT_TRUE(accept("1"));
    closePopups();
    EXPECT_EQ(user().food(), 0);
    // The same message again: the refusal before it has not used the gift up, and this time the
    // food arrives.
    ASSERT_TRUE(accept("1"));
    // The server is asked with the message's own id, not with the number of its template.
    EXPECT_EQ(lastCallOf(6603)["paras"][0].toString(), "22");
    EXPECT_GT(user().food(), 0);
    // A help request gives nothing but is still accepted.
    const double food = user().food();
    // The answer is waited for, so this shows that the call was made; the food standing still
    // shows that the template gives nothing.
    ASSERT_TRUE(accept("16"));
    EXPECT_EQ(user().food(), food);
}

TEST_F(MailLinkTest, TickerTextsByType) {
    // Each message is turned into markup on its own. A type 3 message and a type 1 message with an
    // unknown item give an empty text. In type 9 the name and the words come from a player, so <
    // and > are escaped and cannot act as tags.
    struct Case {
        const char* msg;
        const char* text;
    } cases[] = {
        {R"({"type":2,"name":"a"})",
         "恭喜<font color='#fff88a'>[a]</font>在争霸赛中获得<font color='#00FF33'>第一名</font>"},
        {R"({"type":4,"name":"g","datas":[3,2]})",
         "<font color='#fff88a'>[g]</font>公会浴血奋战,成功<font color='#00FF33'></font>"},
        {R"({"type":8,"name":"a","datas":[12]})",
         "恭喜<font color='#fff88a'>[a]</font>在争霸赛中连胜<font color='#00FF33'>12场</font>"},
        {R"({"type":9,"name":"<i>","datas":["<b>hi</b>"]})",
         "<font color='#fff88a'>[&lt;i&gt;]</font><font color='#00FF33'>&lt;b&gt;hi&lt;/b&gt;</font>"},
        {R"({"type":3,"name":"a"})", ""},
        {R"({"type":1,"name":"a","datas":["nope"]})", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIPanelSystemMsg::textOf(platform::data::Json::parse(c.msg)), c.text) << c.msg;
    // Type 1 carries an item id, and the text shows the catalog's name for it: 8046 becomes
    // 30000金币.
    EXPECT_NE(
        UIPanelSystemMsg::textOf(platform::data::Json::parse(R"({"type":1,"name":"a","datas":["8046"]})"))
            .find("30000金币"),
        std::string::npos);
}

TEST_F(MailLinkTest, PollsFollowTheReplysDelayAndAFailedOneIsTriedAgainIn30Seconds) {
    auto& sys = SysMessageProxy::getInstance();
    // The reply's delay in seconds and the tick it should lead to: 10 is taken as it is, while 0
    // falls back to 30.
    struct Case {
        const char* next;
        std::int32_t tick;
    } cases[] = {{"0", 30}, {"10", 10}};
    for (const auto& c : cases) {
        fixture("6901",
                std::string(R"({"err":0,"result":{"nextFetchTime":)") + c.next + R"(,"sysMessage":[]}})");
        // The reset puts the fetch time back to 0, which is why the first poll of each case asks
        // with 0.
        sys.resetForLogout();
        const std::size_t n = server->calls().size();
        sys.setIsOpenPushSystemMsg(true);
        ASSERT_TRUE(settle(n + 1));
        EXPECT_EQ(sys.requestTick, c.tick) << c.next;
        EXPECT_EQ(lastCallOf(6901)["paras"][0].toInt(), 0);
        // Just before its time no second poll goes out; at its time one does, with the time sent.
        advance(1000LL * c.tick - 500);
        pumpUntil([] { return true; });
        EXPECT_EQ(server->calls().size(), n + 1);
        advance(1000);
        ASSERT_TRUE(settle(n + 2));
        // The second poll sends the time remembered from the first reply, no longer 0.
        EXPECT_GT(lastCallOf(6901)["paras"][0].toInt(), 0);
    }
    sys.resetForLogout();
    server->pushFault(errFault(503));
    const std::size_t n = server->calls().size();
    sys.setIsOpenPushSystemMsg(true);
    ASSERT_TRUE(settle(n + 1));
    closePopups();
    // A failed poll leaves the fetch time at 0, so the retry asks for the same span again.
    EXPECT_EQ(sys.lastFetchTs, 0);
    advance(30000);
    ASSERT_TRUE(settle(n + 2));
}

TEST_F(MailLinkTest, TheStripSlidesEachAnnouncementAndANewReplyCutsTheRunningOne) {
    auto strip = UIPanelSystemMsg::getInstance();
    strip->initShow();
    // The next poll is 600 seconds away. The test moves the clock by less than 13, so no reply of
    // the poll's own interrupts the strip.
    fixture("6901", R"({"err":0,"result":{"nextFetchTime":600,"sysMessage":[]}})");
    auto& sys = SysMessageProxy::getInstance();
    sys.setIsOpenPushSystemMsg(true);
    ASSERT_TRUE(settle(server->calls().size()));
    const Value two = platform::data::Json::parse(
        R"({"sysMessage":[{"type":2,"name":"a"},{"type":8,"name":"b","datas":[3]}]})");
    strip->updateMsg(two);
    ASSERT_TRUE(strip->holder());
    // An announcement starts at x 370 and slides to the left, so being back at 370 later means
    // that a new one has begun.
    EXPECT_EQ(strip->holder()->x(), 370);
    EXPECT_TRUE(strip->msgBox->visible());
    // The slides run on the frames' tweens; the steps on the timer's clock.
    uitest::ui().harness.step(150);
    EXPECT_LT(strip->holder()->x(), 370);
    // Just past the five seconds of the first announcement. It leaves the queue when its time is
    // over, so one is left and has started from the right edge.
    advance(5100);
    ASSERT_EQ(strip->queue().size(), 1u);
    ASSERT_TRUE(strip->holder());
    EXPECT_EQ(strip->holder()->x(), 370);
    // A new reply in the middle: the old steps are gone, the new one runs its own 5 seconds.
    advance(2500);
    strip->updateMsg(platform::data::Json::parse(R"({"sysMessage":[{"type":2,"name":"c"}]})"));
    // The old announcement had run 2.5 s when it was cut. Had its timer survived, it would have
    // fired 2.5 s later, within these 3 s, and emptied the queue too early.
    advance(3000);
    EXPECT_EQ(strip->queue().size(), 1u);
    // 3000 + 2100 = 5100 ms since the new reply, so its announcement is over and the strip hides
    // with its queue empty.
    advance(2100);
    EXPECT_TRUE(strip->queue().empty());
    EXPECT_FALSE(strip->msgBox->visible());
}

TEST_F(MailLinkTest, BroadcastWordRules) {
    fw::utils::WarnningWords words;
    using P = me::view::panel::message::UIPanelUserSendSysMessage;
    // No list yet, or a failed one: words are the server's to refuse.
    EXPECT_EQ(P::problemOf("xaby", words), "");
    // The list is split at commas, its words are trimmed and blank ones dropped. Untrimmed, " ab"
    // would not be found in "xaby"; a blank word that was kept would ban "x y" for its space.
    words.setText(" ab, ,cd");
    struct Case {
        const char* text;
        const char* problem;
    } cases[] = {
        {"xaby", P::kBanned}, {"xcdy", P::kBanned}, {"x y", ""}, {"", P::kEmpty}, {P::kPrompt, P::kEmpty}};
    for (const auto& c : cases)
        EXPECT_EQ(P::problemOf(c.text, words), c.problem) << c.text;
}

TEST_F(MailLinkTest, TheBroadcastTakesItsFeeOnlyWhenSent) {
    // Sends and waits for the answer. The attempt without enough yuanbao below does not use it,
    // because no call comes that could be waited for.
    auto send = [&] {
        const std::size_t n = server->calls().size();
        me::ApplicationFacade::getInstance().sendNotification(
            "CmdUserSendSysMessage", Value::array({Value("大家好"), Value(1)}), "CmdUserSendSysMessage_note");
        return settle(n + 1);
    };
    // 10 is less than the fee of 50, so the command stops before it reaches the server and the
    // number of calls stays the same.
    user().yuanbao = 10;
    const std::size_t before = server->calls().size();
    me::ApplicationFacade::getInstance().sendNotification(
        "CmdUserSendSysMessage", Value::array({Value("大家好"), Value(1)}), "CmdUserSendSysMessage_note");
    closePopups();
    EXPECT_EQ(server->calls().size(), before);
    user().yuanbao = 80;
    server->pushFault(errFault(503));
    ASSERT_TRUE(send());
    closePopups();
    // The refused broadcast leaves all 80. The accepted one after it brings 80 - 50 = 30, so the
    // fee is taken on the answer and not on sending.
    EXPECT_EQ(user().yuanbao, 80);
    ASSERT_TRUE(send());
    EXPECT_EQ(user().yuanbao, 30);
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6904)["paras"]), R"(["大家好",1])");
}

TEST_F(MailLinkTest, LoginBonusFlagsFalseFalseTrue) {
    using me::view::panel::message::UILoginBonus;
    auto& f = me::ApplicationFacade::getInstance();
    // One flag for each login day so far: days 1 and 2 have nothing left to take and day 3 is
    // open, which makes openCount 1.
    user().contiDayGifts = Value::array({Value(false), Value(false), Value(true)});
    Value ids = Value::array();
    for (const auto& item : me::model::proxy::TaskProxy::getInstance().getLoginBonus())
        ids.push(Value(item->id));
    ASSERT_EQ(ids.size(), 5u);
    f.sendNotification("LoginBonusCmd", Value::array({ids, user().contiDayGifts}), "LoginBonusCmd_show");
    auto w = UILoginBonus::getInstance();
    ASSERT_TRUE(w->isShown());
    EXPECT_EQ(w->openCount(), 1);
    // Frame 0 is the open day, 1 a day whose flag is false and 2 a day the flags do not reach yet;
    // here that is days 4 to 7.
    const int frames[] = {1, 1, 0, 2, 2, 2, 2};
    for (int d = 1; d <= 7; ++d)
        EXPECT_EQ(w->cardFrame(d), frames[d - 1]) << d;
    // Neither a day without an open gift nor a day still to come sends a call, so the count is
    // still 0 before the third card is tapped.
    w->tapCard(1);
    w->tapCard(5);
    EXPECT_EQ(server->calls().size(), 0u);
    w->tapCard(3);
    ASSERT_TRUE(settle(1));
    me::module::map::effect::RewardCollect::landAll();
    EXPECT_EQ(lastCallOf(6003)["paras"][0].toString(), "3");
    EXPECT_FALSE(w->isShown());
    // Days count from 1 and flags from 0, so day 3 is cleared at index 2.
    EXPECT_FALSE(user().contiDayGifts[2].toBoolean());
    EXPECT_EQ(user().food(), 10000);
    // The day is not offered twice.
    f.sendNotification("LoginBonusCmd", Value::array({Value(3)}), "LoginBonusCmd_OK");
    EXPECT_EQ(server->calls().size(), 1u);
}

TEST_F(MailLinkTest, ARefusedNewcomerClaimGivesTheButtonBack) {
    using me::view::panel::huodong::UIPanelNewPlayersContinueLoginBouns;
    auto& f = me::ApplicationFacade::getInstance();
    // The third day with the first two gifts taken. That gives state 0 for a taken day, 1 for the
    // one that can be claimed and 2 for one to come.
    user().newer7Gift = 3;
    user().new7Gifted = Value::array({Value(1), Value(2)});
    f.sendNotification("NewPlayersContinueLoginBounsCommand", Value::array({Value(true)}),
                       "NewPlayersContinueLoginBounsCommand_show");
    auto w = UIPanelNewPlayersContinueLoginBouns::getInstance();
    ASSERT_TRUE(w->isShown());
    EXPECT_EQ(w->stateOf(2), 0);
    EXPECT_EQ(w->stateOf(3), 1);
    EXPECT_EQ(w->stateOf(4), 2);
    EXPECT_TRUE(w->getBtn->visible());
    // The window opens on the claimable day, so the item shown is the one the claim below sends.
    EXPECT_EQ(w->_curItemid, "8064");
    // Looking at a later day's gift hides the button. Going back to day 3 is needed before the
    // claim, so that the button belongs to the shown gift again.
    w->showGift(5);
    EXPECT_FALSE(w->getBtn->visible());
    w->showGift(3);
    server->pushFault(errFault(503));
    // The claim is sent as a notification and not by a tap, so the test disables the button
    // itself; the refusal then has something to give back.
    w->getBtn->setDisabled(true);
    f.sendNotification("NewPlayersContinueLoginBounsCommand", Value::array({Value(3), Value("8064")}),
                       "NewPlayersContinueLoginBounsCommand_getbouns");
    ASSERT_TRUE(settle(1));
    closePopups();
    EXPECT_FALSE(w->getBtn->disabled());
    // The refused claim must not mark the day as taken, or the second attempt could not succeed.
    EXPECT_EQ(user().new7Gifted.size(), 2u);
    f.sendNotification("NewPlayersContinueLoginBounsCommand", Value::array({Value(3), Value("8064")}),
                       "NewPlayersContinueLoginBounsCommand_getbouns");
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(user().new7Gifted.size(), 3u);
    // One claim's worth of item 8064, which is 10000 food; the refused attempt added nothing.
    EXPECT_EQ(user().food(), 10000);
    // The amount comes before the name here, shortened from ten thousand on: 15000 becomes 1.5万,
    // while 9999 stays as it is.
    EXPECT_EQ(UIPanelNewPlayersContinueLoginBouns::shownOf("1", 15000).name, "1.5万金币");
    EXPECT_EQ(UIPanelNewPlayersContinueLoginBouns::shownOf("3", 9999).name, "9999食物");
    f.sendNotification("NewPlayersContinueLoginBounsCommand", Value::array(),
                       "NewPlayersContinueLoginBounsCommand_hide");
}

}  // namespace
}  // namespace linktest
