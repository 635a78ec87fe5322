#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "platform/data/TextArena.h"
#include "platform/data/Value.h"

using platform::data::Json;
using platform::data::TextArena;
using platform::data::Value;

namespace {

// Texts outlive their arena and each other in any order; under the address sanitizer a chunk
// freed too early, or never, shows here.
TEST(TextArena, TextsOutliveTheArenaInAnyOrder) {
    std::vector<Value> kept;
    {
        TextArena arena;
        for (int i = 0; i < 20000; ++i) {
            Value v = arena.text(std::string(static_cast<std::size_t>(i % 40), 'a') + std::to_string(i));
            if (i % 3 == 0) kept.push_back(v);
        }
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const int n = static_cast<int>(i) * 3;
        ASSERT_EQ(kept[i].asString(), std::string(static_cast<std::size_t>(n % 40), 'a') + std::to_string(n));
    }
    for (std::size_t i = 0; i < kept.size(); i += 2)
        kept[i] = Value();
    Value copy = kept[1];
    kept.clear();
    EXPECT_EQ(copy.asString(), std::string(3, 'a') + "3");
}

TEST(TextArena, ATextKeptFromALargeParseStaysValid) {
    std::string text = "[";
    for (int i = 0; i < 5000; ++i)
        text += (i ? ",\"" : "\"") + std::string(30, 'x') + std::to_string(i) + "\"";
    text += "]";
    Value one;
    {
        Value all = Json::parse(text);
        one = all[4321];
        EXPECT_TRUE(one.equals(all[4321]));
    }
    EXPECT_EQ(one.asString(), std::string(30, 'x') + "4321");
}

}  // namespace
