#include "platform/data/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Long runs go four characters at a time; a break, padding or a stray character anywhere in them
// must give what the character-by-character reading gives.
TEST(Base64, BreaksAndStrayCharactersInsideLongRuns) {
    std::vector<std::uint8_t> plain(300);
    for (std::size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<std::uint8_t>(i * 7 + 3);
    const std::string coded = Base64::encode(plain);
    for (std::size_t at : {0u, 1u, 2u, 3u, 4u, 101u, 202u, 399u}) {
        SCOPED_TRACE(at);
        std::string broken = coded;
        broken.insert(at, "\r\n ");
        EXPECT_EQ(Base64::decode(broken), plain);
        std::string stray = coded;
        stray[at] = '*';
        try {
            Base64::decode(stray);
            ADD_FAILURE() << "decoded";
        } catch (const Base64Error& e) {
            EXPECT_EQ(std::string(e.what()), "Base64: invalid character at offset " + std::to_string(at));
        }
    }
    EXPECT_THROW(Base64::decode(coded.substr(0, 200) + "==" + coded.substr(200)), Base64Error);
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
