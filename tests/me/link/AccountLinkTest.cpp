// The returning-player reward, the return code and the head icon against the development server,
// on the configuration of the account "returner" (the sample with the returning gift bundle, the
// head table and the elixir-king items): the refusals before a call, the claim, the save and the
// head change with the server's yes and no, the code kept out of the log, and the welcome video's
// window.

#include <fstream>
#include <sstream>
#include <string>

#include "App.h"
#include "MenuLinkHarness.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/controller/command/constant/ConstCmdChangeHeadIcon.h"
#include "me/controller/command/constant/ConstCmdLeavingReturnCode.h"
#include "me/controller/command/constant/ConstCmdOldPlayerReturnAction.h"
#include "me/controller/command/huodong/CmdLeavingReturnCode.h"
#include "me/controller/command/huodong/CmdOldPlayerReturnAction.h"
#include "me/controller/command/map/CmdChangeHeadIcon.h"
#include "me/model/proxy/PlayerProxy.h"
#include "me/view/panel/huodong/UILeavingReturnCode.h"
#include "me/view/panel/huodong/UIPanelOldPlayerReturnAction.h"
#include "me/view/panel/map/UIPanelChangeHeadIcon.h"
#include "me/view/panel/video/UIWelcomeVideoAlert.h"

namespace linktest {
namespace {

using me::controller::command::constant::ConstCmdLeavingReturnCode;
using me::controller::command::constant::ConstCmdOldPlayerReturnAction;
using me::controller::command::huodong::CmdLeavingReturnCode;
using me::controller::command::huodong::CmdOldPlayerReturnAction;
using me::view::panel::huodong::UILeavingReturnCode;
using me::view::panel::huodong::UIPanelOldPlayerReturnAction;
using me::view::panel::map::UIPanelChangeHeadIcon;
using Head = me::model::vo::UserHead;

// The table is out of order, so the expected lists show which one is sorted: 3005 comes before
// 3000 in the table but after it among the pets, while 67002 stays ahead of 67001 among the elixir
// kings, just as in the table.
TEST(HeadIcon, TheListsGroupPetHeadsByElementAndCountRowsOfFive) {
    // A row is id, picture, element and a last flag. 67001 has element "0" and flag "1", which
    // puts it in both the base and the elixir-king list. 67002 has the flag but element "k", so it
    // is missing from the base list.
    const std::vector<Head> table = {
        {1, "img_head1.png", "0", "0"}, {3005, "p5.png", "e", "0"},       {3001, "p1.png", "f", "0"},
        {3000, "p0.png", "e", "0"},     {2, "img_head2.png", "0", "0"},   {3002, "p2.png", "w", "0"},
        {3003, "p3.png", "p", "0"},     {3009, "x.png", "zz", "0"},       {3004, "p4.png", "m", "0"},
        {3010, "p10.png", "c", "0"},    {67002, "67002_k.png", "k", "1"}, {67001, "67001_k.png", "0", "1"},
    };
    const auto lists = UIPanelChangeHeadIcon::listsOf(table);
    const auto ids = [](const std::vector<Head>& heads) {
        std::vector<std::int32_t> out;
        for (const auto& h : heads)
            out.push_back(h.id);
        return out;
    };
    EXPECT_EQ(ids(lists.base), (std::vector<std::int32_t>{1, 2, 67001}));
    // e (by id), f, w, p, m, then c; the unknown element is left out.
    EXPECT_EQ(ids(lists.pets), (std::vector<std::int32_t>{3000, 3005, 3001, 3002, 3003, 3004, 3010}));
    EXPECT_EQ(ids(lists.danwang), (std::vector<std::int32_t>{67002, 67001}));
    // Heads divided by five, rounded up: 5 heads fill one row, 6 start a second, 10 still fit in
    // two and 11 need a third. No heads give no rows.
    const std::pair<std::size_t, int> rows[] = {{0, 0}, {1, 1}, {5, 1}, {6, 2}, {7, 2}, {10, 2}, {11, 3}};
    for (const auto& [heads, n] : rows)
        EXPECT_EQ(UIPanelChangeHeadIcon::rowsFor(heads), n) << heads;
    // The mark is the first head of the lists with the picture, base before the elixir kings.
    const auto at = UIPanelChangeHeadIcon::firstWith(lists, "67001_k.png");
    // An assertion that ends the test here, because the lines below dereference the result.
    ASSERT_TRUE(at);
    EXPECT_EQ(at->group, UIPanelChangeHeadIcon::Base);
    // The row counts heads from zero within the group: 67001 is the third base head, so 2. In the
    // elixir-king list the same picture would be at 1.
    EXPECT_EQ(at->row, 2);
    EXPECT_FALSE(UIPanelChangeHeadIcon::firstWith(lists, "gone.png"));
}

// keptPicture asks the callback whether an item is held and returns the picture to go on using.
// 67002 needs item 67002 itself, so holding 67001 does not help. 67004 is kept with nothing held,
// so an elixir-king picture as such does not depend on an item.
TEST(HeadIcon, AnElixirKingPictureWithoutItsItemFallsBackToTheDefault) {
    struct Case {
        const char* picture;
        std::int32_t held;  // the one time-limited item held, 0 none
        const char* kept;
    } cases[] = {
        {"67002_danwanghead.png", 0, "img_head1.png"},
        {"67002_danwanghead.png", 67001, "img_head1.png"},
        {"67002_danwanghead.png", 67002, "67002_danwanghead.png"},
        {"67004_danwanghead.png", 0, "67004_danwanghead.png"},
        {"img_head3.png", 0, "img_head3.png"},
        {"3000_zumbra_e_0.png", 0, "3000_zumbra_e_0.png"},
        {"", 0, ""},
    };
    // The callback stands in for the player's bag and says yes to one id, the one held in the
    // case.
    for (const auto& c : cases)
        EXPECT_EQ(
            UIPanelChangeHeadIcon::keptPicture(c.picture, [&](std::int32_t id) { return id == c.held; }),
            c.kept)
            << c.picture << " " << c.held;
}

// The right to leave a code is tested first: "abcd" has a good length and is still refused with
// kNoRight. After that 3 to 8 units pass: "ab" is too short, "abc" and "abcdefgh" are accepted,
// and nine letters are too long.
TEST(ReturnCode, TheLengthIsCountedIn16BitUnitsAfterTheRightAndTheEmptyTest) {
    // The three Chinese characters count as 3 although they take nine bytes in UTF-8. One
    // four-byte character and "a" make 2 + 1 = 3 units and pass; four of them and "a" make 9 and
    // fail, though that is five characters. The literals are split before "a" because a hex escape
    // would otherwise take it in as one more digit.
    struct Case {
        bool mayYet;
        Value code;
        const char* refusal;
    } cases[] = {
        {false, Value("abcd"), CmdLeavingReturnCode::kNoRight},
        {false, Value(""), CmdLeavingReturnCode::kNoRight},
        {true, Value(""), CmdLeavingReturnCode::kEmpty},
        {true, Value(), CmdLeavingReturnCode::kEmpty},
        {true, Value("ab"), CmdLeavingReturnCode::kBadLength},
        {true, Value("abc"), ""},
        {true, Value("abcdefgh"), ""},
        {true, Value("abcdefghi"), CmdLeavingReturnCode::kBadLength},
        {true, Value("回归码"), ""},
        // Characters past the basic plane take two units each.
        {true,
         Value("\xF0\x9F\x90\x89"
               "a"),
         ""},
        {true,
         Value("\xF0\x9F\x90\x89\xF0\x9F\x90\x89\xF0\x9F\x90\x89\xF0\x9F\x90\x89"
               "a"),
         CmdLeavingReturnCode::kBadLength},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CmdLeavingReturnCode::refusalOf(c.mayYet, c.code), c.refusal) << c.code.toString();
}

// The mask counts characters, not bytes, and keeps the length: four Chinese characters give two
// and two stars. A code of one character has nothing left to hide and is shown whole.
TEST(ReturnCode, ASavedCodeShowsOnlyItsFirstTwoCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "ab*"}, {"abcdefgh", "ab******"}, {"回归码吧", "回归**"}, {"x", "x"}};
    for (const auto& [code, shown] : cases)
        EXPECT_EQ(UILeavingReturnCode::maskedCode(code), shown) << code;
}

// A reward already taken outranks whatever was typed. Next comes the ID, then the code, so with
// both fields still at their hints the answer is kNoId. The hint texts count as no input, since an
// untouched field sends its hint.
TEST(ReturnReward, TheRefusalsComeInOrder) {
    struct Case {
        bool taken;
        Value id, code;
        const char* refusal;
    } cases[] = {
        {true, Value(), Value(), CmdOldPlayerReturnAction::kTaken},
        {true, Value("old-1"), Value("pw1"), CmdOldPlayerReturnAction::kTaken},
        {false, Value("请输入ID"), Value("请输入密码"), CmdOldPlayerReturnAction::kNoId},
        {false, Value(""), Value("pw1"), CmdOldPlayerReturnAction::kNoId},
        {false, Value(), Value("pw1"), CmdOldPlayerReturnAction::kNoId},
        {false, Value("old-1"), Value("请输入密码"), CmdOldPlayerReturnAction::kNoCode},
        {false, Value("old-1"), Value(""), CmdOldPlayerReturnAction::kNoCode},
        {false, Value("old-1"), Value("pw1"), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CmdOldPlayerReturnAction::refusalOf(c.taken, c.id, c.code), c.refusal)
            << c.taken << " " << c.id.toString() << " " << c.code.toString();
    // The whole sentence is compared, so a change to the wording or to the place of the amount
    // shows up here.
    EXPECT_EQ(CmdOldPlayerReturnAction::grantedText(300),
              "基于您在《灵珀争锋》中的充值记录，此次在《灵珀争锋2》中可领取300元宝并回归礼包奖励，已充入您的"
              "账户，请注意查收！");
}

// Fixture for the tests that send real calls to the development server. It sets up a known player
// and three commands, and takes down again what would outlive a test in the shared facade and
// windows.
class AccountLinkTest : public MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        std::ifstream in(DEVSERVER_FIXTURES_DIR "/6002@returner.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The reply is an envelope: its "result" part is what unpack turns into configuration
        // tables. They replace the loaded sample for the whole process, so TearDown has to load
        // the sample again.
        islandtest::loadSample(
            me::constant::game::GameConfigReply::unpack(platform::data::Json::parse(text.str())["result"]));
        // The facade is a single instance, so a command registered here stays until it is removed.
        // TearDown removes these three by the same names.
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<CmdOldPlayerReturnAction>(
            ConstCmdOldPlayerReturnAction::OldPlayerReturnActionCommand);
        f.registerCommand<CmdLeavingReturnCode>(ConstCmdLeavingReturnCode::LeavingReturnCodeCommand);
        f.registerCommand<me::controller::command::map::CmdChangeHeadIcon>(
            me::controller::command::constant::ConstCmdChangeHeadIcon::CmdChangeHeadIcon);
        // In these tests 6719 is the reward claim, 6712 the saving of the return code and 6008 the
        // head change.
        shippedFixtures({"6712", "6719", "6008"});
        // The starting player has not taken the reward, has recharged 12, which is above the 10
        // needed to leave a code, and has no code saved. The 20 yuanbao are the base for the later
        // 20 + 300 = 320.
        user().returnreward = 0;
        user().charge_amt = 12;
        user().returncode = Value();
        user().yuanbao = 20;
    }
    // The hide notifications must go out before the commands are removed, because it is the
    // command that carries a hide to its window. In the other order an open window would stay up
    // for the next test.
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        f.sendNotification(ConstCmdOldPlayerReturnAction::OldPlayerReturnActionCommand, Value::array(),
                           ConstCmdOldPlayerReturnAction::OldPlayerReturnActionCommand_hide);
        f.sendNotification(ConstCmdLeavingReturnCode::LeavingReturnCodeCommand, Value::array(),
                           ConstCmdLeavingReturnCode::LeavingReturnCodeCommand_hide);
        f.removeCommand(ConstCmdOldPlayerReturnAction::OldPlayerReturnActionCommand);
        f.removeCommand(ConstCmdLeavingReturnCode::LeavingReturnCodeCommand);
        using H = me::controller::command::constant::ConstCmdChangeHeadIcon;
        f.sendNotification(H::CmdChangeHeadIcon, Value::array(), H::CmdChangeHeadIcon_hide);
        f.removeCommand(H::CmdChangeHeadIcon);
        islandtest::loadSample();
        MenuLinkHarness::TearDown();
    }
    // Sends a notification and waits for the server to have received that many more calls. The
    // count is read before sending because the notification may already make the call. Note that
    // settle takes the total, not the increase.
    bool send(const char* name, const char* type, const Value& body, std::size_t calls) {
        const std::size_t n = server->calls().size();
        me::ApplicationFacade::getInstance().sendNotification(name, body, type);
        return settle(n + calls);
    }
    // Looks for the text anywhere inside a log line, so a secret is found even in the middle of a
    // longer message.
    static bool logged(const std::string& text) {
        for (const auto& l : App::log().lines())
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

// Claims three times: once against a fault, once granted, and once more after the reward is taken.
// The call counter n runs through all three and shows which attempts reached the server.
TEST_F(AccountLinkTest, TheRewardIsCreditedOnlyWhenTheServerGrantsIt) {
    using C = ConstCmdOldPlayerReturnAction;
    auto w = UIPanelOldPlayerReturnAction::getInstance();
    me::ApplicationFacade::getInstance().sendNotification(C::OldPlayerReturnActionCommand, Value(),
                                                          C::OldPlayerReturnActionCommand_show);
    ASSERT_TRUE(w->isShown());
    EXPECT_EQ(w->inputTXT_ID->text(), UIPanelOldPlayerReturnAction::kIdHint);
    EXPECT_EQ(w->inputTXT_psd->text(), UIPanelOldPlayerReturnAction::kCodeHint);
    // The claim button depends on returnreward, which SetUp put at 0; the same button is checked
    // again as disabled once the reward is taken.
    EXPECT_FALSE(w->canGetBtn->disabled());
    // A focus drops only the hint.
    w->inputTXT_ID->dispatchEvent(platform::events::FocusEvent(platform::events::FocusEvent::FOCUS_IN));
    EXPECT_EQ(w->inputTXT_ID->text(), "");
    w->inputTXT_ID->setText("old-77");
    w->inputTXT_ID->dispatchEvent(platform::events::FocusEvent(platform::events::FocusEvent::FOCUS_IN));
    EXPECT_EQ(w->inputTXT_ID->text(), "old-77");
    w->inputTXT_psd->dispatchEvent(platform::events::FocusEvent(platform::events::FocusEvent::FOCUS_IN));
    // The field becomes a password field by the time it has focus, so what is typed next is
    // masked.
    EXPECT_TRUE(w->inputTXT_psd->asPassword());
    w->inputTXT_psd->setText("k9secret");

    // Refused: nothing changes and the window stays with the inputs as typed.
    server->pushFault(errFault(503));
    // The fault pushed above answers one call. The claim after it gets the normal reply.
    std::size_t n = server->calls().size();
    w->claim();
    ASSERT_TRUE(settle(++n));
    closePopups();
    // The parameters go out as ID first, then code, unmasked. Later in the test the same code must
    // be missing from the log.
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6719)["paras"]), R"(["old-77","k9secret"])");
    EXPECT_EQ(user().returnreward, 0);
    EXPECT_EQ(user().yuanbao, 20);
    EXPECT_TRUE(w->isShown());
    EXPECT_EQ(w->inputTXT_psd->text(), "k9secret");
    advance(1000);

    // Nothing is typed again: the second claim works from the inputs the refused one left in the
    // fields.
    w->claim();
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(user().returnreward, 1);
    EXPECT_EQ(user().yuanbao, 320);
    ASSERT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), CmdOldPlayerReturnAction::grantedText(300));
    warning().pressOk();
    // Pressing OK on the message also takes the claim window away, unlike after the refusal, where
    // it stayed.
    EXPECT_FALSE(w->isShown());
    EXPECT_FALSE(logged("k9secret"));

    // Taken: a reopened window keeps its claim off, and the command refuses without a call.
    me::ApplicationFacade::getInstance().sendNotification(C::OldPlayerReturnActionCommand, Value(),
                                                          C::OldPlayerReturnActionCommand_show);
    EXPECT_TRUE(w->canGetBtn->disabled());
    // Sending the command directly goes round the disabled button, so this tests the command's own
    // refusal and not the window's.
    me::ApplicationFacade::getInstance().sendNotification(C::OldPlayerReturnActionCommand,
                                                          Value::array({Value("old-77"), Value("k9secret")}),
                                                          C::OldPlayerReturnActionCommand_getReward);
    EXPECT_EQ(warning().text(), CmdOldPlayerReturnAction::kTaken);
    closePopups();
    // n still stands at the granted claim, so the refused one made no call.
    EXPECT_EQ(server->calls().size(), n);
}

// Goes through the recharge limit, a fault, a successful save and a reopened window. The visible
// part, setBox or infoBox, tells whether the player has a saved code.
TEST_F(AccountLinkTest, TheCodeIsKeptOnlyWhenTheServerSavedIt) {
    using C = ConstCmdLeavingReturnCode;
    auto w = UILeavingReturnCode::getInstance();
    auto& f = me::ApplicationFacade::getInstance();
    f.sendNotification(C::LeavingReturnCodeCommand, Value(), C::LeavingReturnCodeCommand_show);
    ASSERT_TRUE(w->isShown());
    EXPECT_TRUE(w->setBox->visible());
    EXPECT_FALSE(w->infoBox->visible());
    EXPECT_TRUE(w->inputTXT->asPassword());

    // Below 10 recharged: refused before the server.
    user().charge_amt = 9;
    std::size_t n = server->calls().size();
    f.sendNotification(C::LeavingReturnCodeCommand, Value::array({Value("q7z")}),
                       C::LeavingReturnCodeCommand_send);
    ASSERT_TRUE(toast().isShown());
    EXPECT_EQ(toast().text(), CmdLeavingReturnCode::kNoRight);
    closePopups();
    EXPECT_EQ(server->calls().size(), n);
    // Exactly 10 is enough, as the accepted save below shows, while 9 was refused: the limit
    // itself is included.
    user().charge_amt = 10;

    // Meant for the next call alone; the same code sent again further down is saved.
    server->pushFault(errFault(503));
    ASSERT_TRUE(
        send(C::LeavingReturnCodeCommand, C::LeavingReturnCodeCommand_send, Value::array({Value("q7z")}), 1));
    closePopups();
    // The code is written to the player after the server's yes, so a failed call leaves it nil and
    // the input part in view.
    EXPECT_TRUE(user().returncode.isNil());
    EXPECT_TRUE(w->setBox->visible());
    advance(1000);

    ASSERT_TRUE(
        send(C::LeavingReturnCodeCommand, C::LeavingReturnCodeCommand_send, Value::array({Value("q7z")}), 1));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6712)["paras"]), R"(["q7z"])");
    ASSERT_TRUE(toast().isShown());
    EXPECT_EQ(toast().text(), CmdLeavingReturnCode::kSaved);
    closePopups();
    // The player's data holds the full code; masking happens in the window, where "q7z" reads
    // "q7*".
    EXPECT_EQ(user().returncode.toString(), "q7z");
    EXPECT_FALSE(w->setBox->visible());
    EXPECT_TRUE(w->infoBox->visible());
    EXPECT_EQ(w->psdTXT->text(), "q7*");
    EXPECT_FALSE(logged("q7z"));
    // Reopened: the info part only.
    f.sendNotification(C::LeavingReturnCodeCommand, Value(), C::LeavingReturnCodeCommand_hide);
    // The window is one shared instance. Hiding and showing it again checks that it still opens on
    // the saved code and not on the input part.
    f.sendNotification(C::LeavingReturnCodeCommand, Value(), C::LeavingReturnCodeCommand_show);
    EXPECT_FALSE(w->setBox->visible());
    EXPECT_EQ(w->psdTXT->text(), "q7*");
}

// A show makes one call, 6405, and a confirm may make another, 6008. n follows both, so the test
// can tell a confirm that closed quietly from one that asked the server.
TEST_F(AccountLinkTest, TheHeadChangesOnlyWhenTheServerSucceeded) {
    using C = me::controller::command::constant::ConstCmdChangeHeadIcon;
    namespace fs = std::filesystem;
    // Puts the account's 6405 reply in the place the server reads for this code. Without
    // overwrite_existing the copy would fail if a file were already there.
    fs::copy_file(fs::path(DEVSERVER_FIXTURES_DIR) / "6405@returner.json", root / "fixtures" / "6405.json",
                  fs::copy_options::overwrite_existing);
    // The window builds its lists from this head table, so an empty one would make the later
    // checks meaningless.
    ASSERT_FALSE(me::model::proxy::PlayerProxy::getInstance()._headArr.empty());
    // The player wears an elixir-king head and has one pet head, 3000, unlocked. That gives the
    // test a head that has lapsed, a pet that may be chosen and others that are locked.
    user().profile_img = "67002_danwanghead.png";
    user().img_Arr = Value::array({Value("3000")});
    auto w = UIPanelChangeHeadIcon::getInstance();
    auto& f = me::ApplicationFacade::getInstance();
    std::size_t n = server->calls().size();
    f.sendNotification(C::CmdChangeHeadIcon, Value(), C::CmdChangeHeadIcon_show);
    ASSERT_TRUE(settle(++n));
    advance(10);
    ASSERT_TRUE(w->isShown());
    EXPECT_EQ(lastCallOf(6405)["cmd"].toInt(), 6405);
    // 67002 has lapsed (only 67001 is held): the default head, marked in the base list.
    EXPECT_EQ(user().profile_img, UIPanelChangeHeadIcon::kDefaultHead);
    ASSERT_TRUE(w->markedCell());
    EXPECT_EQ(w->markedCell()->group, UIPanelChangeHeadIcon::Base);
    // Row 0 of the base list is head 1, the default picture.
    EXPECT_EQ(w->markedCell()->row, 0);
    EXPECT_EQ(w->lists().pets.size(), 7u);
    EXPECT_EQ(w->specialList->repeatY(), 2);

    using Cell = UIPanelChangeHeadIcon::Cell;
    // Cells are addressed by position, not by id, so this looks up where a head stands in its
    // group. It gives -1 if the group does not have the id.
    const auto row = [&](UIPanelChangeHeadIcon::Group g, std::int32_t id) {
        const auto& heads = w->lists().of(g);
        for (std::size_t i = 0; i < heads.size(); ++i)
            if (heads[i].id == id) return static_cast<int>(i);
        return -1;
    };
    // Locked: a pet head not unlocked and an elixir-king head whose item is not held.
    EXPECT_FALSE(w->tap(Cell{UIPanelChangeHeadIcon::Pets, row(UIPanelChangeHeadIcon::Pets, 3001)}));
    EXPECT_FALSE(w->tap(Cell{UIPanelChangeHeadIcon::Danwang, row(UIPanelChangeHeadIcon::Danwang, 67003)}));
    // A refused tap leaves no trace: nothing is selected and the mark stays on the default head.
    EXPECT_EQ(w->selected(), nullptr);
    EXPECT_TRUE(w->marked(Cell{UIPanelChangeHeadIcon::Base, 0}));

    // OK with nothing tapped closes without a call.
    w->confirm();
    EXPECT_FALSE(w->isShown());
    EXPECT_EQ(server->calls().size(), n);

    // Three outcomes of OK. Head 1 is already worn, so no call is made. The other two replies both
    // have err 0 and differ in the result text: "fail" keeps the picture and "succeed!" changes
    // it, so err alone does not decide.
    struct Case {
        UIPanelChangeHeadIcon::Group group;
        std::int32_t id;
        const char* reply;  // nullptr: no call
        const char* picture;
    } cases[] = {
        {UIPanelChangeHeadIcon::Base, 1, nullptr, "img_head1.png"},
        {UIPanelChangeHeadIcon::Pets, 3000, R"({"err": 0, "result": "fail"})", "img_head1.png"},
        {UIPanelChangeHeadIcon::Danwang, 67001, R"({"err": 0, "result": "succeed!"})",
         "67001_danwanghead.png"},
    };
    for (const auto& c : cases) {
        f.sendNotification(C::CmdChangeHeadIcon, Value(), C::CmdChangeHeadIcon_show);
        // Opening the window asks 6405 again for each case, so n grows here even when the confirm
        // makes no call.
        ASSERT_TRUE(settle(++n));
        advance(10);
        ASSERT_TRUE(w->tap(Cell{c.group, row(c.group, c.id)})) << c.id;
        EXPECT_TRUE(w->marked(Cell{c.group, row(c.group, c.id)}));
        // The mark may be on the first base head only when that head is the one tapped; for the
        // other cases it must have moved away.
        EXPECT_FALSE(w->marked(Cell{UIPanelChangeHeadIcon::Base, 0}) && c.id != 1);
        if (c.reply) fixture("6008", c.reply);
        w->confirm();
        if (c.reply) {
            ASSERT_TRUE(settle(++n)) << c.id;
            // The call carries the head id and a second value, which is "31" for the elixir-king
            // head 67001 and null for the pet head 3000.
            EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6008)["paras"]),
                      c.id == 67001 ? "[67001,\"31\"]" : "[" + std::to_string(c.id) + ",null]");
        }
        EXPECT_EQ(server->calls().size(), n) << c.id;
        EXPECT_EQ(user().profile_img, c.picture) << c.id;
        // The window stays open just for the reply with "fail". A case without a reply is searched
        // as empty text, so there the window must be closed.
        EXPECT_EQ(w->isShown(), std::string(c.reply ? c.reply : "").find("fail") != std::string::npos)
            << c.id;
        // The failed case leaves the window open, so it is hidden here and the next case starts
        // from a fresh show.
        f.sendNotification(C::CmdChangeHeadIcon, Value(), C::CmdChangeHeadIcon_hide);
    }
}

// The callback continues whatever waits for the video, so it must run once when the window is
// closed and not again. The counter done is shared by both shows and tracks that.
TEST_F(AccountLinkTest, TheWelcomeVideoRunsItsCallbackOnceWhicheverWayItEnds) {
    using me::view::panel::video::UIWelcomeVideoAlert;
    auto w = UIWelcomeVideoAlert::getInstance();
    int done = 0;
    UIWelcomeVideoAlert::show([&] { ++done; });
    ASSERT_TRUE(w->isShown());
    // The close button stays above the picture.
    EXPECT_EQ(w->getChildIndex(w->holder().get()), 0);
    platform::events::MouseEvent tap(platform::events::MouseEvent::CLICK, true);
    w->btnClose->dispatchEvent(tap);
    EXPECT_FALSE(w->isShown());
    EXPECT_FALSE(w->playing());
    // A later end of the video, or a second close, changes nothing.
    UIWelcomeVideoAlert::close();
    // Closing by the button ran the callback, and the extra close after it found nothing left to
    // run.
    EXPECT_EQ(done, 1);
    // A hide from outside stops it without the callback.
    UIWelcomeVideoAlert::show([&] { ++done; });
    w->hide();
    UIWelcomeVideoAlert::close();
    // The second show brought a new callback, yet the count stays at 1: the hide dropped it, and
    // the close that follows has nothing to call.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(w->isShown());
}

}  // namespace
}  // namespace linktest
