#include "platform/data/ByteArray.h"

#include <gtest/gtest.h>

using platform::data::ByteArray;
using platform::data::ByteArrayError;
using platform::data::Endian;

TEST(ByteArray, ReadsBackWhatItWroteInBothEndians) {
    for (Endian e : {Endian::Big, Endian::Little}) {
        ByteArray b;
        b.setEndian(e);
        b.writeByte(-2);
        b.writeShort(-300);
        b.writeInt(-70000);
        b.writeUnsignedInt(0xDEADBEEF);
        b.writeDouble(-1.25);
        b.writeFloat(0.5f);
        b.writeUTF("神兽");
        b.writeBoolean(true);
        b.setPosition(0);
        EXPECT_EQ(b.readByte(), -2);
        EXPECT_EQ(b.readShort(), -300);
        EXPECT_EQ(b.readInt(), -70000);
        EXPECT_EQ(b.readUnsignedInt(), 0xDEADBEEFu);
        EXPECT_EQ(b.readDouble(), -1.25);
        EXPECT_EQ(b.readFloat(), 0.5f);
        EXPECT_EQ(b.readUTF(), "神兽");
        EXPECT_TRUE(b.readBoolean());
        EXPECT_EQ(b.bytesAvailable(), 0u);
    }
}

TEST(ByteArray, BigEndianIsTheDefaultWireOrder) {
    ByteArray b;
    b.writeInt(0x01020304);
    EXPECT_EQ(b.data(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

TEST(ByteArray, ReadingPastTheEndIsAnError) {
    ByteArray b = ByteArray::fromString("abc");
    EXPECT_THROW(b.readInt(), ByteArrayError);
    EXPECT_EQ(b.position(), 0u);  // a failed read consumes nothing
    b.setPosition(1);
    EXPECT_THROW(b.readUTFBytes(3), ByteArrayError);
    b.setPosition(10);
    EXPECT_EQ(b.bytesAvailable(), 0u);
    EXPECT_THROW(b.readUnsignedByte(), ByteArrayError);
}

TEST(ByteArray, CompressRoundTripsAndRejectsDamage) {
    std::string text(10000, 'x');
    text += "tail";
    ByteArray b = ByteArray::fromString(text);
    b.compress();
    ASSERT_LT(b.length(), text.size());
    EXPECT_EQ(b.data()[0], 0x78);  // zlib header
    ByteArray copy = b;
    copy.uncompress();
    EXPECT_EQ(copy.toString(), text);
    EXPECT_EQ(copy.position(), 0u);

    ByteArray truncated = b;
    truncated.setLength(b.length() / 2);
    EXPECT_THROW(truncated.uncompress(), ByteArrayError);
    ByteArray junk = ByteArray::fromString("not zlib at all");
    EXPECT_THROW(junk.uncompress(), ByteArrayError);
    ByteArray bomb = b;
    EXPECT_THROW(bomb.uncompress(100), ByteArrayError);
}
