#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/ByteArray.h"
#include "platform/data/Json.h"

using platform::data::ByteArray;
using platform::data::Json;
using platform::data::JsonError;
using platform::data::Value;

namespace {

std::string emptyObjects(std::size_t n) {
    std::string s = "[";
    for (std::size_t i = 0; i < n; ++i)
        s += i ? ",{}" : "{}";
    return s + "]";
}

TEST(JsonBudget, ValuesPastTheBudgetAreRefused) {
    const std::string text = emptyObjects(1000);
    EXPECT_EQ(Json::parse(text, 1001).size(), 1000u);  // the array and its elements
    EXPECT_THROW(Json::parse(text, 1000), JsonError);
    EXPECT_THROW(Json::parse(R"({"a":[1,2,3],"b":"x"})", 5), JsonError);
    EXPECT_NO_THROW(Json::parse(R"({"a":[1,2,3],"b":"x"})", 6));
}

TEST(JsonBudget, PackedInputGetsABudgetInProportion) {
    // 3 MB of empty objects pack to a few kilobytes.
    const std::string text = emptyObjects(1'000'000);
    const auto packed = ByteArray::deflate(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    ASSERT_LT(packed.size(), 20'000u);
    const std::size_t budget = ByteArray::inflatedValueBudget(packed.size(), Json::kMaxValues);
    EXPECT_LT(budget, 1'000'000u);
    EXPECT_THROW(Json::parse(text, budget), JsonError);
    EXPECT_EQ(ByteArray::inflatedValueBudget(1u << 30, 1000), 1000u);
    EXPECT_EQ(ByteArray::inflatedValueBudget(10, 1000), 1000u);
}

TEST(JsonBudget, RepeatedNamesKeepTheFirstPlaceAndTheLastValue) {
    struct Case {
        int members;  // small objects are searched, large ones hashed
        int repeated;
    };
    for (const Case c : {Case{3, 1}, Case{40, 17}, Case{40, 39}}) {
        std::string text = "{";
        for (int i = 0; i < c.members; ++i)
            text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        text += "\"nested\":{\"k0\":{\"deep\":[1,{\"k1\":2}]}},";
        text += "\"k" + std::to_string(c.repeated) + "\":\"again\"}";
        const Value v = Json::parse(text);
        SCOPED_TRACE(text);
        ASSERT_EQ(v.size(), static_cast<std::size_t>(c.members) + 1);
        EXPECT_EQ(v.asObject().members()[static_cast<std::size_t>(c.repeated)].first,
                  "k" + std::to_string(c.repeated));
        EXPECT_EQ(v["k" + std::to_string(c.repeated)].asString(), "again");
        EXPECT_EQ(v["nested"]["k0"]["deep"][1]["k1"].asInt(), 2);
        EXPECT_EQ(v.asObject().members().back().first, "nested");
    }
}

// Rows that repeat the previous row's names take them without a lookup: a row whose names differ
// from it only by a repeat, or in their order, must still get its own members.
TEST(JsonBudget, RowsAfterARowOfDistinctNamesKeepTheirOwnMembers) {
    struct Case {
        const char* text;
        std::vector<std::string> lastKeys;  // of the last row
        const char* lastA;                  // its "a"
    };
    const Case cases[] = {
        {R"([{"a":1,"b":2},{"a":"x","b":4}])", {"a", "b"}, "x"},
        {R"([{"a":1,"b":2},{"a":3,"a":"y"}])", {"a"}, "y"},
        {R"([{"a":1,"b":2},{"b":3,"a":"z"}])", {"b", "a"}, "z"},
        {R"([{"a":1,"a":2},{"a":3,"b":4},{"a":"w","a":"v"}])", {"a"}, "v"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Value v = Json::parse(c.text);
        const Value& last = v[v.size() - 1];
        EXPECT_EQ(last.asObject().keys(), c.lastKeys);
        EXPECT_EQ(last["a"].asString(), c.lastA);
    }
}

TEST(JsonBudget, LoneLowSurrogateEscapesBecomeReplacementCharacters) {
    // Written out raw, the surrogate's bytes would not read back as UTF-8.
    const Value v = Json::parse(R"({"a\udc00":"x\udddd\u86cby","ok":"\ud83d\ude00"})");
    const auto& m = v.asObject().members();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].first, "a\xEF\xBF\xBD");
    EXPECT_EQ(m[0].second.asString(), "x\xEF\xBF\xBD\xE8\x9B\x8By");
    EXPECT_EQ(v["ok"].asString(), "\xF0\x9F\x98\x80");
    const std::string text = Json::stringify(v);
    EXPECT_TRUE(Json::parse(text).equals(v));
    // Raw bytes that only look like a surrogate's lead (U+D7FF, U+D000) stay as they are.
    EXPECT_EQ(Json::parse("[\"\xED\x9F\xBF\xED\x80\x80\"]")[0].asString(), "\xED\x9F\xBF\xED\x80\x80");
}

TEST(JsonBudget, ControlCharactersAreEscapedOnWriteAndRefusedRawOnRead) {
    std::string controls;
    for (char c = 1; c < 0x20; ++c)
        controls += c;
    const Value v = Value::object({{"k" + controls, controls + controls}});
    const std::string text = Json::stringify(v);
    for (char c : text)
        ASSERT_GE(static_cast<unsigned char>(c), 0x20u) << text;
    EXPECT_TRUE(Json::parse(text).equals(v));
    for (char c : {'\x01', '\x19', '\x1a', '\x1f', '\n'})
        EXPECT_THROW(Json::parse(std::string("[\"a") + c + "b\"]"), JsonError) << int(c);
}

TEST(JsonBudget, CutTextEndsAtACharacterBoundary) {
    const Value v = Value::object({{"名字", "神兽岛屿上的神兽"}, {"n", 12345}});
    const std::string full = Json::stringify(v);
    EXPECT_EQ(Json::stringifyCut(v, full.size()), full);
    EXPECT_EQ(Json::stringifyCut(v, 1000), full);
    for (std::size_t n = 0; n < full.size(); ++n) {
        const std::string cut = Json::stringifyCut(v, n);
        ASSERT_LE(cut.size(), n);
        ASSERT_GE(cut.size() + 3, n) << "cut back by no more than one character";
        ASSERT_EQ(full.compare(0, cut.size(), cut), 0);
        if (cut.size() < full.size()) {
            ASSERT_NE(static_cast<unsigned char>(full[cut.size()]) & 0xC0, 0x80) << n;
        }
    }
    EXPECT_THROW(Json::stringify(v, false, full.size() - 1), JsonError);
    EXPECT_EQ(Json::stringify(v, false, full.size()), full);
}

}  // namespace
