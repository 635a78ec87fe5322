#include "platform/data/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::data::Json;
using platform::data::JsonError;
using platform::data::Value;

TEST(Json, ParsesIntoOrderedSharedValues) {
    Value v = Json::parse(
        R"({"z":1,"a":[true,null,"神兽",2.5,-7],"big":12345678901234,"huge":18446744073709551615})");
    EXPECT_EQ(v.asObject().keys(), (std::vector<std::string>{"z", "a", "big", "huge"}));
    EXPECT_TRUE(v["z"].isInt());
    EXPECT_EQ(v["a"][2].asString(), "神兽");
    EXPECT_TRUE(v["a"][1].isNull());
    EXPECT_TRUE(v["a"][3].isDouble());
    EXPECT_EQ(v["a"][4].asInt(), -7);
    EXPECT_EQ(v["big"].asInt(), 12345678901234);
    EXPECT_TRUE(v["huge"].isDouble());
}

TEST(Json, RejectsBadText) {
    for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "nul", "[1] x", "\"\xff\xfe\"", "{'a':1}"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Json::parse(bad), JsonError);
    }
}

TEST(Json, DeepNestingIsRefusedNotRecursed) {
    std::string deep(100000, '[');
    EXPECT_THROW(Json::parse(deep), JsonError);
    std::string ok(Json::kMaxDepth, '[');
    ok += std::string(Json::kMaxDepth, ']');
    EXPECT_NO_THROW(Json::parse(ok));
}

TEST(Json, StringifyFollowsTheScriptRuntime) {
    Value v = Value::object({{"u", Value()},
                             {"n", nullptr},
                             {"nan", std::nan("")},
                             {"inf", std::numeric_limits<double>::infinity()},
                             {"arr", Value::array({Value(), 1, 2.5})},
                             {"whole", 3.0},
                             {"s", "a\"b\n"}});
    EXPECT_EQ(Json::stringify(v),
              R"({"n":null,"nan":null,"inf":null,"arr":[null,1,2.5],"whole":3,"s":"a\"b\n"})");
}

TEST(Json, CyclesAreAnErrorNotACrash) {
    Value a = Value::array();
    a.push(a);
    EXPECT_THROW(Json::stringify(a), JsonError);
    a.asArray().clear();  // break the cycle so the test does not leak
}

TEST(Json, RoundTrip) {
    const char* text = R"({"id":"1001","rows":[{"a":"x","b":[1,2,{"c":null}]}],"f":-0.125,"t":true})";
    EXPECT_EQ(Json::stringify(Json::parse(text)), text);
}

// A member whose value is a container keeps its own name however deep the container goes, in a
// small parse and in one large enough that its objects come from the arena.
TEST(Json, NamesOfMembersHoldingContainersSurviveTheirNesting) {
    const std::string row =
        R"({"a":{"b":[{"c":{"d":1},"e":2}],"a_name_longer_than_fifteen":{"x":[]}},"f":[[{}],{"g":3}],"h":4})";
    for (int rows : {1, 3000}) {
        SCOPED_TRACE(rows);
        std::string text = "[";
        for (int i = 0; i < rows; ++i)
            text += (i ? "," : "") + row;
        Value v = Json::parse(text + "]");
        ASSERT_EQ(v.size(), static_cast<std::size_t>(rows));
        for (const Value& r : {v[0], v[rows - 1]}) {
            EXPECT_EQ(r.asObject().keys(), (std::vector<std::string>{"a", "f", "h"}));
            EXPECT_EQ(r["a"].asObject().keys(),
                      (std::vector<std::string>{"b", "a_name_longer_than_fifteen"}));
            EXPECT_EQ(r["a"]["b"][0]["c"]["d"].asInt(), 1);
            EXPECT_EQ(r["a"]["b"][0]["e"].asInt(), 2);
            EXPECT_TRUE(r["a"]["a_name_longer_than_fifteen"]["x"].isArray());
            EXPECT_EQ(r["f"][1]["g"].asInt(), 3);
            EXPECT_EQ(r["h"].asInt(), 4);
        }
        EXPECT_EQ(Json::stringify(v[rows - 1]), row);
    }
}

// Short texts are copied out of the parse buffer in one fixed-size move: texts of every short length,
// last in the input or not, read back exactly and nothing of what follows them.
TEST(Json, ShortTextsReadBackExactlyWhereverTheyEnd) {
    for (std::size_t n = 0; n <= 17; ++n) {
        SCOPED_TRACE(n);
        const std::string s(n, 'k');
        EXPECT_EQ(Json::parse("\"" + s + "\"").asText(), s);
        Value v = Json::parse(R"({")" + s + R"(":")" + s + R"(","z":"zzzzzzzzzzzzzzzzzz"})");
        EXPECT_EQ(v[s].asText(), s);
        EXPECT_EQ(Json::parse(R"(["\u00e9)" + s + "\"]")[0].asText(), "é" + s);
    }
}

// Three-byte characters at the edges of their ranges, alone and after a run of plain text.
TEST(Json, ThreeByteCharactersAreCheckedAtTheirEdges) {
    const struct {
        const char* bytes;
        bool valid;
    } cases[] = {
        {"\xE0\xA0\x80", true},  {"\xED\x9F\xBF", true},  {"\xEE\x80\x80", true},  {"\xEF\xBF\xBF", true},
        {"\xE4\xB8\xAD", true},  {"\xE0\x9F\xBF", false}, {"\xED\xA0\x80", false}, {"\xE1\xC0\x80", false},
        {"\xE1\x80\x7F", false}, {"\xE1\x80", false},     {"\xE1", false},
    };
    for (const auto& c : cases) {
        for (const std::string lead : {"", "plain text before it."}) {
            SCOPED_TRACE(lead + c.bytes);
            const std::string text = "[\"" + lead + c.bytes + "\"]";
            if (c.valid)
                EXPECT_EQ(Json::parse(text)[0].asString(), lead + c.bytes);
            else
                EXPECT_THROW(Json::parse(text), JsonError);
        }
    }
}

// The rows of a table repeat their names: each row's keys are the first row's, a long one held
// once; a row whose names differ gets its own, and every name reads back.
TEST(Json, RowsShareTheirNames) {
    const std::string longName = "a_name_longer_than_a_key_holds";
    std::string text = "[";
    for (int i = 0; i < 5; ++i)
        text += R"({"id":)" + std::to_string(i) + R"(,")" + longName + R"(":"v"},)";
    text += R"({")" + longName + R"(":"w","id":9}])";
    const Value v = Json::parse(text);
    ASSERT_EQ(v.size(), 6u);
    const auto& first = v[0].asObject().members();
    for (std::size_t i = 1; i < 5; ++i) {
        const auto& row = v[i].asObject().members();
        EXPECT_TRUE(row[0].first.sameKey(first[0].first)) << i;
        EXPECT_EQ(row[1].first.data(), first[1].first.data()) << i;
    }
    EXPECT_EQ(v[5][longName].asText(), "w");
    EXPECT_EQ(v[5]["id"].asInt(), 9);
    EXPECT_EQ(v[3][longName].asText(), "v");
}
