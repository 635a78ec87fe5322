#include <gtest/gtest.h>

#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/AmfError.h"
#include "platform/amf/AmfTestUtil.h"
#include "platform/amf/ClassRegistry.h"
#include "platform/data/RecordFields.h"

using amf_test::hex;
using amf_test::toHex;
using platform::amf::Amf3Reader;
using platform::amf::Amf3Writer;
using platform::amf::AmfError;
using platform::amf::ClassRegistry;
using platform::data::FieldType;
using platform::data::RecordError;
using platform::data::RecordFields;
using platform::data::Value;

namespace {

struct Pet {
    std::int32_t id = 0;
    std::uint32_t exp = 0;
    double rate = 0;
    bool wild = false;
    std::string name;
    Value skills;
    Value extra;

    static const RecordFields<Pet>& fields() {
        static const auto t = RecordFields<Pet>()
                                  .add("id", &Pet::id)
                                  .add("exp", &Pet::exp)
                                  .add("rate", &Pet::rate)
                                  .add("wild", &Pet::wild)
                                  .add("name", &Pet::name)
                                  .add("skills", &Pet::skills, FieldType::Array)
                                  .add("extra", &Pet::extra, FieldType::Object);
        return t;
    }
};

class Records : public ::testing::Test {
  protected:
    Records() { registry.registerRecord("me.vo.Pet", Pet::fields()); }

    Pet sample() const {
        Pet p;
        p.id = -3;
        p.exp = 4000000000u;
        p.rate = 0.25;
        p.wild = true;
        p.name = "小白";
        p.skills = Value::array({1, 2});
        p.extra = Value::object({{"k", "v"}});
        return p;
    }

    ClassRegistry registry;
};

TEST_F(Records, WriteAsSealedTypedObjectsAndReadBack) {
    Pet p = sample();
    Value v = Value::array({registry.toValue(p), registry.toValue(p)});
    auto bytes = Amf3Writer::encode(v, registry);
    // Traits: 7 sealed members, not dynamic, then the alias; the second object reuses trait 0.
    EXPECT_EQ(toHex({bytes.begin() + 3, bytes.begin() + 6}), "0a 73 13");
    Value back = Amf3Reader::decode(bytes.data(), bytes.size(), {}, registry);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].asObject().className(), "me.vo.Pet");
    EXPECT_EQ(back[0].asObject().keys(),
              (std::vector<std::string>{"id", "exp", "rate", "wild", "name", "skills", "extra"}));
    for (const Value& item : back.asArray()) {
        Pet q = registry.fromValue<Pet>(item);
        EXPECT_EQ(q.id, p.id);
        EXPECT_EQ(q.exp, p.exp);
        EXPECT_EQ(q.rate, p.rate);
        EXPECT_EQ(q.wild, p.wild);
        EXPECT_EQ(q.name, p.name);
        EXPECT_TRUE(q.skills.equals(p.skills));
        EXPECT_TRUE(q.extra.equals(p.extra));
    }
    std::size_t traitRef = toHex(bytes).find("0a 01 04 ff ff ff fd");  // second object: trait 0, then id -3
    EXPECT_NE(traitRef, std::string::npos);
}

TEST_F(Records, MembersOutsideTheTableAreWrittenDynamic) {
    Value v = registry.toValue(sample());
    v.set("note", "x");
    Value back = Amf3Reader::decode(Amf3Writer::encode(v, registry));
    EXPECT_EQ(back["note"].asString(), "x");
    EXPECT_EQ(back["id"].asInt(), -3);
}

TEST_F(Records, FieldsConvertAsTypedMembersDid) {
    struct Case {
        const char* name;
        Value in;
        std::int32_t id;
        std::uint32_t exp;
    };
    const Case cases[] = {
        {"text number", Value("12"), 12, 12},
        {"negative to uint", Value(-1), -1, 4294967295u},
        {"beyond 32 bits wraps", Value(4294967301.0), 5, 5},
        {"fraction cut", Value(-2.7), -2, 4294967294u},
        {"NaN", Value("x"), 0, 0},
        {"null", Value(nullptr), 0, 0},
    };
    for (const auto& c : cases) {
        Pet p = registry.fromValue<Pet>(Value::object({{"id", c.in}, {"exp", c.in}}));
        EXPECT_EQ(p.id, c.id) << c.name;
        EXPECT_EQ(p.exp, c.exp) << c.name;
    }
    Pet p = registry.fromValue<Pet>(Value::object({{"name", nullptr}, {"wild", "0"}, {"rate", "1.5"}}));
    EXPECT_EQ(p.name, "");
    EXPECT_TRUE(p.wild);  // non-empty text is true
    EXPECT_EQ(p.rate, 1.5);
}

TEST_F(Records, WrongShapesAreRefused) {
    EXPECT_THROW(registry.fromValue<Pet>(Value(3)), AmfError);
    Value other = Value::object();
    other.asObject().setClassName("me.vo.Egg");
    EXPECT_THROW(registry.fromValue<Pet>(other), AmfError);
    EXPECT_THROW(registry.fromValue<Pet>(Value::object({{"skills", 5}})), RecordError);
    EXPECT_THROW(registry.fromValue<Pet>(Value::object({{"extra", Value::array()}})), RecordError);
    struct Unknown {
        int x;
    };
    EXPECT_THROW(registry.toValue(Unknown{1}), AmfError);
}

TEST(RecordFieldsTable, ReadsAndWritesAnonymousObjects) {
    Pet p;
    p.id = 9;
    p.name = "n";
    Value v = Pet::fields().toValue(p);
    EXPECT_EQ(v.asObject().className(), "");
    EXPECT_EQ(v["id"].asInt(), 9);
    Pet q;
    q.rate = 7;  // absent from the object: kept
    Pet::fields().fromValue(Value::object({{"id", 4}}), q);
    EXPECT_EQ(q.id, 4);
    EXPECT_EQ(q.rate, 7);
    EXPECT_THROW(Pet::fields().fromValue(Value::array(), q), RecordError);
}

TEST(Externalizable, RegisteredReaderAndWriterCarryTheClassBytes) {
    ClassRegistry registry;
    registry.registerExternalizable(
        "x.Token",
        [](Amf3Reader& r) {
            Value v = Value::object({{"text", r.readUTF()}, {"n", r.readUnsignedInt()}});
            v.asObject().setClassName("x.Token");
            return v;
        },
        [](Amf3Writer& w, const Value& v) {
            w.writeUTF(v["text"].asString());
            w.writeUnsignedInt(static_cast<std::uint32_t>(v["n"].asInt()));
        });
    Value token = Value::object({{"text", "ab"}, {"n", 7}});
    token.asObject().setClassName("x.Token");
    auto bytes = Amf3Writer::encode(Value::array({token, token, "after"}), registry);
    EXPECT_EQ(toHex(bytes),
              "09 07 01 0a 07 0f 78 2e 54 6f 6b 65 6e 00 02 61 62 00 00 00 07 0a 02 06 0b 61 66 74 65 72");
    Value back = Amf3Reader::decode(bytes.data(), bytes.size(), {}, registry);
    EXPECT_TRUE(back[0].equals(token));
    EXPECT_TRUE(back[0].sameRef(back[1]));
    EXPECT_EQ(back[2].asString(), "after");

    // Without a reader the class cannot be skipped, so decoding fails; without a writer encoding fails.
    EXPECT_THROW(Amf3Reader::decode(bytes), AmfError);
    ClassRegistry readOnly;
    readOnly.registerExternalizable("x.Token", [](Amf3Reader&) { return Value(); });
    EXPECT_THROW(Amf3Writer::encode(token, readOnly), AmfError);
}

// What a class reader reads and drops can still be referenced after it.
TEST(Externalizable, WhatAReaderDropsStaysReferable) {
    ClassRegistry registry;
    registry.registerExternalizable("x.Drop", [](Amf3Reader& r) {
        r.readValue();
        return Value(1);
    });
    auto bytes =
        hex("09 05 01 0a 07 0d 78 2e 44 72 6f 70 0a 0b 01 03 6b 06 25 61 20 74 65 78 74 20 70 61 73 74 20 69 "
            "6e 6c 69 6e 65 01 0a 04");
    Value back = Amf3Reader::decode(bytes.data(), bytes.size(), {}, registry);
    EXPECT_EQ(back[0].asInt(), 1);
    EXPECT_TRUE(back[1].equals(Value::object({{"k", "a text past inline"}}))) << back[1].toString();
}

TEST(Externalizable, ReaderFailuresAreDecodeErrors) {
    ClassRegistry registry;
    registry.registerExternalizable("x.Long", [](Amf3Reader& r) { return Value(r.readBytes(1000).size()); });
    registry.registerExternalizable("x.Odd", [](Amf3Reader& r) { return Value(r.readValue().asString()); });
    auto overrun = hex("0a 07 0d 78 2e 4c 6f 6e 67 01 02");
    auto wrongKind = hex("0a 07 0b 78 2e 4f 64 64 04 01");
    EXPECT_THROW(Amf3Reader::decode(overrun.data(), overrun.size(), {}, registry), AmfError);
    EXPECT_THROW(Amf3Reader::decode(wrongKind.data(), wrongKind.size(), {}, registry), AmfError);
}

}  // namespace
