/*
 * Checks that decoding AMF3 stays within the limits it is given, using input built byte by byte in
 * which a few bytes stand for each value. A writer for the format's variable-length integers feeds
 * a builder of object arrays; that output and hand-made vectors go to the reader, or, once
 * deflated, to the file decoder. Where a refusal is expected, the same content is also decoded
 * under a roomier budget, so malformed input cannot explain the failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/amf/Amf3Reader.h"
#include "platform/amf/AmfError.h"
#include "platform/amf/AmfFile.h"
#include "platform/data/ByteArray.h"

using platform::amf::Amf3Reader;
using platform::amf::AmfError;
using platform::amf::AmfFile;
using platform::amf::AmfLimits;
using platform::data::ByteArray;
using platform::data::Value;

namespace {

// Writes v in groups of seven bits, highest first, with the top bit set while more bytes follow:
// 2001 becomes 8f 51. v must be below 2^29; higher bits are not checked and would be lost.
void putU29(std::vector<std::uint8_t>& b, std::uint32_t v) {
    if (v < 0x80) {
        b.push_back(static_cast<std::uint8_t>(v));
    } else if (v < 0x4000) {
        b.insert(b.end(), {static_cast<std::uint8_t>(0x80 | v >> 7), static_cast<std::uint8_t>(v & 0x7F)});
    } else if (v < 0x200000) {
        b.insert(b.end(),
                 {static_cast<std::uint8_t>(0x80 | v >> 14),
                  static_cast<std::uint8_t>(0x80 | (v >> 7 & 0x7F)), static_cast<std::uint8_t>(v & 0x7F)});
    } else {
        // The fourth byte carries eight bits, not seven, hence shifts of 22, 15 and 8.
        b.insert(
            b.end(),
            {static_cast<std::uint8_t>(0x80 | v >> 22), static_cast<std::uint8_t>(0x80 | (v >> 15 & 0x7F)),
             static_cast<std::uint8_t>(0x80 | (v >> 8 & 0x7F)), static_cast<std::uint8_t>(v & 0xFF)});
    }
}

// A dense array of n objects: the first declares its traits (class name, dynamic or not), the
// others refer to them in two or three bytes.
std::vector<std::uint8_t> objectsOfOneTraits(std::uint32_t n, const std::string& className, bool dynamic) {
    std::vector<std::uint8_t> b = {0x09};
    // The low bit marks an inline value rather than a reference, so 1000 elements are written as
    // 2001.
    putU29(b, n << 1 | 1);
    b.push_back(0x01);  // no named members
    for (std::uint32_t i = 0; i < n; ++i) {
        b.push_back(0x0a);
        if (i == 0) {
            // From the lowest bit up: inline object, inline traits, not externalizable, dynamic.
            // The sealed member count above them is zero, so no member names follow the class
            // name.
            b.push_back(dynamic ? 0x0b : 0x03);
            putU29(b, static_cast<std::uint32_t>(className.size()) << 1 | 1);
            b.insert(b.end(), className.begin(), className.end());
        } else {
            b.push_back(0x01);  // traits 0
        }
        if (dynamic) b.push_back(0x01);  // no dynamic members
    }
    return b;
}

TEST(Amf3Budget, ObjectsOfOneTraitsShareTheirClassName) {
    // 64 KB of name behind 1000 two-byte traits references: copied per object it was 64 MB,
    // outside every budget.
    const std::string name(64 * 1024, 'C');
    const auto b = objectsOfOneTraits(1000, name, false);
    AmfLimits limits;
    // Room for 16 copies of the name, not 1000.
    limits.maxCopiedBytes = 1024 * 1024;
    const Value v = Amf3Reader::decode(b.data(), b.size(), limits);
    ASSERT_EQ(v.size(), 1000u);
    const std::string& first = v[0].asObject().className();
    EXPECT_EQ(first, name);
    // Comparing text would also pass with one copy per object; equal data pointers show a single
    // shared buffer.
    for (std::size_t i = 1; i < v.size(); ++i)
        ASSERT_EQ(v[i].asObject().className().data(), first.data()) << i;
}

TEST(Amf3Budget, ElementsPastTheValueBudgetAreRefused) {
    AmfLimits limits;
    limits.maxValues = 100;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases;
    for (std::uint8_t marker : {0x0d, 0x0e, 0x0f}) {  // vectors of int, uint, double
        std::vector<std::uint8_t> b = {marker};
        putU29(b, 1000 << 1 | 1);
        b.push_back(0);
        // The payload is complete, 1000 elements of 4 or 8 bytes, so truncation cannot cause the
        // refusal.
        b.insert(b.end(), marker == 0x0f ? 8000 : 4000, 0);
        cases.push_back({"vector", b});
    }
    cases.push_back({"dense array", objectsOfOneTraits(1000, "", true)});
    for (const auto& c : cases)
        EXPECT_THROW(Amf3Reader::decode(c.bytes.data(), c.bytes.size(), limits), AmfError) << c.what;
    limits.maxValues = 2000;
    for (const auto& c : cases)
        EXPECT_NO_THROW(Amf3Reader::decode(c.bytes.data(), c.bytes.size(), limits)) << c.what;
}

TEST(Amf3Budget, PackedFileGetsAValueBudgetFromItsPackedSize) {
    // A million empty objects: 3 MB of AMF3 that zlib packs to a few kilobytes.
    const auto raw = objectsOfOneTraits(1'000'000, "", true);
    const auto file = ByteArray::deflate(raw.data(), raw.size());
    // Pins the premise: the packed input really is tiny next to what it unpacks to.
    ASSERT_LT(file.size(), 32 * 1024u);
    EXPECT_THROW(AmfFile::decode(file), AmfError);
    EXPECT_EQ(Amf3Reader::decode(raw).size(), 1'000'000u) << "unpacked, the same bytes are within budget";
}

}  // namespace
