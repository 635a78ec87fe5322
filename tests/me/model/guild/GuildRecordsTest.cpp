// The guild records as rows make them, the journal's texts, the war gods' order, the lottery
// days, and the proxy's local changes and marks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fw/utils/JSONUtil.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/TaskProxy.h"
#include "me/model/vo/guild/GuildModel.h"
#include "me/model/vo/guild/InfoLogGuild.h"
#include "me/model/vo/guild/LogTypeGuild.h"
#include "me/model/vo/guild/UserGuildModel.h"
#include "me/view/panel/guild/UIListGuild.h"
#include "platform/amf/AmfPacket.h"
#include "platform/data/Json.h"
#include "platform/net/RemotingReply.h"

namespace {

using me::model::proxy::GuildProxy;
using me::model::vo::guild::GuildModel;
using me::model::vo::guild::InfoLogGuild;
using me::model::vo::guild::LogTypeGuild;
using me::model::vo::guild::UserGuildModel;
using platform::data::Json;
using platform::data::Value;

// toArray reads a lone object as a list of one, so at(0) is that object's record.
GuildModel guildOf(const char* json) {
    return fw::utils::JSONUtil::toArray<GuildModel>(Json::parse(json)).at(0);
}

// Reading keeps to the declared keys, so "secret" must not reappear when the record is turned back
// into a value. Keys that are absent leave the defaults in place.
TEST(GuildRecords, RowsKeepTheDeclaredKeysAndTheDefaults) {
    const GuildModel g = guildOf(R"({"guildId": 7, "name": "青龙会", "level": 3, "secret": "x",
                                     "enableQuickIn": 1, "groupopenid": "g1"})");
    EXPECT_EQ(g.guildId, 7);
    EXPECT_EQ(g.name, "青龙会");
    EXPECT_TRUE(g.IsEnbaleQuickIn());
    EXPECT_TRUE(g.haveGuildGroup());
    // The default is an empty array and not nil, so code may take its size without asking first
    // whether the server sent it.
    EXPECT_TRUE(g.viceChairManArr.isArray());
    EXPECT_EQ(g.viceChairManArr.size(), 0u);
    EXPECT_EQ(Json::stringify(GuildModel::fields().toValue(g)).find("secret"), std::string::npos);
    // A value of the wrong kind must come out of viceChairmen() as an empty list, not as an error
    // or as one odd entry.
    const GuildModel bare = guildOf(R"({"guildId": 8, "viceChairManArr": "not a list"})");
    EXPECT_FALSE(bare.haveGuildGroup());
    EXPECT_TRUE(bare.viceChairmen().empty());

    const auto members = fw::utils::JSONUtil::toArray<UserGuildModel>(
        Json::parse(R"([{"guildId": 0, "oid": "a", "name": "甲"}, {"guildId": 5, "oid": "b"}])"));
    ASSERT_EQ(members.size(), 2u);
    // A guildId of 0 means that the player belongs to no guild, although the key is there.
    EXPECT_FALSE(members[0].haveGuild());
    EXPECT_TRUE(members[1].haveGuild());
    // An absent name stays nil instead of turning into empty text, so the two can still be told
    // apart.
    EXPECT_TRUE(members[1].name.isNil());
    // The argument is the oid named by the guild as its chairman; the record compares it with its
    // own. isViceChairman does the same against a list.
    EXPECT_TRUE(members[0].isChairman("a"));
    EXPECT_FALSE(members[0].isChairman("b"));
    EXPECT_TRUE(members[1].isViceChairman({"x", "b"}));
    // A record without an openid is nobody's chairman, even of a guild that names none.
    EXPECT_FALSE(UserGuildModel().isChairman(""));
}

// The powers are compared as numbers whether they come as 5 or as "9", and the keys a, b and c
// have no say in the order. A value without "arr" gives an empty list, as does a record that was
// sent no war gods.
TEST(GuildRecords, WarGodsGoStrongestFirst) {
    const struct {
        const char* zhanshen;
        std::vector<std::string> names;
    } cases[] = {
        {R"({})", {}},
        {R"({"other": 1})", {}},
        {R"({"arr": {"a": {"name": "五", "power": 5}, "b": {"name": "九", "power": "9"},
                     "c": {"name": "七", "power": 7}}})",
         {"九", "七", "五"}},
    };
    for (const auto& c : cases) {
        GuildModel g;
        g.guildZhanshen = Json::parse(c.zhanshen);
        std::vector<std::string> got;
        for (const auto& v : g.guildPowerArr())
            got.push_back(v["name"].toString());
        EXPECT_EQ(got, c.names) << c.zhanshen;
    }
    EXPECT_TRUE(GuildModel().guildPowerArr().empty());
}

// lotterArr() turns the raw lottery value into days on first use and keeps them; AddLotterRecord
// then works on that list. A draw for an unknown day appends a day, so "20001" lands at index 1,
// and a second draw for the same day joins it there.
TEST(GuildRecords, LotteryDaysAreBuiltOnceAndGrowByDraws) {
    UserGuildModel m;
    m.lottery = Json::parse(R"({"20000": [{"index": 2, "itemId": "8047"}]})");
    // This first call does the building. From here on the list is the record's own state and no
    // longer a view of m.lottery.
    ASSERT_EQ(m.lotterArr().size(), 1u);
    EXPECT_EQ(m.lotterArr()[0].lotterRecord.at(0).itemId, "8047");
    m.AddLotterRecord("20001", {3, "8062"});
    ASSERT_EQ(m.lotterArr().size(), 2u);
    EXPECT_EQ(m.lotterArr()[1].lotterRecord.size(), 1u);
    m.AddLotterRecord("20001", {4, "8040"});
    EXPECT_EQ(m.lotterArr()[1].lotterRecord.size(), 2u);
    // Later changes of the reply's object do not reach the built list.
    m.lottery = Value::object();
    EXPECT_EQ(m.lotterArr().size(), 2u);
    // A copy of the record has days of its own, built or not.
    UserGuildModel copy = m;
    copy.AddLotterRecord("20002", {5, "8049"});
    EXPECT_EQ(copy.lotterArr().size(), 3u);
    EXPECT_EQ(m.lotterArr().size(), 2u);
    // This record is copied before its days were ever built, the case in which a copy could end up
    // sharing them with its source.
    UserGuildModel unbuilt;
    unbuilt.lottery = Json::parse(R"({"20000": [{"index": 1, "itemId": "8040"}]})");
    UserGuildModel assigned;
    assigned = unbuilt;
    // No lotterArr() call came before, so adding has to build the days from the raw value first.
    // Otherwise the draw already stored for "20000" would be lost and the count would be 1 instead
    // of 2.
    assigned.AddLotterRecord("20000", {2, "8041"});
    EXPECT_EQ(assigned.lotterArr()[0].lotterRecord.size(), 2u);
    EXPECT_EQ(unbuilt.lotterArr()[0].lotterRecord.size(), 1u);
}

// Kept records outlive the decoded reply: the texts and lists they share with it go with the last
// holder (which the sanitizer build checks), and a part the reply shares stays shared.
TEST(GuildRecords, MembersAndJournalOutliveTheDecodedReply) {
    // The same array is used for two lottery days below, so that the decoded reply holds one
    // shared part reachable by two keys.
    const Value draws = Value::array({Value::object({{"index", 2}, {"itemId", "8047-long-item-id"}})});
    const Value members =
        Value::array({Value::object({{"name", "神兽岛主第一号成员"},
                                     {"oid", "oid-100000001-android"},
                                     {"groupname", "公会群一二三四五"},
                                     {"appliedguildlist", Value::array({Value(12)})},
                                     {"lottery", Value::object({{"20000", draws}, {"20001", draws}})}})});
    const Value journal = Value::array({Value::object(
        {{"ts", 5}, {"type", LogTypeGuild::Join}, {"datas", Value::array({Value("神兽岛主第一号成员")})}})});
    // Sends the value through a real encode and parse, because values built in place would not
    // share storage the way a decoded reply does. The byte buffer dies when the lambda returns, so
    // the reply must not point into it.
    const auto decoded = [](const Value& result) {
        platform::amf::AmfPacket packet;
        packet.messages.push_back({"/1/onResult", "null", Value::object({{"result", result}})});
        const auto bytes = packet.encode();
        return platform::net::RemotingReply::parse(bytes.data(), bytes.size(), "/1");
    };
    GuildProxy::Members kept;
    GuildProxy::Journal entries;
    {
        // Both replies live in this inner block and are gone before the first check, so whatever
        // is read below has to be held by the records themselves.
        auto reply = decoded(members);
        kept = GuildProxy::membersOf(reply.body["result"]);
        auto other = decoded(journal);
        entries = GuildProxy::prepareJournal(other.body["result"]);
    }
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->nameText(), "神兽岛主第一号成员");
    EXPECT_EQ(kept[0]->oidText(), "oid-100000001-android");
    EXPECT_EQ(kept[0]->groupname.toString(), "公会群一二三四五");
    EXPECT_TRUE(kept[0]->hasApplied(12));
    const Value& lottery = kept[0]->lottery;
    // sameRef asks for identity, not for equal content: two separate copies of the draws would
    // fail here.
    EXPECT_TRUE(lottery["20000"].sameRef(lottery["20001"]));
    // The days are built now, from the kept lottery value, after the reply it came from was
    // destroyed.
    ASSERT_EQ(kept[0]->lotterArr().size(), 2u);
    EXPECT_EQ(kept[0]->lotterArr()[1].lotterRecord.at(0).itemId, "8047-long-item-id");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->datas[0].toString(), "神兽岛主第一号成员");
}

// A member list taken (its rows let go as they are read) gives the records a list read in place
// gives, and no other holder of the list or of a row sees a change: rows met twice, a list kept
// elsewhere, members of the wrong kind, rows that are no object.
TEST(GuildRecords, ATakenMemberListReadsAsOneReadInPlace) {
    // This row goes into the list twice. Emptying it at the first meeting would leave the second
    // record blank.
    const Value shared = Value::object({{"name", "神兽岛主第二号成员名字"}, {"level", 3}, {"oid", "oid-2"}});
    // The rows mix a full record with a level sent as text, the row met twice, members of the
    // wrong kind, two rows that are no object, and one with a repeated, an unknown and a null key.
    const Value rows = Value::array(
        {Value::object({{"name", "神兽岛主第一号成员"},
                        {"oid", "oid-100000001-android"},
                        {"level", "7"},
                        {"appliedguildlist", Value::array({Value(12)})},
                        {"lottery", Value::object({{"20000", Value::array()}})},
                        {"groupopenid", "group-open-1"}}),
         shared, shared, Value::object({{"appliedguildlist", Value::object({{"a", 1}})}, {"name", 5}}),
         Value(7), Value(),
         Value::object({{"level", 1}, {"level", 2}, {"unknown", "x"}, {"groupname", nullptr}})});
    // Each call decodes afresh, so the checks below start from lists that share nothing with one
    // another.
    const auto decoded = [&] {
        platform::amf::AmfPacket packet;
        packet.messages.push_back({"/1/onResult", "null", Value::object({{"result", rows}})});
        const auto bytes = packet.encode();
        return platform::net::RemotingReply::parse(bytes.data(), bytes.size(), "/1").body["result"];
    };
    // The records sit behind pointers, so comparing the lists directly would compare addresses.
    // The encoded text compares their contents.
    const auto texts = [](const GuildProxy::Members& members) {
        std::vector<std::string> out;
        for (const auto& m : members)
            out.push_back(fw::utils::JSONUtil::encode(*m));
        return out;
    };
    // Passed without a move, the list is read in place. Its result is the yardstick for the three
    // taken lists, and the value itself must stay whole for the row comparison further down.
    const Value inPlace = decoded();
    const auto expected = texts(GuildProxy::membersOf(inPlace));
    // Seven rows give seven records: those that are no object still take a place, so positions in
    // the result match positions in the list.
    ASSERT_EQ(expected.size(), 7u);

    Value alone = decoded();
    EXPECT_EQ(texts(GuildProxy::membersOf(std::move(alone))), expected) << "a list held only here";
    // A taken list is left undefined, so a caller must not use its variable again after the move.
    EXPECT_TRUE(alone.isUndefined());

    Value taken = decoded();
    // A second holder of the same list, not a copy. Its text is noted before the taking, since
    // afterwards there would be nothing left to compare a change with.
    const Value keptList = taken;
    const std::string before = Json::stringify(keptList);
    EXPECT_EQ(texts(GuildProxy::membersOf(std::move(taken))), expected) << "a list held elsewhere too";
    EXPECT_EQ(Json::stringify(keptList), before);

    Value withRow = decoded();
    // Here the list has one holder but its first row has two. Asking whether the list is shared is
    // therefore not enough; the question has to be put for the row too.
    const Value keptRow = withRow[0];
    EXPECT_EQ(texts(GuildProxy::membersOf(std::move(withRow))), expected) << "a row held elsewhere too";
    // The comparison is with the same row of a separately decoded list, which no taking has
    // touched.
    EXPECT_EQ(Json::stringify(keptRow), Json::stringify(inPlace[0]));

    Value one = decoded()[0];
    EXPECT_EQ(texts(GuildProxy::membersOf(std::move(one))), std::vector<std::string>{expected[0]})
        << "an object is one record";
}

// The journal takes its names from MessageProxy, which is shared by the whole process. Emptying it
// before and after a test makes the built-in aim names apply and stops the names loaded by one
// test from reaching another.
class GuildJournalTest : public ::testing::Test {
  protected:
    void SetUp() override { me::model::proxy::MessageProxy::getInstance().initMessage(Value()); }
    void TearDown() override { me::model::proxy::MessageProxy::getInstance().initMessage(Value()); }
    static std::vector<std::string> texts(const char* reply) {
        std::vector<std::string> out;
        for (const auto& e : GuildProxy::prepareJournal(Json::parse(reply)))
            out.push_back(e->content());
        return out;
    }
};

// The reply runs from ts 1 to ts 8 and the texts come out from 8 down to 1. An unknown type, 42
// here, keeps its place as an empty text. The player named "$4名$1" shows that inserted text is not
// searched for places again.
TEST_F(GuildJournalTest, EntriesComeNewestFirstWithTheirNamesInserted) {
    // The catalog of this test is empty: every item id is unknown.
    const auto got = texts(R"([
        {"ts": 1, "type": 3, "datas": [0, "青锋"]},
        {"ts": 2, "type": 2, "datas": [0, "青锋", "99998", 30, 50, 10]},
        {"ts": 3, "type": 4, "datas": [0, "小石头", "99999"]},
        {"ts": 4, "type": 7, "datas": [0, 2]},
        {"ts": 5, "type": 6, "datas": [0, 9]},
        {"ts": 6, "type": 42, "datas": [0, "谁"]},
        {"ts": 7, "type": 5, "datas": [0, "$4名$1"]},
        {"ts": 8, "type": 9}])");
    const std::vector<std::string> want = {
        "我公会推荐标志已经消失",
        "$4名$1退出公会",
        "",
        "获得争夺权，请公会会员踊跃报名参战",
        "我公会成功占领寒冰部落",
        "小石头参与公会抽奖，抽中了未识道具",
        "青锋向公会捐献未识道具，获得30贡献值，公会获得50公会经验和10会费",
        "青锋加入公会",
    };
    EXPECT_EQ(got, want);
}

// The name goes in after the kind's value, with empty places before it when the list is short; the
// entry's list is its own, so the reply's stays as it came.
TEST_F(GuildJournalTest, NamesGoInAtTheirPlaceInAListOfTheEntrysOwn) {
    // For types 2 and 4 the item id sits at index 2 and its name goes in at 3, moving 30 and 50
    // one place on; for type 7 the aim is at index 1 and the name goes in at 2. A list that is too
    // short is filled to two places, which puts the name at index 2. Type 3 has nothing to look up
    // and stays as it is.
    const struct {
        const char* entry;
        const char* want;
    } cases[] = {
        {R"({"type": 2, "datas": [0, "青锋", "99998", 30, 50]})",
         R"([0, "青锋", "99998", "未识道具", 30, 50])"},
        {R"({"type": 4, "datas": [0, "青锋", "99999"]})", R"([0, "青锋", "99999", "未识道具"])"},
        {R"({"type": 2, "datas": [0]})", R"([0, null, "未识道具"])"},
        {R"({"type": 4})", R"([null, null, "未识道具"])"},
        {R"({"type": 7, "datas": [0, 2, "after"]})", R"([0, 2, "寒冰部落", "after"])"},
        {R"({"type": 3, "datas": [0, "青锋"]})", R"([0, "青锋"])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const Value reply = Value::array({Json::parse(c.entry)});
        // clone makes a separate copy. A plain assignment could share the list with the reply and
        // would then change along with it, hiding the very fault looked for.
        const Value before = reply.clone();
        const auto journal = GuildProxy::prepareJournal(reply);
        ASSERT_EQ(journal.size(), 1u);
        const Value& got = journal[0]->datas;
        const Value want = Json::parse(c.want);
        ASSERT_EQ(got.size(), want.size());
        // Filled-up places may be null or undefined, so a null in the wanted list accepts any nil.
        for (std::size_t i = 0; i < want.size(); ++i)
            EXPECT_TRUE(want[i].isNull() ? got[i].isNil() : got[i].equals(want[i])) << i;
        EXPECT_TRUE(reply.equals(before));
    }
}

// Aims count from 1: 2 is the second name and 7 the last, while 8 gives empty text.
TEST_F(GuildJournalTest, AimNamesComeFromTheBracketedListOrAJsonArray) {
    EXPECT_EQ(GuildProxy::aimName(2), "寒冰部落");
    EXPECT_EQ(GuildProxy::aimName(7), "暮光之城");
    EXPECT_EQ(GuildProxy::aimName(8), "");
    // The content is a JSON array inside a JSON string, hence the escaped quotes: the outer parse
    // yields text, which aimName has to split into names. Once loaded, it takes the place of the
    // built-in list.
    me::model::proxy::MessageProxy::getInstance().initMessage(
        Json::parse(R"({"1041": {"id": "1041", "content": "[\"甲城\",\"乙城\"]"}})"));
    EXPECT_EQ(GuildProxy::aimName(2), "乙城");
    // "$1" becomes the text "$2", which is not replaced again by the 5, and "$3" has no value and
    // stays in the text.
    EXPECT_EQ(InfoLogGuild::fill("$1和$2和$3", Json::parse(R"(["$2", 5])")), "$2和5和$3");
}

// GuildProxy is a single instance, so its login state is dropped after each test to keep one
// test's changes out of the next.
class GuildProxyLocalTest : public ::testing::Test {
  protected:
    void TearDown() override { GuildProxy::getInstance().resetLoginState(); }
};

TEST_F(GuildProxyLocalTest, AppliedGuildsAreMarkedAndAddedOnce) {
    auto& p = GuildProxy::getInstance();
    auto guilds = GuildProxy::guildsOf(Json::parse(R"([{"guildId": 1}, {"guildId": 2}])"));
    p.markApplying(guilds);
    EXPECT_FALSE(guilds[0]->isApplying);
    p.resetLoginState();
    // Without a membership nothing is applied, and adding an application has nowhere to go.
    p.addUserApplyFor(*guilds[1]);
    // Marking again is what makes the attempt visible: had the application been stored, guild 2
    // would now be flagged.
    p.markApplying(guilds);
    EXPECT_FALSE(guilds[1]->isApplying);
}

// A page holds ten guilds: 11 need a second page and 23 a third, and an empty list still has page
// 1.
TEST_F(GuildProxyLocalTest, PageCountsRoundUpAndNeverFallBelowOne) {
    using me::view::panel::guild::UIListGuild;
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {10, 1}, {11, 2}, {23, 3}};
    for (const auto& [total, pages] : cases)
        EXPECT_EQ(UIListGuild::pageCount(total), pages) << total;
}

// The pool is the comma-separated tag of entry 25. It is asked for once before and once after the
// entry is loaded, so an empty answer kept from the first call would fail the second.
TEST_F(GuildProxyLocalTest, TheLotteryPoolFollowsTheLoadedConfiguration) {
    auto& tasks = me::model::proxy::TaskProxy::getInstance();
    tasks.initBuildReward(Value::object());
    EXPECT_TRUE(GuildProxy::getInstance().GuildLotterItemIdArr().empty());
    tasks.initBuildReward(Json::parse(R"({"25": {"id": "25", "name": "公会抽奖", "tag": "8062,8040"}})"));
    EXPECT_EQ(GuildProxy::getInstance().GuildLotterItemIdArr(), (std::vector<std::string>{"8062", "8040"}));
    // TearDown resets GuildProxy but not TaskProxy, so the loaded entry has to be removed by hand.
    tasks.initBuildReward(Value::object());
}

}  // namespace
