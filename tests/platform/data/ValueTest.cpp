/*
 * Checks what a Value promises its callers: arrays and objects shared between copies, members in
 * insertion order, lenient conversions beside strict accessors, and deep equality. The later tests
 * take texts and member keys across the lengths where their storage changes, since copying, moving
 * and sharing take different routes on each side.
 */
#include "platform/data/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

using platform::data::Value;
using platform::data::ValueTypeError;

TEST(Value, ArraysAndObjectsAreSharedByReference) {
    Value reply = Value::object({{"result", Value::object({{"gold", 10}})}});
    Value result = reply["result"];
    result.set("gold", 25);  // mutating through a copy changes the original
    EXPECT_EQ(reply["result"]["gold"].asInt(), 25);
    EXPECT_TRUE(result.sameRef(reply["result"]));

    // A clone copies nested objects as well; if it copied the outer object alone, the write of 1
    // below would show up in the reply.
    Value deep = reply.clone();
    deep["result"].set("gold", 1);
    EXPECT_EQ(reply["result"]["gold"].asInt(), 25);
    EXPECT_FALSE(deep["result"].sameRef(reply["result"]));
}

TEST(Value, ObjectsKeepInsertionOrderAndReplaceInPlace) {
    Value o = Value::object();
    for (const char* k : {"zeta", "alpha", "mid"})
        o.set(k, k);
    // Replacing must leave "alpha" in second place; a removal followed by an insertion would move
    // it to the end.
    o.set("alpha", 2);
    std::vector<std::string> expect{"zeta", "alpha", "mid"};
    EXPECT_EQ(o.asObject().keys(), expect);
    EXPECT_TRUE(o.remove("zeta"));
    EXPECT_FALSE(o.remove("zeta"));
    EXPECT_EQ(o.asObject().keys().front(), "alpha");
}

TEST(Value, LargeObjectsLookUpAfterGrowthAndRemoval) {
    // Crosses the size at which a hash index takes over, with removals in between.
    Value o = Value::object();
    for (int i = 0; i < 200; ++i)
        o.set("k" + std::to_string(i), i);
    // Takes out every third member from k0 to k198, so the survivors' positions shift and a lookup
    // holding stale positions would return a neighbour's value.
    for (int i = 0; i < 200; i += 3)
        o.remove("k" + std::to_string(i));
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(o.has("k" + std::to_string(i)), i % 3 != 0) << i;
        if (i % 3) {
            EXPECT_EQ(o["k" + std::to_string(i)].asInt(), i);
        }
    }
    // k1 survived the removals, so this replaces a member of a large object, and with a value of
    // another type.
    o.set("k1", "again");
    EXPECT_EQ(o["k1"].asString(), "again");
}

// Reading through a const Value adds nothing: an absent member, a member of a number and a numeric
// index on an object all give undefined, so chained reads need no checks. The as-accessors do not
// convert, and throw on the wrong type.
TEST(Value, MissingMembersReadAsUndefined) {
    const Value o = Value::object({{"a", 1}});
    EXPECT_TRUE(o["nope"].isUndefined());
    EXPECT_TRUE(o["a"]["deeper"].isUndefined());
    EXPECT_TRUE(o[5].isUndefined());
    EXPECT_EQ(o.get("nope", 7).asInt(), 7);
    EXPECT_THROW(o["a"].asString(), ValueTypeError);
}

// One row of the table: a value with its expected results. The text is both the expected string
// form and the label shown when a row fails.
struct Conversion {
    Value v;
    bool boolean;
    double number;  // NaN compares as NaN
    std::string text;
};

TEST(Value, LooseConversionsFollowTheScriptRuntime) {
    // A text converts to a number only if all of it, less surrounding whitespace, is numeric: " 42
    // " gives 42, "12abc" gives NaN. Hex is read too, 0x1F being 16 + 15 = 31. Truth looks at
    // emptiness alone, so "0" is true. Exponents out of range end at infinity or 0.
    const Conversion cases[] = {
        {Value(), false, NAN, "undefined"},
        {Value(nullptr), false, 0, "null"},
        {Value(true), true, 1, "true"},
        {Value(0), false, 0, "0"},
        {Value(-12), true, -12, "-12"},
        {Value(0.5), true, 0.5, "0.5"},
        {Value(1e21), true, 1e21, "1e+21"},
        {Value(3.0), true, 3, "3"},
        {Value(1798700000123.0), true, 1798700000123.0, "1798700000123"},
        {Value(-9007199254740992.0), true, -9007199254740992.0, "-9007199254740992"},
        {Value(9.2e18), true, 9.2e18, "9200000000000000000"},
        {Value(1e20), true, 1e20, "100000000000000000000"},
        {Value(""), false, 0, ""},
        {Value("0"), true, 0, "0"},
        {Value(" 42 "), true, 42, " 42 "},
        {Value("12abc"), true, NAN, "12abc"},
        {Value("0x1F"), true, 31, "0x1F"},
        {Value("nan"), true, NAN, "nan"},
        {Value("+7.5"), true, 7.5, "+7.5"},
        {Value("-"), true, NAN, "-"},
        {Value("-35"), true, -35, "-35"},
        {Value("123456789012345"), true, 123456789012345.0, "123456789012345"},
        {Value("12345678901234567890"), true, 12345678901234567890.0, "12345678901234567890"},
        {Value("1-2"), true, NAN, "1-2"},
        {Value("+-1"), true, NAN, "+-1"},
        {Value("+"), true, NAN, "+"},
        {Value(".5"), true, 0.5, ".5"},
        {Value("5."), true, 5, "5."},
        {Value("-2e3"), true, -2000, "-2e3"},
        {Value("1e"), true, NAN, "1e"},
        {Value("1e400"), true, INFINITY, "1e400"},
        {Value("-1e400"), true, -INFINITY, "-1e400"},
        {Value("1e-400"), true, 0, "1e-400"},
        {Value("\t-Infinity\n"), true, -INFINITY, "\t-Infinity\n"},
        {Value::array({1, Value(), 3}), true, NAN, "1,,3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.v.toBoolean(), c.boolean);
        double n = c.v.toNumber();
        // NaN equals nothing, itself included, so these rows need their own check.
        if (std::isnan(c.number)) {
            EXPECT_TRUE(std::isnan(n));
        } else {
            EXPECT_DOUBLE_EQ(n, c.number);
        }
        EXPECT_EQ(c.v.toString(), c.text);
    }
    // toInt goes on from the number by cutting towards zero, and turns NaN into 0.
    EXPECT_EQ(Value("9.9").toInt(), 9);
    EXPECT_EQ(Value("-9.9").toInt(), -9);
    EXPECT_EQ(Value("junk").toInt(), 0);
}

TEST(Value, EqualityIsDeepAndNumericAcrossIntAndDouble) {
    Value a = Value::object({{"n", 1}, {"l", Value::array({"x", 2.5})}});
    Value b = Value::object({{"n", 1.0}, {"l", Value::array({"x", 2.5})}});
    EXPECT_EQ(a, b);
    // An undefined element still counts: the lists now have three and two elements, so the objects
    // differ.
    b["l"].push(Value());
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(Value(nullptr) == Value());
    // Two invalid dates compare equal, unlike two NaN doubles, while a date never equals the plain
    // number it was made from here.
    EXPECT_EQ(Value::date(std::nan("")), Value::date(std::nan("")));
    EXPECT_FALSE(Value::date(1) == Value(1));
    EXPECT_FALSE(Value("1") == Value(1));
}

// Writing through the index of a non-const array extends it: index 3 on an empty array gives size
// 4, with places 0 to 2 undefined.
TEST(Value, ArrayIndexWriteGrows) {
    Value a = Value::array();
    a[3] = "d";
    ASSERT_EQ(a.size(), 4u);
    EXPECT_TRUE(a[0].isUndefined());
    EXPECT_EQ(a[3].asString(), "d");
}

// Texts up to kInlineText bytes live inside the Value, longer ones in a shared block: at either side
// of that length, and with zero bytes or multi-byte characters in them, copies, moves, swaps and
// assignments (also from a part of the value assigned to) keep each text whole.
TEST(Value, TextsOnBothSidesOfTheInlineLengthSurviveCopiesMovesAndSwaps) {
    const std::string texts[] = {"",
                                 "a",
                                 std::string(Value::kInlineText - 1, 'b'),
                                 std::string(Value::kInlineText, 'c'),
                                 std::string(Value::kInlineText + 1, 'd'),
                                 std::string("z\0z\0", 4),
                                 "\xE5\xB2\x9B\xE5\xB1\xBF\xE7\xA5\x9E\xE5\x85\xBD",  // 12 bytes
                                 std::string(100, 'e')};
    for (const auto& t : texts) {
        SCOPED_TRACE(t.size());
        Value v(t);
        ASSERT_TRUE(v.isString());
        EXPECT_EQ(v.asText(), t);
        EXPECT_EQ(v.asString(), t);
        EXPECT_EQ(Value(std::string_view(t)).asString(), t);
        Value copy = v;
        Value moved = std::move(copy);
        EXPECT_TRUE(copy.isUndefined());
        EXPECT_EQ(moved.asText(), t);
        EXPECT_TRUE(moved.equals(v));
        // Pairs each text with all eight, so swaps and assignments meet inline with inline, inline
        // with block, and block with block.
        for (const auto& other : texts) {
            Value a(t), b(other);
            a.swap(b);
            EXPECT_EQ(a.asText(), other);
            EXPECT_EQ(b.asText(), t);
            a = b;
            EXPECT_EQ(a.asText(), t);
            a = Value(other);
            EXPECT_EQ(a.asText(), other);
        }
        Value holder = Value::array({v, Value::object({{"k", v}})});
        // The source lies inside the array that holder itself keeps alive, so the assignment must
        // secure the text before it lets the old content go.
        holder = holder[1]["k"];  // the text outlives the array it was taken from
        EXPECT_EQ(holder.asText(), t);
        Value self(t);
        // A move onto itself must keep the text, although a move to another Value leaves the
        // source undefined.
        Value& alias = self;
        self = std::move(alias);
        EXPECT_EQ(self.asText(), t);
    }
    EXPECT_EQ(Value("12").toNumber(), 12);
    EXPECT_FALSE(Value("").toBoolean());
    EXPECT_TRUE(Value("0").toBoolean());
    EXPECT_EQ(Value("inline").toString(), "inline");
    EXPECT_FALSE(Value("abc").equals(Value("abd")));
    EXPECT_THROW(Value(1).asText(), ValueTypeError);
}

// A shared text keeps its length in its header's spare bytes up to 16 MiB and in a word of its own
// past that: lengths at each byte of that field and at its edge read back whole.
TEST(Value, LongTextsKeepTheirLengthAtEverySize) {
    // 0xFFFFFF is 2^24 - 1, the largest length three bytes can hold; edge + 1 is the first that
    // needs the separate word. 255 and 256 straddle the first byte, and 70'000 reaches into the
    // third.
    const std::size_t edge = 0xFFFFFF;
    for (const std::size_t n : {std::size_t(15), std::size_t(255), std::size_t(256), std::size_t(70'000),
                                edge - 1, edge, edge + 1, std::size_t(1) << 24 | 3}) {
        SCOPED_TRACE(n);
        std::string t(n, 'x');
        // Distinct ends make a length that is off by a little visible, which a text of equal
        // characters would hide.
        t.front() = 'a';
        t.back() = 'z';
        const Value v(t);
        const Value copy = v;
        ASSERT_EQ(copy.asText().size(), n);
        EXPECT_EQ(copy.asText().front(), 'a');
        EXPECT_EQ(copy.asText().back(), 'z');
        EXPECT_EQ(copy.asText().data(), v.asText().data());  // shared, not copied
        EXPECT_TRUE(Value(std::string_view(t)).equals(v));
    }
}

// Member names at the edge of what a key holds inside itself, and past it.
TEST(ValueKey, ReadsLikeItsTextAtEveryLength) {
    using platform::data::ValueKey;
    for (std::size_t n : {0u, 1u, 13u, 14u, 15u, 40u}) {
        SCOPED_TRACE(n);
        const std::string name(n, 'n');
        const ValueKey key(name);
        const ValueKey copy = key;
        EXPECT_EQ(key, name);
        EXPECT_EQ(key.view(), name);
        EXPECT_EQ(key.str(), name);
        EXPECT_EQ(key.size(), n);
        EXPECT_EQ(key + "!", name + "!");
        EXPECT_TRUE(copy.sameKey(key));
        // Made apart, an equal long name is another text: equal, but not the same key.
        const ValueKey apart(name);
        EXPECT_EQ(apart, key);
        // Short keys with equal text count as the same key even when made apart. Past the inline
        // length sameKey tells separate blocks apart, so a false result does not mean the texts
        // differ; equality must decide that.
        EXPECT_EQ(apart.sameKey(key), n <= Value::kInlineText);
        Value obj = Value::object();
        // The member is set with a ValueKey and read back with a std::string, so both forms must
        // lead to the same member.
        obj.set(key, Value(1));
        EXPECT_EQ(obj.asObject().members()[0].first, name);
        EXPECT_EQ(obj[name].asInt(), 1);
    }
    EXPECT_LT(ValueKey("abc"), ValueKey("abd"));
    EXPECT_EQ(Value(ValueKey("a long name past the inline size")).asText(),
              "a long name past the inline size");
}
