// The registration screen's name rules (blank, banned word, list not yet loaded; an empty name passes), its
// random names, head choice and the record it reports; the banned-word list itself.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fw/utils/WarnningWords.h"
#include "me/view/panel/login/RandomUserName.h"
#include "me/view/panel/login/UIGameRegisterNewUser.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/TextInput.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/Random.h"
#include "support/ProjectResources.h"

namespace {

using fw::utils::WarnningWords;
using me::view::panel::login::RandomUserName;
using me::view::panel::login::UIGameRegisterNewUser;
using platform::data::Value;

// Code points of a UTF-8 text.
std::vector<std::string> characters(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

TEST(WarnningWords, EntriesKeepTheirLineBreaksLoseTheirFirstBlankAndMatchExactly) {
    WarnningWords words;
    // Line breaks after commas, a blank before an entry, two blanks, an empty entry, capitals.
    words.setText("客服,\r\n管理员,\n 官方,  双空,,GM,\n");
    const struct {
        const char* text;
        const char* found;
    } cases[] = {
        {"我是客服", "客服"},
        {"管理员小王", ""},  // its entry begins with the line break: a one-line name never holds it
        {"名\r\n管理员", "\r\n管理员"},
        {"官方", ""},  // "\n 官方" keeps its break and loses its blank
        {"双空", ""},  // only the first of two blanks goes: " 双空" stays
        {"a 双空", " 双空"},
        {"gm", ""},  // case-sensitive
        {"小GM", "GM"},
        {"", ""},  // the empty entry and the trailing break match nothing
        {"普通名字", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(words.findIn(c.text), c.found);
        EXPECT_EQ(words.checkUserNameIsLegal(c.text), std::string(c.found).empty());
    }
}

TEST(WarnningWords, TheShippedListRefusesNoOneLineNameByAnEntryAfterALineBreak) {
    const auto bytes = testsupport::readBytes(GAME_SOURCE_DIR "/res/Vessimo/ResRemote/warnningwords.txt");
    ASSERT_FALSE(bytes.empty());
    const std::string text(bytes.begin(), bytes.end());
    WarnningWords words;
    words.setText(text);
    for (const char* name : {"辅助软件", "测试账号"})
        EXPECT_EQ(words.findIn(name), "") << name;
    // Refused all the same, by an entry of the first line, not by the one after the break.
    EXPECT_EQ(words.findIn("官方客服"), "客服");
    EXPECT_EQ(words.findIn("我是客服"), "客服");
    EXPECT_EQ(words.findIn("刷钻王"), "刷钻");
}

TEST(WarnningWords, NothingIsFoundBeforeAListAndAnEmptyTextKeepsTheLastList) {
    WarnningWords words;
    words.setText("");
    EXPECT_EQ(words.findIn("有禁词"), "");
    words.setText("禁词");
    words.setText("");
    EXPECT_EQ(words.findIn("有禁词"), "禁词");
}

TEST(RegisterNameRules, RefusalsOnTypingAndOnRegister) {
    WarnningWords loaded, none;
    loaded.setText("客服,官方");
    const struct {
        const char* name;
        const WarnningWords* words;
        const char* problem;
    } cases[] = {
        {"岛主小白", &loaded, ""},
        {"岛主 小白", &loaded, UIGameRegisterNewUser::kBlank},
        {"小白 ", &loaded, UIGameRegisterNewUser::kBlank},
        {"客服 小白", &loaded, UIGameRegisterNewUser::kBlank},  // blank first
        {"岛主\u3000小白", &loaded, ""},                        // an ideographic space is no blank
        {"我是客服", &loaded, UIGameRegisterNewUser::kBanned},
        {"", &loaded, ""},  // an empty name is the server's to judge
        {"\u3000\u3000", &loaded, ""},
        {"我是客服", &none, ""},  // without a list the server judges the words
        {"", &none, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UIGameRegisterNewUser::nameProblem(c.name, *c.words), c.problem);
    }
}

TEST(RandomUserNames, SixOrSevenCharactersEndingInThreeTailCharactersOfBothGenders) {
    platform::runtime::Random random(42);
    std::set<int> genders;
    std::set<std::size_t> lengths;
    const std::string tails = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int i = 0; i < 2000; ++i) {
        const auto d = RandomUserName::draw(random);
        const auto chars = characters(d.name);
        ASSERT_TRUE(chars.size() == 6 || chars.size() == 7) << d.name;
        for (std::size_t k = chars.size() - 3; k < chars.size(); ++k)
            ASSERT_NE(tails.find(chars[k]), std::string::npos) << d.name;
        ASSERT_EQ(d.name.find(' '), std::string::npos);
        genders.insert(d.gender);
        lengths.insert(chars.size());
    }
    EXPECT_EQ(genders, (std::set<int>{0, 1}));
    EXPECT_EQ(lengths, (std::set<std::size_t>{6, 7}));  // compound surnames are drawn too
}

class RegisterScreenTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        uitest::ui();
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
    }
    void SetUp() override {
        p = UIGameRegisterNewUser::getInstance();
        p->setMcToMediatorCallback(
            [this](const std::string& name, const Value& args) { reports.emplace_back(name, args); });
        p->showCallback = [this] { p->fillPanel(); };
        p->show(nullptr, true);
        p->warnningWords().setText("客服,官方");
        uitest::frame();
    }
    void TearDown() override {
        p->hide();
        p->setMcToMediatorCallback({});
        p->showCallback = {};
        // The singleton keeps an opened head list across showings; close it as the layout has it.
        p->headList->setVisible(false);
    }
    static void tap(const std::shared_ptr<osvan::core::components::Component>& c) {
        ASSERT_TRUE(c);
        c->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK, true));
    }
    // Types a whole new name: a change of the field, as typing makes.
    void enter(const std::string& name) {
        p->inputTXT->setText(name);
        p->inputTXT->dispatchEvent(platform::events::Event(platform::events::Event::CHANGE));
    }
    std::string warning() const { return p->warningTXT->visible() ? p->warningTXT->text() : std::string(); }

    std::shared_ptr<UIGameRegisterNewUser> p;
    std::vector<std::pair<std::string, Value>> reports;
};

TEST_F(RegisterScreenTest, ShowingDrawsANameAndChoosesTheFirstHeadWhichHidingForgets) {
    EXPECT_EQ(p->head(), 1);
    EXPECT_TRUE(p->gender() == 0 || p->gender() == 1);
    const auto chars = characters(p->inputTXT->text());
    EXPECT_TRUE(chars.size() == 6 || chars.size() == 7) << p->inputTXT->text();
    EXPECT_EQ(p->headBox->numChildren(), 1);
    EXPECT_EQ(p->headList->length(), 7);
    EXPECT_FALSE(p->headList->visible());
    tap(p->headBox);
    EXPECT_TRUE(p->headList->visible());
    p->headList->setSelectedIndex(4);
    EXPECT_EQ(p->head(), 5);
    EXPECT_TRUE(p->headList->visible());  // the list stays open after a choice
    p->hide();
    EXPECT_EQ(p->head(), 0);
    EXPECT_EQ(p->gender(), -1);
}

TEST_F(RegisterScreenTest, RegisterReportsTheRecordOnlyForANameThatPasses) {
    enter("我是客服");
    EXPECT_EQ(warning(), UIGameRegisterNewUser::kBanned);  // at once, while typing
    tap(p->registerBtn);
    EXPECT_TRUE(reports.empty());
    // An empty name passes both tests and is sent as it is.
    enter("");
    EXPECT_EQ(warning(), "");
    tap(p->registerBtn);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].second[0]["username"].toString(), "");
    EXPECT_EQ(warning(), "");
    reports.clear();

    p->chooseHead(3);
    enter("岛主小白");
    EXPECT_EQ(warning(), "");
    tap(p->registerBtn);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "register_btn");
    const Value& record = reports[0].second[0];
    EXPECT_EQ(record["username"].toString(), "岛主小白");
    EXPECT_EQ(record["gender"].toString(), p->gender() == 0 ? "男" : "女");
    EXPECT_EQ(record["profile"].toString(), "img_head3.png");
}

TEST_F(RegisterScreenTest, TheServersRefusalsShowUntilTheNameIsEdited) {
    const struct {
        void (UIGameRegisterNewUser::*answer)();
        const char* shown;
    } cases[] = {
        {&UIGameRegisterNewUser::setErrorUserName, UIGameRegisterNewUser::kTaken},
        {&UIGameRegisterNewUser::setSensitiveUserName, UIGameRegisterNewUser::kBanned},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        (p.get()->*c.answer)();
        EXPECT_EQ(warning(), c.shown);
        enter("岛主小黑");
        EXPECT_EQ(warning(), "");
    }
    p->setErrorUserName();
    p->setOkUserName();
    EXPECT_EQ(warning(), "");
}

TEST_F(RegisterScreenTest, TheRandomButtonDrawsANewNameAndTestsIt) {
    const std::string before = p->inputTXT->text();
    bool changed = false;
    for (int i = 0; i < 5 && !changed; ++i) {
        tap(p->randomBtn);
        changed = p->inputTXT->text() != before;
    }
    EXPECT_TRUE(changed);
    // A drawn name that holds a banned entry is refused at once.
    p->warnningWords().setText("0,1,2,3,4,5,6,7,8,9,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z");
    tap(p->randomBtn);
    EXPECT_EQ(warning(), UIGameRegisterNewUser::kBanned);
}

}  // namespace
