/*
 * Checks that an AMF file is a bare zlib stream around one AMF3 value, and that damage at either
 * layer, or too large an unpacked size, surfaces as AmfError.
 */
#include <gtest/gtest.h>

#include "platform/amf/Amf3Writer.h"
#include "platform/amf/AmfError.h"
#include "platform/amf/AmfFile.h"
#include "platform/data/ByteArray.h"

using platform::amf::Amf3Writer;
using platform::amf::AmfError;
using platform::amf::AmfFile;
using platform::amf::AmfLimits;
using platform::data::ByteArray;
using platform::data::Value;

namespace {

TEST(AmfFile, SettingsObjectRoundTripsThroughZlib) {
    Value settings =
        Value::object({{"music", 100}, {"sound", true}, {"mapEffect", false}, {"habitPetNum", 1}});
    auto file = AmfFile::encode(settings);
    ASSERT_GE(file.size(), 2u);
    EXPECT_EQ(file[0], 0x78);  // zlib header
    auto raw = ByteArray::inflate(file.data(), file.size());
    EXPECT_EQ(raw, Amf3Writer::encode(settings));
    EXPECT_TRUE(AmfFile::decode(file).equals(settings));
}

TEST(AmfFile, DamagedFilesAreErrors) {
    auto file = AmfFile::encode(Value::object({{"version", "1.2.3"}}));
    // Six bytes reach past the four-byte zlib checksum into the compressed data itself.
    std::vector<std::uint8_t> truncated(file.begin(), file.end() - 6);
    std::vector<std::uint8_t> notZlib = {'A', 'M', 'F', '3'};
    auto emptyStream = ByteArray::deflate(nullptr, 0);
    auto badAmf = [] {
        // The name length 7f announces 63 bytes and none follow. The zlib layer is intact, so the
        // error has to come from the AMF3 reader.
        std::vector<std::uint8_t> raw = {0x0a, 0x0b, 0x01, 0x7f};
        return ByteArray::deflate(raw.data(), raw.size());
    }();
    for (const auto& b : {truncated, notZlib, emptyStream, badAmf})
        EXPECT_THROW(AmfFile::decode(b), AmfError);
}

TEST(AmfFile, InflatedSizeIsBounded) {
    Value big = Value::object({{"text", std::string(100000, 'a')}});
    auto file = AmfFile::encode(big);
    AmfLimits limits;
    // The text alone unpacks to 100000 bytes, twice this limit, though the file is otherwise
    // valid.
    limits.maxInflatedBytes = 50000;
    EXPECT_THROW(AmfFile::decode(file.data(), file.size(), limits), AmfError);
}

}  // namespace
