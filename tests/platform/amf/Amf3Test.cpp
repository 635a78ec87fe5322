#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/AmfError.h"
#include "platform/amf/AmfTestUtil.h"

using amf_test::hex;
using amf_test::toHex;
using platform::amf::Amf3Reader;
using platform::amf::Amf3Writer;
using platform::amf::AmfError;
using platform::amf::AmfLimits;
using platform::amf::ClassRegistry;
using platform::data::Value;

namespace {

struct Vector {
    const char* name;
    Value value;
    const char* bytes;
};

// Encodings worked out by hand from the format; each must encode to exactly these bytes and decode back.
std::vector<Vector> knownVectors() {
    return {
        {"undefined", Value(), "00"},
        {"null", Value(nullptr), "01"},
        {"false", Value(false), "02"},
        {"true", Value(true), "03"},
        {"int 0", Value(0), "04 00"},
        {"int 127", Value(127), "04 7f"},
        {"int 128", Value(128), "04 81 00"},
        {"int 16383", Value(16383), "04 ff 7f"},
        {"int 16384", Value(16384), "04 81 80 00"},
        {"int 2^21-1", Value(2097151), "04 ff ff 7f"},
        {"int 2^21", Value(2097152), "04 80 c0 80 00"},
        {"int max", Value((1 << 28) - 1), "04 bf ff ff ff"},
        {"int -1", Value(-1), "04 ff ff ff ff"},
        {"int min", Value(-(1 << 28)), "04 c0 80 80 00"},
        {"int over max", Value(1 << 28), "05 41 b0 00 00 00 00 00 00"},
        {"int under min", Value(-(1 << 28) - 1), "05 c1 b0 00 00 01 00 00 00"},
        {"int 2^40", Value(1LL << 40), "05 42 70 00 00 00 00 00 00"},
        {"double 0.5", Value(0.5), "05 3f e0 00 00 00 00 00 00"},
        {"double 1.0 stays double", Value(1.0), "05 3f f0 00 00 00 00 00 00"},
        {"empty string", Value(""), "06 01"},
        {"string", Value("hello"), "06 0b 68 65 6c 6c 6f"},
        {"utf-8 string", Value("神兽"), "06 0d e7 a5 9e e5 85 bd"},
        {"date", Value::date(1000.0), "08 01 40 8f 40 00 00 00 00 00"},
        {"dense array", Value::array({1, "a"}), "09 05 01 04 01 06 03 61"},
        {"anonymous object", Value::object({{"a", 1}}), "0a 0b 01 03 61 04 01 01"},
        {"bytes", Value::bytes({1, 2, 3}), "0c 07 01 02 03"},
        {"string reference", Value::array({"ab", "ab", ""}), "09 07 01 06 05 61 62 06 00 06 01"},
        {"object and trait reference",
         [] {
             Value inner = Value::object({{"x", 1}});
             return Value::array({inner, inner, Value::object({{"x", 2}})});
         }(),
         // the second element is object reference 1; the third reuses trait 0 and the name "x"
         "09 07 01 0a 0b 01 03 78 04 01 01 0a 02 0a 01 00 04 02 01"},
        {"sealed members of an unregistered alias",
         [] {
             Value o = Value::object({{"id", 7}, {"n", "x"}});
             o.asObject().setClassName("a.B");
             return o;
         }(),
         "0a 23 07 61 2e 42 05 69 64 03 6e 04 07 06 03 78"},
    };
}

class Amf3Known : public ::testing::TestWithParam<Vector> {};

TEST_P(Amf3Known, EncodesToTheExactBytesAndDecodesBack) {
    const Vector& v = GetParam();
    ClassRegistry empty;
    auto bytes = Amf3Writer::encode(v.value, empty);
    EXPECT_EQ(toHex(bytes), toHex(hex(v.bytes)));
    Value back = Amf3Reader::decode(hex(v.bytes).data(), hex(v.bytes).size(), {}, empty);
    EXPECT_TRUE(back.equals(v.value)) << v.name;
    // Ints outside the 29-bit range come back as numbers.
    bool narrow = v.value.isInt() && (v.value.asInt() < -(1 << 28) || v.value.asInt() >= (1 << 28));
    EXPECT_EQ(back.type(), narrow ? Value::Type::Number : v.value.type()) << v.name;
    if (v.value.isObject()) {
        EXPECT_EQ(back.asObject().className(), v.value.asObject().className());
    }
}

INSTANTIATE_TEST_SUITE_P(Amf3, Amf3Known, ::testing::ValuesIn(knownVectors()), [](const auto& info) {
    std::string n;
    for (char c : std::string(info.param.name))
        n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
});

TEST(Amf3Decode, ReferencesShareTheDecodedValue) {
    auto b = hex("09 07 01 0a 0b 01 03 78 04 01 01 0a 02 0a 01 00 04 02 01");
    Value v = Amf3Reader::decode(b);
    EXPECT_TRUE(v[0].sameRef(v[1]));
    EXPECT_FALSE(v[0].sameRef(v[2]));
    EXPECT_EQ(v[2]["x"].asInt(), 2);
}

// Bytes and the value they decode to.
struct DecodeCase {
    const char* name;
    const char* bytes;
    Value expected;
};

TEST(Amf3Decode, MarkersWithoutAWriterForm) {
    const DecodeCase cases[] = {
        {"xml doc", "07 07 3c 61 3e", Value("<a>")},
        {"xml", "0b 07 3c 62 3e", Value("<b>")},
        {"vector int", "0d 07 00 ff ff ff ff 00 00 00 01 80 00 00 00",
         Value::array({-1, 1, -2147483647 - 1})},
        {"vector uint", "0e 05 01 ff ff ff ff 00 00 00 02", Value::array({4294967295u, 2})},
        {"vector double", "0f 03 00 3f f8 00 00 00 00 00 00", Value::array({1.5})},
        {"vector object", "10 05 00 01 06 03 61 04 05", Value::array({"a", 5})},
        {"dictionary", "11 05 00 06 03 6b 04 01 04 07 03", Value::object({{"k", 1}, {"7", true}})},
        {"mixed array", "09 05 03 6b 06 03 76 01 04 01 04 02",
         Value::object({{"0", 1}, {"1", 2}, {"k", "v"}})},
        {"assoc only array", "09 01 03 6b 04 09 01", Value::object({{"k", 9}})},
        {"dynamic members after sealed", "0a 1b 03 43 03 61 04 01 03 62 04 02 01",
         [] {
             Value o = Value::object({{"a", 1}, {"b", 2}});
             o.asObject().setClassName("C");
             return o;
         }()},
        {"date reference", "09 05 01 08 01 00 00 00 00 00 00 00 00 08 02",
         Value::array({Value::date(0), Value::date(0)})},
    };
    for (const auto& c : cases) {
        auto b = hex(c.bytes);
        Value v = Amf3Reader::decode(b);
        EXPECT_TRUE(v.equals(c.expected)) << c.name;
        if (c.expected.isObject()) {
            EXPECT_EQ(v.asObject().className(), c.expected.asObject().className()) << c.name;
        }
    }
}

TEST(Amf3Decode, MixedArrayKeepsDenseElementsFirst) {
    Value v = Amf3Reader::decode(hex("09 05 03 6b 06 03 76 01 04 01 04 02"));
    ASSERT_TRUE(v.isObject());
    EXPECT_EQ(v.asObject().keys(), (std::vector<std::string>{"0", "1", "k"}));
}

TEST(Amf3Decode, IntegerMarkerSignExtendsAndDoublesStayNumbers) {
    EXPECT_EQ(Amf3Reader::decode(hex("04 ff ff ff ff")).asInt(), -1);
    EXPECT_EQ(Amf3Reader::decode(hex("04 bf ff ff ff")).asInt(), (1 << 28) - 1);
    Value d = Amf3Reader::decode(hex("05 41 b0 00 00 00 00 00 00"));
    EXPECT_TRUE(d.isDouble());
    EXPECT_EQ(d.asNumber(), 268435456.0);
    EXPECT_TRUE(std::isnan(Amf3Reader::decode(hex("05 7f f8 00 00 00 00 00 00")).asNumber()));
}

TEST(Amf3Decode, BadInputIsADecodeError) {
    struct Case {
        const char* name;
        const char* bytes;
    };
    const Case cases[] = {
        {"empty input", ""},
        {"unknown marker", "12"},
        {"truncated integer", "04 81"},
        {"truncated double", "05 3f f0"},
        {"string longer than the input", "06 0b 68 65"},
        {"string reference out of range", "06 00"},
        {"object reference out of range", "0a 00"},
        {"trait reference out of range", "0a 01"},
        {"array count beyond the input", "09 ff ff ff 7f 01"},
        {"sealed count beyond the input", "0a f3 ff ff 7f 01"},
        {"dictionary count beyond the input", "11 ff ff 7f 00"},
        {"vector int count beyond the input", "0d 09 00 00 00 00 01"},
        {"vector double count beyond the input", "0f 03 00 3f f8"},
        {"bytes longer than the input", "0c 07 01"},
        {"object without its member end", "0a 0b 01 03 61 04 01"},
        {"array that contains itself", "09 03 01 09 00"},
        {"object that contains itself", "0a 0b 01 03 61 0a 00 01"},
        {"externalizable class without a reader", "0a 07 07 61 2e 42"},
        {"truncated dense element", "09 05 01 04 01"},
        {"date reference out of range", "08 02"},
    };
    for (const auto& c : cases) {
        auto b = hex(c.bytes);
        EXPECT_THROW(Amf3Reader::decode(b), AmfError) << c.name;
    }
}

TEST(Amf3Decode, NestingDeeperThanTheLimitIsRefused) {
    AmfLimits limits;
    limits.maxDepth = 10;
    auto nested = [](int depth) {
        std::vector<std::uint8_t> b;
        for (int i = 0; i < depth; ++i)
            b.insert(b.end(), {0x09, 0x03, 0x01});
        b.push_back(0x01);
        return b;
    };
    auto ok = nested(10);
    EXPECT_NO_THROW(Amf3Reader::decode(ok.data(), ok.size(), limits));
    auto deep = nested(11);
    EXPECT_THROW(Amf3Reader::decode(deep.data(), deep.size(), limits), AmfError);
    // The default limit also stops a stack-deep input.
    auto hostile = nested(100000);
    EXPECT_THROW(Amf3Reader::decode(hostile), AmfError);
}

TEST(Amf3Decode, RepeatedLongNamesAreBounded) {
    // One 1000-byte name, then 1000 anonymous objects that repeat it through a string reference.
    std::vector<std::uint8_t> b = {0x09};
    std::uint32_t n = 1000;
    b.insert(b.end(), {static_cast<std::uint8_t>(0x80 | (n << 1 | 1) >> 7),
                       static_cast<std::uint8_t>((n << 1 | 1) & 0x7F), 0x01});
    for (std::uint32_t i = 0; i < n; ++i) {
        if (i == 0) {
            b.insert(b.end(), {0x0a, 0x0b, 0x01, 0x8f, 0x51});  // traits, then name of length 1000
            b.insert(b.end(), 1000, 'k');
        } else {
            b.insert(b.end(), {0x0a, 0x01, 0x00});  // trait 0, name = string 0
        }
        b.insert(b.end(), {0x01, 0x01});  // null, end of members
    }
    // The name is held once, whatever the number of members it names: no copy per reference.
    AmfLimits limits;
    limits.maxCopiedBytes = 100000;
    const Value v = Amf3Reader::decode(b.data(), b.size(), limits);
    ASSERT_EQ(v.size(), n);
    const char* first = v[0].asObject().members()[0].first.data();
    EXPECT_EQ(v[0].asObject().members()[0].first, std::string(1000, 'k'));
    for (std::size_t i = 1; i < n; ++i)
        ASSERT_EQ(v[i].asObject().members()[0].first.data(), first) << i;
}

TEST(Amf3Encode, ReferencesFollowSharedIdentityNotEquality) {
    Value shared = Value::array({1});
    Value twoEqual = Value::array({Value::array({1}), Value::array({1})});
    Value twoShared = Value::array({shared, shared});
    EXPECT_EQ(toHex(Amf3Writer::encode(twoEqual)), "09 05 01 09 03 01 04 01 09 03 01 04 01");
    EXPECT_EQ(toHex(Amf3Writer::encode(twoShared)), "09 05 01 09 03 01 04 01 09 02");
}

TEST(Amf3Encode, DatesTakeObjectTableSlots) {
    // The date occupies slot 1, so the second use of the inner array must reference slot 2.
    Value inner = Value::array();
    Value v = Value::array({Value::date(0), inner, inner});
    auto b = Amf3Writer::encode(v);
    EXPECT_EQ(toHex(b), "09 07 01 08 01 00 00 00 00 00 00 00 00 09 01 01 09 04");
    Value back = Amf3Reader::decode(b);
    EXPECT_TRUE(back[1].sameRef(back[2]));
}

TEST(Amf3Encode, CyclesAreWrittenAsReferencesAndRefusedOnRead) {
    Value o = Value::object();
    o.set("self", o);
    auto b = Amf3Writer::encode(o);
    EXPECT_EQ(toHex(b), "0a 0b 01 09 73 65 6c 66 0a 00 01");
    EXPECT_THROW(Amf3Reader::decode(b), AmfError);
    o.asObject().clear();  // break the cycle so the test does not leak
}

TEST(Amf3Encode, WhatAmf3CannotCarryIsAnError) {
    Value deep = Value::array();
    Value cur = deep;
    for (int i = 0; i < 300; ++i) {
        Value next = Value::array();
        cur.push(next);
        cur = next;
    }
    EXPECT_THROW(Amf3Writer::encode(deep), AmfError);
    EXPECT_THROW(Amf3Writer::encode(Value::object({{"", 1}})), AmfError);
}

TEST(Amf3RoundTrip, OwnOutputIsByteExact) {
    Value big = Value::object({
        {"ints", Value::array({0, -1, (1 << 28) - 1, -(1 << 28), 1 << 28, 1LL << 53})},
        {"nums", Value::array({0.1, -0.0, std::numeric_limits<double>::infinity()})},
        {"text", Value::array({"", "a", "a", "神兽", std::string(300, 'x')})},
        {"nested", Value::object({{"a", Value::object({{"b", Value::array({nullptr, Value(), true})}})}})},
        {"bytes", Value::bytes({0, 255})},
        {"when", Value::date(1.7e12)},
    });
    big.set("again", big["nested"]);
    auto first = Amf3Writer::encode(big);
    Value back = Amf3Reader::decode(first);
    EXPECT_TRUE(back.equals(big));
    EXPECT_TRUE(back["again"].sameRef(back["nested"]));
    EXPECT_EQ(toHex(Amf3Writer::encode(back)), toHex(first));
}

}  // namespace

namespace {

// A repeated member name keeps one member, in its first place, with the last value, however the
// names arrive: through a trait shared with earlier objects, sealed twice, or in a large object.
TEST(Amf3Decode, RepeatedMemberNamesKeepTheLastValue) {
    Value shared =
        Amf3Reader::decode(hex("09 07 01 0a 0b 01 03 61 04 01 03 62 04 02 01 0a 01 00 04 03 00 04 04 01 0a "
                               "01 00 04 05 02 04 06 01"));
    EXPECT_EQ(shared[0].asObject().keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(shared[1].asObject().keys(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(shared[1]["a"].asInt(), 4);
    EXPECT_TRUE(shared[2].equals(Value::object({{"a", 5}, {"b", 6}})));

    // Later objects nest one of the same traits: as the last member, and between members before "a" repeats.
    Value nested = Amf3Reader::decode(
        hex("09 09 01 0a 0b 01 03 61 04 01 03 62 04 02 03 63 04 03 01 0a 01 00 04 01 02 04 02 04 04 03 01 "
            "0a 01 00 04 01 02 04 02 04 0a 01 03 7a 04 01 01 01 "
            "0a 01 00 04 01 02 0a 01 03 78 04 01 03 79 04 02 00 04 03 01 00 04 09 01"));
    EXPECT_EQ(nested[2].asObject().keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(nested[2]["c"].equals(Value::object({{"z", 1}})));
    EXPECT_EQ(nested[3].asObject().keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(nested[3]["a"].asInt(), 9);
    EXPECT_TRUE(nested[3]["b"].equals(Value::object({{"x", 1}, {"y", 2}, {"a", 3}})));

    // Rows that each nest an object of their own traits: the nested names compare with the last
    // row's nested ones, and a name repeated after they match is still one member.
    Value rows =
        Amf3Reader::decode(hex("09 07 01 0a 0b 01 03 61 04 01 03 6e 0a 01 03 78 04 02 03 79 04 03 01 01 "
                               "0a 01 00 04 04 02 0a 01 04 04 05 06 04 06 04 04 07 01 01 "
                               "0a 01 00 04 08 02 0a 01 06 04 09 01 01"));
    EXPECT_TRUE(rows[0].equals(Value::object({{"a", 1}, {"n", Value::object({{"x", 2}, {"y", 3}})}})));
    EXPECT_EQ(rows[1]["n"].asObject().keys(), (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(rows[1].equals(Value::object({{"a", 4}, {"n", Value::object({{"x", 7}, {"y", 6}})}})));
    EXPECT_TRUE(rows[2].equals(Value::object({{"a", 8}, {"n", Value::object({{"y", 9}})}})));

    Value sealedTwice = Amf3Reader::decode(hex("0a 23 01 03 78 00 04 01 04 02"));
    EXPECT_EQ(sealedTwice.asObject().keys(), (std::vector<std::string>{"x"}));
    EXPECT_EQ(sealedTwice["x"].asInt(), 2);

    std::vector<std::uint8_t> large = {0x0a, 0x0b, 0x01};
    for (int i = 0; i < 30; ++i) {
        std::string key = "k" + std::to_string(i);
        large.push_back(static_cast<std::uint8_t>(key.size() << 1 | 1));
        large.insert(large.end(), key.begin(), key.end());
        large.insert(large.end(), {0x04, static_cast<std::uint8_t>(i)});
    }
    large.insert(large.end(), {0x00, 0x04, 0x63, 0x01});  // "k0" again through the string table
    Value big = Amf3Reader::decode(large);
    EXPECT_EQ(big.size(), 30u);
    EXPECT_EQ(big.asObject().keys().front(), "k0");
    EXPECT_EQ(big["k0"].asInt(), 99);
    EXPECT_EQ(big["k29"].asInt(), 29);
}

}  // namespace

namespace {

// A value the decode lets go of before its end (a repeated name's first value, a dictionary's key,
// a dense element a named one replaces) can still be referenced after: it reads back whole.
TEST(Amf3Decode, ValuesLetGoOfStayReferable) {
    // expected: the first element; the second refers back to what was let go of.
    const DecodeCase cases[] = {
        {"a repeated dynamic name", "09 05 01 0a 0b 01 03 61 0a 01 03 78 04 01 01 00 04 02 01 0a 04",
         Value::object({{"a", 2}})},
        {"a sealed name given twice", "09 05 01 0a 23 01 03 78 00 0a 0b 01 03 78 04 01 01 04 02 0a 04",
         Value::object({{"x", 2}})},
        {"a dictionary's key", "09 05 01 11 03 00 0a 0b 01 03 78 04 01 01 04 05 0a 04",
         Value::object({{"[object Object]", 5}})},
        {"a dense element a named one replaces",
         "09 05 01 09 03 03 30 04 02 01 0a 0b 01 03 78 04 01 01 0a 04", Value::object({{"0", 2}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Value v = Amf3Reader::decode(hex(c.bytes));
        EXPECT_TRUE(v[0].equals(c.expected)) << v[0].toString();
        EXPECT_TRUE(v[1].equals(Value::object({{"x", 1}}))) << v[1].toString();
    }
}

}  // namespace

namespace {

// Member names and texts share one string table: a name first met as a member's name and then
// referenced as a text (or the other way round) reads back as the same text, short or long.
TEST(Amf3Decode, NamesAndTextsReferToEachOther) {
    for (const std::string suffix : {"", "-a-name-longer-than-inline"}) {
        SCOPED_TRACE(suffix);
        const std::string a = "alpha" + suffix, b = "beta" + suffix;
        const Value v = Value::object({{a, Value(b)},
                                       {b, Value(a)},
                                       {"list", Value::array({Value(a), Value::object({{a, Value(a)}})})}});
        const Value back = Amf3Reader::decode(Amf3Writer::encode(v));
        EXPECT_TRUE(back.equals(v));
        EXPECT_EQ(back[b].asText(), a);
        EXPECT_EQ(back["list"][1][a].asText(), a);
    }
}

}  // namespace

namespace {

// Each decode starts with empty tables, whether the one before it succeeded or failed midway: a
// reference into the last reply's strings or objects is out of range, not its value.
TEST(Amf3Decode, TablesDoNotCarryOverFromTheLastDecode) {
    const std::vector<std::string> before = {
        "09 05 01 06 05 61 62 0a 0b 01 01",  // ["ab", {}]
        "09 05 01 06 05 61 62 0a 0b 01 03",  // the same, cut off in the object's first name
    };
    const std::vector<std::string> probes = {"06 00", "0a 00", "09 00", "0a 0b 01 00 06 00 01"};
    for (const auto& first : before) {
        for (const auto& probe : probes) {
            SCOPED_TRACE(first + " then " + probe);
            try {
                Amf3Reader::decode(hex(first));
            } catch (const AmfError&) {
            }
            EXPECT_THROW(Amf3Reader::decode(hex(probe)), AmfError);
        }
    }
    // The tables' buffers come back for the next decode, which reads its own references.
    const Value again = Amf3Reader::decode(hex("09 07 01 06 05 61 62 06 00 0a 0b 01 01"));
    EXPECT_EQ(again[1].asText(), "ab");
}

}  // namespace

namespace {

// Anonymous objects all share one traits, so the room an object gets comes from the last object
// at its nesting, not from the widest of the traits: a small object nested in each row of a list
// holds room for its own members, not a row's, and a row wider than the one before it keeps no
// spare room once read.
TEST(Amf3Decode, ObjectsGetRoomForTheirOwnMembers) {
    const int widths[] = {12, 12, 14, 15, 15, 11};
    Value rows = Value::array();
    for (int width : widths) {
        Value row = Value::object();
        for (int f = 0; f < width; ++f)
            row.set("field" + std::to_string(f), f);
        row.set("draws",
                Value::object({{"2026-12-10", Value::array({Value::object({{"id", 1}, {"n", 2}})})}}));
        rows.push(row);
    }
    // Past a chunk's worth of input, so that the objects come from the decode's arena.
    const Value padded = Value::array({rows, Value(std::string(40 * 1024, 'p'))});
    for (const Value& list : {rows, padded}) {
        const Value back = Amf3Reader::decode(Amf3Writer::encode(list));
        ASSERT_TRUE(back.equals(list));
        const Value& got = list.sameRef(rows) ? back : back[0];
        for (std::size_t i = 0; i < std::size(widths); ++i) {
            SCOPED_TRACE(i);
            const auto& row = got[i].asObject().members();
            if (i == 0 || widths[i] >= widths[i - 1]) {
                EXPECT_EQ(row.capacity(), row.size());
            }
            EXPECT_EQ(got[i]["draws"].asObject().members().capacity(), 1u);
            EXPECT_EQ(got[i]["draws"]["2026-12-10"][0].asObject().members().capacity(), 2u);
        }
    }
    // Never more room than the input has bytes left: an empty object closing a reply after a
    // wide one does not take the wide one's room.
    Value wide = Value::object();
    for (int f = 0; f < 1000; ++f)
        wide.set("k" + std::to_string(f), f);
    const Value tail = Amf3Reader::decode(Amf3Writer::encode(Value::array({wide, Value::object()})));
    EXPECT_EQ(tail[0].size(), 1000u);
    EXPECT_LE(tail[1].asObject().members().capacity(), 1u);
}

}  // namespace
