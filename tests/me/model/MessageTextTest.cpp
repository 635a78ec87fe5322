// Message texts by id with their built-in stand-ins, and the placeholder filling.

#include <gtest/gtest.h>

#include <set>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/model/proxy/TooltipProxy.h"
#include "platform/data/Json.h"

namespace {

using me::model::proxy::MessageProxy;
using me::model::proxy::RemainderIdConst;
using platform::data::Json;
using platform::data::Value;

// Checks how a message id becomes text: a row of the loaded table comes first, then the built-in
// text, and failing both an empty message with a debug log line. The table and the log are shared
// by all cases, so SetUp empties both before each one. The remaining cases cover the order of the
// message and tooltip tables and Sutil, which fills the numbered placeholders such texts carry.
class MessageTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Turning the output off does not stop recording: the miss lines still reach
        // App::log().lines(), which missLines reads.
        App::log().setDebugOutput(false);
        App::log().clearContents();
        messages().initMessage(Value());
    }
    static MessageProxy& messages() { return MessageProxy::getInstance(); }
    // Counts the log lines that report an id found nowhere; each match adds 1 to the sum.
    static int missLines() {
        int n = 0;
        for (const auto& l : App::log().lines())
            n += l.find("没有找到的目标,目标id：") != std::string::npos;
        return n;
    }
};

TEST_F(MessageTextTest, TableRowsWinAndAreTheStoredRecords) {
    messages().initMessage(Json::parse(
        std::string(R"({"16": {"id": 16, "content": "确定要$1金币出售这只神兽么？", "mdescribe": "x"},
        ")") +
        RemainderIdConst::NotFoundGuild + R"(": {"id": ")" + RemainderIdConst::NotFoundGuild +
        R"(", "content": ""}})"));
    auto a = messages().getMessageById("16");
    EXPECT_EQ(a->content, "确定要$1金币出售这只神兽么？");
    // Pointers are compared, not texts: repeated lookups hand out the one stored record instead of
    // a copy.
    EXPECT_EQ(a.get(), messages().getMessageById("16").get());
    EXPECT_EQ(messages().getMessageById(RemainderIdConst::NotFoundGuild)->content, "")
        << "an empty table text still wins";
    EXPECT_EQ(missLines(), 0);
}

TEST_F(MessageTextTest, MissingIdsGiveTheBuiltInTextOrAnEmptyOneWithALogLine) {
    EXPECT_EQ(messages().getMessageById(RemainderIdConst::NotFindZoneList)->content,
              "分区信息跑哪去了，重新登录试试？");
    // A built-in text counts as found, so nothing is logged for it.
    EXPECT_EQ(missLines(), 0);
    auto m = messages().getMessageById("16");
    // The miss still gives a usable record that carries the id asked for, so a caller can read its
    // content without a null check.
    EXPECT_EQ(m->id, "16");
    EXPECT_EQ(m->content, "");
    // Must stop the case on failure, since back() on an empty log is undefined.
    ASSERT_EQ(missLines(), 1);
    EXPECT_NE(App::log().lines().back().find("[debug]"), std::string::npos);
    EXPECT_NE(App::log().lines().back().find("没有找到的目标,目标id：16"), std::string::npos);
    EXPECT_EQ(messages().getMessageById(RemainderIdConst::AccBuild)->content, "") << "no built-in text";
}

TEST_F(MessageTextTest, BuiltInTextsThatAreMoreThanPlainText) {
    // This text is itself a JSON array of names, so an edit to it has to stay parseable.
    const Value aims = Json::parse(messages().getMessageById(RemainderIdConst::AimFightGuild)->content);
    ASSERT_EQ(aims.size(), 7u);
    EXPECT_EQ(aims[0].asString(), "赤炎部落");
    EXPECT_EQ(aims[6].asString(), "暮光之城");
    // The markup and the $1 come back as they are; filling the placeholder is a separate step for
    // the caller.
    EXPECT_EQ(messages().getMessageById(RemainderIdConst::ConfirmQuitGuild)->content,
              "确认退出公会？<br/><br/><font color=\"#ff0000\" "
              "size=\"14\">退出后$1小时内不能新建和申请其他公会</font>");
    EXPECT_EQ(messages().getMessageById(RemainderIdConst::PutStoreWhenBuyItemShop)->content,
              "孵化场已满，\n已将您购买的$1放入仓库");
}

TEST_F(MessageTextTest, NamedIdsAreDistinctAndSixtyThreeHaveTexts) {
    const auto& texts = RemainderIdConst::builtInTexts();
    EXPECT_EQ(texts.size(), 63u);
    std::set<std::string> ids;
    for (const auto& [id, text] : texts)
        ids.insert(id);
    for (const char* id :
         {RemainderIdConst::AccBuild, RemainderIdConst::AccHabitat, RemainderIdConst::AccBreed,
          RemainderIdConst::AccPlant, RemainderIdConst::AccRemoveObstacle})
        ids.insert(id);
    // The 63 ids with texts plus the five without make 68; two names sharing one id would collapse
    // in the set and lower the count.
    EXPECT_EQ(ids.size(), 68u);
}

TEST_F(MessageTextTest, TablesAreSortedByNumericId) {
    messages().initMessage(Json::parse(R"({"10": {"id": "10"}, "9": {"id": "9"}, "100": {"id": "100"}})"));
    std::vector<std::string> order;
    for (const auto& m : messages().messageArr())
        order.push_back(m->id);
    // Ids are compared as numbers; compared as text the order would be 10, 100, 9.
    EXPECT_EQ(order, (std::vector<std::string>{"9", "10", "100"}));
    auto& tips = me::model::proxy::TooltipProxy::getInstance();
    // The second row gives its id as a number and is still stored as "1", ahead of "3".
    tips.initTooltip(Json::parse(R"({"3": {"id": "3", "content": "c", "mdescribe": "d"}, "1": {"id": 1}})"));
    ASSERT_EQ(tips.tooltipArr().size(), 2u);
    EXPECT_EQ(tips.tooltipArr()[0]->id, "1");
    EXPECT_EQ(tips.tooltipArr()[1]->content, "c");
    tips.initTooltip(Value());
    EXPECT_TRUE(tips.tooltipArr().empty());
}

TEST(SutilTest, RepleaseTxtFillsNumberedPlaceholders) {
    using fw::utils::Sutil;
    struct Case {
        std::optional<std::string> source;
        platform::data::ValueArray args;
        std::string expected;
    };
    // Filling is a single pass: in "$1 $2" the argument "$1" is inserted and not expanded again. A
    // number beyond the arguments stays as written, a null or nil argument prints "null", and a
    // missing source gives an empty string.
    const Case cases[] = {
        {"$1级开启公会功能", {Value(12)}, "12级开启公会功能"},
        {"$2将会长转让给$4", {Value("a"), Value("b"), Value("c"), Value("d")}, "b将会长转让给d"},
        {"$1 and $1", {Value("x")}, "x and x"},
        {"$1 $2 $3", {Value("x")}, "x $2 $3"},
        {"$1!", {Value::null()}, "null!"},
        {"$1!", {Value()}, "null!"},
        {"$1 $2", {Value("$1"), Value("y")}, "$1 y"},
        {std::nullopt, {Value("x")}, ""},
        {"no placeholder", {}, "no placeholder"},
        {"$1", {Value(2.5)}, "2.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sutil::repleaseTxt(c.source, c.args), c.expected) << c.source.value_or("none");
    EXPECT_EQ(Sutil::colorText("t", 0xFF0000, 20), "<font color=\"#ff0000\" size=\"20\">t</font>");
    // With no size given, the size attribute is left out altogether.
    EXPECT_EQ(Sutil::colorText("t"), "<font color=\"#f1\">t</font>");
}

}  // namespace
