/*
 * Checks the AMF packet envelope, its headers and messages, and the AMF0 values inside it.
 * Encoding is pinned to exact bytes once and then checked by a round trip, while decoding runs on
 * hand-written hex, because that reaches value forms and broken envelopes directly. The decoding
 * cases put the value under test in the body of a single message, so the bytes before it stay the
 * same.
 */
#include <gtest/gtest.h>

#include "platform/amf/AmfError.h"
#include "platform/amf/AmfPacket.h"
#include "platform/amf/AmfTestUtil.h"

using amf_test::hex;
using amf_test::toHex;
using platform::amf::AmfError;
using platform::amf::AmfMessage;
using platform::amf::AmfPacket;
using platform::data::Value;

namespace {

TEST(AmfPacket, CallEncodesArgumentsAsAStrictArrayOfSwitchedValues) {
    AmfPacket p;
    p.messages.push_back(AmfMessage{"AppServer.api", "/1", Value::array({Value::object({{"cmd", 5}})})});
    // After version 3, no headers and one message come the two length-prefixed URIs. The body
    // length 00 00 00 10 is 16: five bytes of strict array header, the 11 marker that switches to
    // AMF3, and ten bytes of AMF3 object.
    EXPECT_EQ(toHex(p.encode()),
              "00 03 00 00 00 01 00 0d 41 70 70 53 65 72 76 65 72 2e 61 70 69 00 02 2f 31 "
              "00 00 00 10 0a 00 00 00 01 11 0a 0b 01 07 63 6d 64 04 05 01");
}

TEST(AmfPacket, RoundTripsHeadersAndMessages) {
    AmfPacket p;
    // Differs from the version a new packet encodes in the test above, so the check on it below
    // shows that the field is carried through.
    p.version = 0;
    p.headers.push_back({"Credentials", true, Value::object({{"userid", "u"}})});
    p.messages.push_back(
        AmfMessage{"/1/onResult", "null", Value::object({{"result", Value::array({1, 2})}})});
    p.messages.push_back(AmfMessage{"AppServer.api", "/2", Value::array({"a", 3.5})});
    AmfPacket back = AmfPacket::decode(p.encode());
    EXPECT_EQ(back.version, 0);
    ASSERT_EQ(back.headers.size(), 1u);
    EXPECT_EQ(back.headers[0].name, "Credentials");
    EXPECT_TRUE(back.headers[0].mustUnderstand);
    EXPECT_TRUE(back.headers[0].value.equals(p.headers[0].value));
    ASSERT_EQ(back.messages.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(back.messages[i].targetUri, p.messages[i].targetUri);
        EXPECT_EQ(back.messages[i].responseUri, p.messages[i].responseUri);
        EXPECT_TRUE(back.messages[i].body.equals(p.messages[i].body)) << i;
    }
}

TEST(AmfPacket, DecodesAmf0Values) {
    struct Case {
        const char* name;
        const char* value;
        Value expected;
    };
    // The ecma array comes back as a plain object and the XML document as its text. The date has
    // two bytes of time zone after its eight-byte double.
    const Case cases[] = {
        {"number", "00 40 08 00 00 00 00 00 00", Value(3.0)},
        {"boolean", "01 01", Value(true)},
        {"string", "02 00 02 68 69", Value("hi")},
        {"long string", "0c 00 00 00 01 7a", Value("z")},
        {"null", "05", Value(nullptr)},
        {"undefined", "06", Value()},
        {"object", "03 00 01 61 01 00 00 00 09", Value::object({{"a", false}})},
        {"ecma array", "08 00 00 00 01 00 01 6b 02 00 01 76 00 00 09", Value::object({{"k", "v"}})},
        {"strict array", "0a 00 00 00 02 05 06", Value::array({nullptr, Value()})},
        {"date", "0b 00 00 00 00 00 00 00 00 00 00", Value::date(0)},
        {"xml document", "0f 00 00 00 03 3c 61 3e", Value("<a>")},
        {"reference", "0a 00 00 00 02 03 00 00 09 07 00 01",
         [] {
             // The outer array takes reference slot 0 and the empty object slot 1, so 07 00 01
             // names the object, not the array.
             Value o = Value::object();
             return Value::array({o, o});
         }()},
        {"amf3 switch", "11 04 07", Value(7)},
    };
    for (const auto& c : cases) {
        // Version 0, no headers, one message with target "a" and response "b". The length ff ff ff
        // ff means unknown, which lets values of different sizes share this prefix.
        auto b = hex(std::string("00 00 00 00 00 01 00 01 61 00 01 62 ff ff ff ff ") + c.value);
        AmfPacket p = AmfPacket::decode(b);
        ASSERT_EQ(p.messages.size(), 1u) << c.name;
        EXPECT_TRUE(p.messages[0].body.equals(c.expected)) << c.name;
    }
    // A typed object of class "T" whose member "x" is null. It stands apart from the table because
    // the loop compares with equals alone, and here the class name is read explicitly.
    auto typed = hex("00 00 00 00 00 01 00 01 61 00 01 62 ff ff ff ff 10 00 01 54 00 01 78 05 00 00 09");
    Value body = AmfPacket::decode(typed).messages[0].body;
    EXPECT_EQ(body.asObject().className(), "T");
    EXPECT_TRUE(body["x"].isNull());
}

TEST(AmfPacket, BadEnvelopesAreDecodeErrors) {
    // Each entry departs from a well-formed packet at the point its note names. The unknown
    // version, for one, is followed by zero header and message counts, so nothing but the version
    // can be refused.
    const char* cases[] = {
        "",                                                          // nothing
        "00 03 00",                                                  // truncated header count
        "00 07 00 00 00 00",                                         // unknown version
        "00 03 00 01 00 05 61",                                      // header name beyond the input
        "00 03 00 00 00 01 00 01 61 00 01 62 00 00 10 00 05",        // declared length beyond the input
        "00 03 00 00 00 01 00 01 61 00 01 62 ff ff ff ff 04",        // movie clip marker
        "00 03 00 00 00 01 00 01 61 00 01 62 ff ff ff ff 07 00 00",  // reference out of range
        "00 03 00 00 00 01 00 01 61 00 01 62 ff ff ff ff 03 00 01 61 05 00 00 05",  // object end marker wrong
        "00 03 00 00 00 01 00 01 61 00 01 62 ff ff ff ff 0a ff ff ff ff",  // strict array beyond the input
        "00 03 00 00 00 01 00 01 61 00 01 62 ff ff ff ff 03 00 01 61 07 00 00 00 09",  // object in itself
        "00 03 00 00 00 02 00 01 61 00 01 62 ff ff ff ff 05",  // second message missing
    };
    for (const char* c : cases)
        EXPECT_THROW(AmfPacket::decode(hex(c)), AmfError) << c;
}

}  // namespace
