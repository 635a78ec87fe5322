#include "platform/data/Base64.h"

#include <gtest/gtest.h>

using platform::data::Base64;
using platform::data::Base64Error;

TEST(Base64, KnownVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
    for (auto [plain, coded] : cases) {
        EXPECT_EQ(Base64::encode(std::string_view(plain)), coded);
        auto back = Base64::decode(coded);
        EXPECT_EQ(std::string(back.begin(), back.end()), plain);
    }
}

TEST(Base64, ToleratesLineBreaksAndMissingPadding) {
    auto b = Base64::decode("Zm9v\r\nYmE");
    EXPECT_EQ(std::string(b.begin(), b.end()), "fooba");
}

TEST(Base64, RejectsStrayCharacters) {
    for (const char* bad : {"Zm9v!", "Zg==Zg", "Z", "Zm9v-_"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Base64::decode(bad), Base64Error);
    }
}

TEST(Base64, AllByteValuesRoundTrip) {
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(Base64::decode(Base64::encode(all)), all);
}
