// JSONUtil (decode, encode, toArray with its conversions) and the game's lenient Base64.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fw/utils/Base64.h"
#include "fw/utils/JSONUtil.h"
#include "me/model/vo/Player.h"
#include "platform/data/RecordFields.h"

namespace {

using fw::utils::JSONUtil;
using platform::data::FieldType;
using platform::data::RecordFields;
using platform::data::Value;

// The starting values differ from what a failed conversion gives: text "abc" turns level into 0,
// so a level still at -1 shows that nothing was written to it. Keep them apart from the expected
// results when adding cases.
struct Row {
    std::int32_t level = -1;
    double rate = -1;
    bool open = false;
    std::string name = "default";
    Value items;

    // The static local is built on the first call and lives to the end of the run, so the returned
    // reference stays valid. The order of the add calls is also the order in which encode writes
    // the members. The items member is a Value, which could hold a value of another kind, so its
    // entry states Array to have other kinds refused.
    static const RecordFields<Row>& fields() {
        static const auto t = RecordFields<Row>()
                                  .add("level", &Row::level)
                                  .add("rate", &Row::rate)
                                  .add("open", &Row::open)
                                  .add("name", &Row::name)
                                  .add("items", &Row::items, FieldType::Array);
        return t;
    }
};

Row one(const char* json) {
    auto rows = JSONUtil::toArray<Row>(JSONUtil::decode(json));
    // EXPECT lets the test go on after a wrong count, so the next line must not index an empty
    // list; it hands back a record of defaults instead.
    EXPECT_EQ(rows.size(), 1u);
    return rows.empty() ? Row{} : rows[0];
}

// Each source names one declared field, and the other columns hold the defaults, so a conversion
// that spills into a neighbouring member fails as well.
TEST(ToArrayTest, ConvertsEachDeclaredFieldToItsType) {
    struct Case {
        const char* json;
        std::int32_t level;
        double rate;  // NaN compares through isnan
        bool open;
        std::string name;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Whole numbers are cut toward zero and then wrapped to 32 bits. 4294967297 is 2^32 + 1 and
    // gives 1; 4294967295.9 is cut to 2^32 - 1 and gives -1; -2147483649 is one below the smallest
    // value and comes round to 2147483647. Text that is no number gives 0 for an integer but NaN
    // for a double. For a bool, a text counts by being non-empty, so "0" is true while the number
    // 0 is false.
    const Case cases[] = {
        {R"({"level": "12"})", 12, -1, false, "default"},
        {R"({"level": "12.9"})", 12, -1, false, "default"},
        {R"({"level": "-3.7"})", -3, -1, false, "default"},
        {R"({"level": ""})", 0, -1, false, "default"},
        {R"({"level": "abc"})", 0, -1, false, "default"},
        {R"({"level": "4294967297"})", 1, -1, false, "default"},
        {R"({"level": "4294967295.9"})", -1, -1, false, "default"},
        {R"({"level": "-2147483649"})", 2147483647, -1, false, "default"},
        {R"({"level": "-0.5"})", 0, -1, false, "default"},
        {R"({"rate": "0.25"})", -1, 0.25, false, "default"},
        {R"({"rate": "abc"})", -1, nan, false, "default"},
        {R"({"open": "0"})", -1, -1, true, "default"},
        {R"({"open": ""})", -1, -1, false, "default"},
        {R"({"open": 0})", -1, -1, false, "default"},
        {R"({"name": 15})", -1, -1, false, "15"},
        {R"({"name": 2.5})", -1, -1, false, "2.5"},
        {R"({"name": true})", -1, -1, false, "true"},
        // A text replaces the default, never adds to it, short or long.
        {R"({"name": "x"})", -1, -1, false, "x"},
        {R"({"name": ""})", -1, -1, false, ""},
        {R"({"name": "a name well past fifteen bytes"})", -1, -1, false, "a name well past fifteen bytes"},
        {R"({"undeclared": 1, "level": 2})", 2, -1, false, "default"},
    };
    for (const auto& c : cases) {
        const Row r = one(c.json);
        EXPECT_EQ(r.level, c.level) << c.json;
        // NaN is unequal to itself, so EXPECT_EQ would fail even on the right result.
        if (std::isnan(c.rate))
            EXPECT_TRUE(std::isnan(r.rate)) << c.json;
        else
            EXPECT_EQ(r.rate, c.rate) << c.json;
        EXPECT_EQ(r.open, c.open) << c.json;
        EXPECT_EQ(r.name, c.name) << c.json;
    }
}

// Undefined and null both mean no records, while another single value counts as a list of one.
TEST(ToArrayTest, ShapesOfTheSource) {
    EXPECT_TRUE(JSONUtil::toArray<Row>(Value()).empty());
    EXPECT_TRUE(JSONUtil::toArray<Row>(Value::null()).empty());
    EXPECT_EQ(JSONUtil::toArray(Value::null()).size(), 0u);
    const Value list = JSONUtil::decode(R"([{"level": "1"}, {"level": "2"}, 7])");
    // Identity is compared here, not content: the untyped form makes no copy, so a change made
    // through the result would show in the source list too.
    EXPECT_TRUE(JSONUtil::toArray(list).sameRef(list)) << "a list is returned itself";
    const Value wrapped = JSONUtil::toArray(Value(5));
    ASSERT_EQ(wrapped.size(), 1u);
    EXPECT_EQ(wrapped[0].toInt(), 5);
    // The typed form keeps one record for each element, so positions still match the source. The 7
    // has no members to read and yields an untouched Row in third place.
    auto rows = JSONUtil::toArray<Row>(list);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].level, 2);
    EXPECT_EQ(rows[2].level, -1) << "a non-object element gives a record of defaults";
}

// The object offered for items is passed over without ending the read: level comes after it in the
// text and must still be converted.
TEST(ToArrayTest, AValueOfTheWrongKindLeavesTheFieldAtItsDefault) {
    const Row r = one(R"({"items": {"a": 1}, "level": "3"})");
    EXPECT_TRUE(r.items.isUndefined());
    EXPECT_EQ(r.level, 3);
    EXPECT_EQ(one(R"({"items": [1, 2]})").items.size(), 2u);
}

// One reader remembers the member order of the rows before; rows that break it (order changed,
// members added, dropped, repeated or of the wrong kind) must come out as if read alone.
TEST(ToArrayTest, ARowReaderGivesEachRowTheRecordItGetsAlone) {
    // The sequence matters because the reader carries what it learnt from one row to the next. The
    // first two rows agree, the following ones break the order in different ways, and the last
    // repeats the first to show that the full order is read correctly again after the
    // disturbances.
    const char* rows[] = {
        R"({"level": 1, "rate": 2, "open": true, "name": "a", "items": [1]})",
        R"({"level": 2, "rate": 3, "open": false, "name": "b", "items": [2, 3]})",
        R"({"rate": "4", "level": "5"})",
        R"({"level": 6, "extra": 1, "name": "c"})",
        R"({})",
        R"({"extra": 1, "level": 7})",
        R"(7)",
        R"({"items": {"a": 1}, "level": "8"})",
        R"({"": 1, "level": 9})",
        R"({"level": 10, "level": 11, "name": 3})",
        R"({"name": "d", "level": 12, "rate": null, "open": "0", "items": null, "more": 2})",
        R"({"level": 1, "rate": 2, "open": true, "name": "a", "items": [1]})",
    };
    // It is declared outside the loop on purpose: a new reader for each row would remember
    // nothing, and the test would prove nothing.
    JSONUtil::RowReader<Row> reader;
    for (const char* json : rows) {
        const Value row = JSONUtil::decode(json);
        // A member missing from the row leaves the record as it was, so each pass needs a new Row,
        // or values of the previous row would show through.
        Row read;
        reader.fill(row, read);
        // Comparing the encoded texts checks the fields together. An items member left undefined
        // is absent from the text on both sides.
        EXPECT_EQ(JSONUtil::encode(read), JSONUtil::encode(one(json))) << json;
        // Taken, its values move into the record and the row goes.
        Value owned = JSONUtil::decode(json);
        Row taken;
        // The same reader has just filled from an equal row, so this call meets a member order it
        // has already seen, while the fill above met the order of the previous row.
        reader.take(owned, taken);
        EXPECT_EQ(JSONUtil::encode(taken), JSONUtil::encode(one(json))) << json;
        EXPECT_TRUE(owned.isUndefined()) << json;
    }
}

// The digits in the member names are the byte lengths of the keys: 2 and 5 lie below eight bytes,
// 8 and 16 are exact multiples of it, 12 lies between them and 17 goes one past. Each key is also
// the beginning of the next longer one.
struct Names {
    std::int32_t n2 = -1, n5 = -1, n8 = -1, n12 = -1, n16 = -1, n17 = -1;
    static const RecordFields<Names>& fields() {
        static const auto t = RecordFields<Names>()
                                  .add("ab", &Names::n2)
                                  .add("abcde", &Names::n5)
                                  .add("abcdefgh", &Names::n8)
                                  .add("abcdefghijkl", &Names::n12)
                                  .add("abcdefghijklmnop", &Names::n16)
                                  .add("abcdefghijklmnopq", &Names::n17);
        return t;
    }
};

// A name one byte off the remembered one, at its first, middle or last byte, is another name:
// the compare of remembered names must see every byte whatever the name's length.
TEST(ToArrayTest, ARowReaderTellsNamesOneByteApart) {
    JSONUtil::RowReader<Names> reader;
    for (const auto& f : Names::fields().fields()) {
        const std::string& name = f.name;
        // For 17 bytes these are positions 0, 8 and 16. For 2 bytes the middle and the last are
        // both position 1, which merely repeats a check.
        for (std::size_t at : {std::size_t(0), name.size() / 2, name.size() - 1}) {
            std::string near = name;
            // The replacement must differ from the byte it replaces, or the altered key would
            // equal the real one. "ab" becomes "zb" and then "az".
            near[at] = near[at] == 'z' ? 'y' : 'z';
            // The true name comes first so that the reader has it in memory, then the altered one,
            // which must not match it, then the true one again, which must still be found after
            // the miss.
            for (const std::string& key : {name, near, name}) {
                const Value row = Value::object({{key, 7}});
                Names read;
                reader.fill(row, read);
                // The expected record comes from a separate conversion of the same row. For the
                // altered key it has every member at -1.
                EXPECT_EQ(JSONUtil::encode(read), JSONUtil::encode(JSONUtil::toArray<Names>(row).at(0)))
                    << key;
            }
        }
    }
}

// Text members declared in a base, beside members of other kinds, each land in their own place.
struct Base {
    std::int32_t before = 0;
    std::string first;
};
struct Derived : Base {
    double middle = 0;
    std::string second = "kept";
    std::string third;
    // A pointer to an inherited member has the type of a Base member, so those two entries spell
    // out their value type and let the pointer convert to one of Derived. The entries also stand
    // in another order than the declarations, so a mix-up between position in the table and place
    // in the record would show.
    static const RecordFields<Derived>& fields() {
        static const auto t = RecordFields<Derived>()
                                  .add("third", &Derived::third)
                                  .add<std::string>("first", &Derived::first)
                                  .add<std::int32_t>("before", &Derived::before)
                                  .add("second", &Derived::second)
                                  .add("middle", &Derived::middle);
        return t;
    }
};

TEST(ToArrayTest, TextsGoIntoTheirOwnMembersOfARecordAndItsBase) {
    JSONUtil::RowReader<Derived> reader;
    Derived d;
    reader.fill(
        JSONUtil::decode(
            R"({"first": "one", "third": "three and more than fifteen", "before": 4, "middle": 2.5})"),
        d);
    EXPECT_EQ(d.first, "one");
    // The row has no "second", so the text set by the initialiser must survive.
    EXPECT_EQ(d.second, "kept");
    EXPECT_EQ(d.third, "three and more than fifteen");
    EXPECT_EQ(d.before, 4);
    EXPECT_EQ(d.middle, 2.5);
    // A second row into the same record replaces its texts.
    reader.fill(JSONUtil::decode(R"({"first": "1", "second": "2", "third": 3})"), d);
    EXPECT_EQ(d.first, "1");
    EXPECT_EQ(d.second, "2");
    EXPECT_EQ(d.third, "3");
}

// A table entry may lead to a setter instead of a plain member: gold arrives as "-5" and is stored
// as 0. The number given for zoneid becomes text, msgId keeps its text inside a Value, and the
// undeclared member is ignored.
TEST(ToArrayTest, AccessorsRunTheirSetters) {
    auto players = JSONUtil::toArray<me::model::vo::Player>(
        JSONUtil::decode(R"({"gold": "-5", "level": "21", "zoneid": 3, "msgId": "m1", "unknown": 1})"));
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].gold(), 0) << "the setter ran: below 0 is nothing";
    EXPECT_EQ(players[0].level, 21);
    EXPECT_EQ(players[0].zoneid, "3");
    EXPECT_EQ(players[0].msgId.asString(), "m1");
}

TEST(JSONUtilTest, DecodeEncodeAndReviver) {
    // Malformed text is reported by an exception, not by an undefined result.
    EXPECT_THROW(JSONUtil::decode("{bad"), platform::data::JsonError);
    EXPECT_EQ(JSONUtil::encode(JSONUtil::decode(R"({"b":[1,"x",null],"a":true})")),
              R"({"b":[1,"x",null],"a":true})");
    const Value revived = JSONUtil::decode(R"({"keep": 1, "drop": 2, "n": [3, 4]})", true,
                                           [](const std::string& key, const Value& v) -> Value {
                                               // Returning undefined removes the member. The test
                                               // for the key has to come before the one for
                                               // integers, since "drop" holds 2 and would otherwise
                                               // stay as 20.
                                               if (key == "drop") return Value();
                                               if (v.isInt()) return Value(v.toInt() * 10);
                                               // Lists and objects go back unchanged; the elements
                                               // of "n" are passed to the function one by one and
                                               // become 30 and 40.
                                               return v;
                                           });
    EXPECT_EQ(JSONUtil::encode(revived), R"({"keep":10,"n":[30,40]})");
    Row r;
    r.level = 4;
    r.name = "n";
    // The undefined items member is left out, and the double -1 is written without a fraction.
    EXPECT_EQ(JSONUtil::encode(r), R"({"level":4,"rate":-1,"open":false,"name":"n"})");
}

TEST(JSONUtilTest, EncodeTakesAReplacerAndSpace) {
    const Value v = JSONUtil::decode(R"({"a":1,"b":[2,{"a":3,"c":4}],"c":"x","e":{}})");
    struct Case {
        // An empty Replacer means that no member is filtered or changed; otherwise it holds a
        // function or a list of names.
        JSONUtil::Replacer replacer;
        Value space;
        const char* text;
    };
    const auto tenfold = [](const std::string& key, const Value& m) -> Value {
        // This comes before the integer test because the inner "c" is 4 and would otherwise be
        // written as 40.
        if (key == "c") return Value();  // dropped from objects
        if (m.isInt()) return Value(m.toInt() * 10);
        return m;
    };
    // In the list of names, "zz" matches nothing and the second "a" adds nothing. The space may be
    // a number or a text, and 0 gives the compact form. The long text gap has eleven characters of
    // three bytes each; ten remain, so the cut counts characters, not bytes.
    const Case cases[] = {
        {tenfold, {}, R"({"a":10,"b":[20,{"a":30}],"e":{}})"},
        // Kept members follow the list's order, at every depth, and lists keep all elements.
        {std::vector<std::string>{"b", "a", "zz", "a"}, {}, R"({"b":[2,{"a":3}],"a":1})"},
        {{},
         2,
         "{\n  \"a\": 1,\n  \"b\": [\n    2,\n    {\n      \"a\": 3,\n      \"c\": 4\n    }\n  ],"
         "\n  \"c\": \"x\",\n  \"e\": {}\n}"},
        {std::vector<std::string>{"a"}, "\t", "{\n\t\"a\": 1\n}"},
        // At most ten blanks, and a text gap is cut to ten characters.
        {std::vector<std::string>{"a"}, 40, "{\n          \"a\": 1\n}"},
        {std::vector<std::string>{"a"}, "一二三四五六七八九十百", "{\n一二三四五六七八九十\"a\": 1\n}"},
        {{}, 0, R"({"a":1,"b":[2,{"a":3,"c":4}],"c":"x","e":{}})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JSONUtil::encode(v, c.replacer, c.space), c.text) << c.text;

    // The function sees the whole value under "" first; undefined in a list writes null.
    std::vector<std::string> seen;
    const auto dropInts = [&](const std::string& key, const Value& m) -> Value {
        seen.push_back(key);
        return m.isInt() ? Value() : m;
    };
    EXPECT_EQ(JSONUtil::encode(JSONUtil::decode(R"({"n":[1,"s"],"k":2})"), dropInts), R"({"n":[null,"s"]})");
    // A container is visited before its contents, and list elements are announced by their index
    // as text. "k" comes last, after everything inside "n".
    EXPECT_EQ(seen, (std::vector<std::string>{"", "n", "0", "1", "k"}));
    // The value given is not changed by the replacer.
    EXPECT_EQ(JSONUtil::encode(v), R"({"a":1,"b":[2,{"a":3,"c":4}],"c":"x","e":{}})");
    Row r;
    r.level = 4;
    EXPECT_EQ(JSONUtil::encode(r, std::vector<std::string>{"level"}), R"({"level":4})");
}

TEST(JSONUtilTest, EncodeRefusesACycleInEitherForm) {
    Value v = Value::array();
    // The array now holds itself, so a plain walk through it would never end.
    v.push(v);
    // The function hands each value back unchanged, so the cycle is still there for the encoder to
    // meet. The second call takes the other route, with indentation and no replacer.
    EXPECT_THROW(JSONUtil::encode(v, [](const std::string&, const Value& m) { return m; }),
                 platform::data::JsonError);
    EXPECT_THROW(JSONUtil::encode(v, {}, 1), platform::data::JsonError);
    v.asArray().clear();  // break the cycle so the array is freed
}

TEST(Base64Test, DecodingSkipsStrayCharactersAndStopsAtPadding) {
    auto text = [](const std::vector<std::uint8_t>& b) { return std::string(b.begin(), b.end()); };
    // Four characters carry three bytes, and a short last group gives its complete bytes: "aGVsb"
    // has 30 bits, so three bytes come out and six bits are dropped. A padding sign ends the text
    // once its group has two characters, as in "aA==aGVsbG8="; before that, as in "=aGVs" and
    // "a=GVs", it is skipped.
    const std::pair<const char*, const char*> cases[] = {
        {"aGVsbG8=", "hello"}, {"aGVs\nbG8 =", "hello"}, {"aGVsbA==", "hell"},    {"aGU=", "he"},
        {"aA==", "h"},         {"aA==aGVsbG8=", "h"},    {"aGVsbG8", "hello"},    {"aGVsb", "hel"},
        {"=aGVs", "hel"},      {"a=GVs", "hel"},         {"aG*V\tsbG8", "hello"}, {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(text(fw::utils::Base64::decode(in)), out) << in;
    // Five bytes do not fill the last group, so the round trip passes through padding as well as
    // the extreme values 0 and 255.
    const std::vector<std::uint8_t> bytes = {0, 255, 16, 3, 200};
    EXPECT_EQ(fw::utils::Base64::decode(fw::utils::Base64::encode(bytes)), bytes);
}

}  // namespace
