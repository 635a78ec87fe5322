#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "platform/data/TextArena.h"
#include "platform/data/Value.h"

using platform::data::Json;
using platform::data::TextArena;
using platform::data::Value;
using platform::data::ValueObject;

namespace {

// Texts outlive their arena and each other in any order; under the address sanitizer a chunk
// freed too early, or never, shows here.
TEST(TextArena, TextsOutliveTheArenaInAnyOrder) {
    platform::data::ValueArray kept;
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

// A text's bytes lie in its block: lengths around the inline limit, the largest block an arena
// cuts, and past a whole chunk (which must not be cut from one) read back exactly, interleaved
// with small ones, after the arena is gone.
TEST(TextArena, TextsOfEveryLengthReadBackExactly) {
    const std::size_t lengths[] = {0,    1,    14,   15,   16,    17,    100,   4000,
                                   4080, 4081, 4096, 8191, 32768, 40000, 70000, 1 << 20};
    std::vector<std::pair<std::string, Value>> made;
    {
        TextArena arena;
        arena.expect(TextArena::kChunkBytes);
        for (std::size_t n : lengths) {
            std::string s(n, '\0');
            for (std::size_t i = 0; i < n; ++i)
                s[i] = static_cast<char>('a' + (i * 7 + n) % 26);
            made.emplace_back(s, arena.text(s));
            const std::string small = "small text number " + std::to_string(n);
            made.emplace_back(small, arena.text(small));
        }
    }
    for (const auto& [text, value] : made) {
        ASSERT_TRUE(value.isString());
        EXPECT_EQ(value.asText(), text) << "length " << text.size();
    }
    // The heap form of the same texts.
    for (std::size_t n : lengths) {
        const std::string s(n, 'q');
        EXPECT_EQ(Value(s).asText(), s);
        EXPECT_EQ(Value(std::string(s)).asString(), s);
    }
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

// Objects and arrays cut from the arena stay ordinary values after it is gone: they grow past the
// members buffer they were given, shrink, copy, clone and free in any order.
TEST(TextArena, ObjectsAndArraysOutliveTheArenaAndStillGrow) {
    platform::data::ValueArray kept;
    {
        TextArena arena;
        for (int i = 0; i < 3000; ++i) {
            Value o = arena.object(2);
            o.set("a", arena.text("first" + std::to_string(i)));
            o.set("b", i);
            Value a = arena.array(1 + i % 3);  // its elements in the arena, one or more left free
            a.push(o);
            kept.push_back(i % 2 ? o : a);
        }
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i % 2 == 0) {
            Value a = kept[i];
            for (int k = 0; k < 10; ++k)  // past the room it had
                a.push(k);
            const platform::data::ValueArray copy = a.asArray();  // on the heap
            a.asArray().erase(a.asArray().begin() + 1, a.asArray().end());
            a.asArray().shrink_to_fit();
            ASSERT_EQ(copy.size(), 11u);
            ASSERT_EQ(copy[10].asInt(), 9);
            ASSERT_EQ(a.size(), 1u);
        }
        Value o = i % 2 ? kept[i] : kept[i][0];
        for (int k = 0; k < 30; ++k)  // past the two members it had room for
            o.set("k" + std::to_string(k), k);
        ASSERT_EQ(o["a"].asString(), "first" + std::to_string(i));
        ASSERT_EQ(o.size(), 32u);
        ASSERT_TRUE(o.remove("b"));
        o.asObject().members().shrink_to_fit();
        Value copy = o.clone();
        ValueObject plain = o.asObject();  // a copy of the members on the heap
        o.asObject().clear();
        ASSERT_EQ(copy["k29"].asInt(), 29);
        ASSERT_EQ(plain.get("a")->asString(), "first" + std::to_string(i));
    }
    for (std::size_t i = kept.size(); i-- > 0;)
        kept[i] = Value();
}

// Members moved or swapped out of an arena object take their buffer along; the emptied object
// then grows on the heap. A buffer freed through the wrong path shows under the address sanitizer.
TEST(TextArena, MembersMovedOutTakeTheirBuffer) {
    std::vector<ValueObject::Members> taken;
    platform::data::ValueArray left;
    {
        TextArena arena;
        for (int i = 0; i < 1000; ++i) {
            Value o = arena.object(3);
            o.set("x", i);
            o.set("y", arena.text("y" + std::to_string(i)));
            auto& members = o.asObject().members();
            if (i % 2) {
                taken.push_back(std::move(members));
            } else {
                ValueObject::Members other;
                other.emplace_back("z", Value(i));
                std::swap(members, other);
                taken.push_back(std::move(other));
            }
            for (int k = 0; k < 5; ++k)
                o.set("k" + std::to_string(k), k);
            left.push_back(o);
        }
    }
    for (std::size_t i = 0; i < taken.size(); ++i) {
        ASSERT_EQ(taken[i].size(), 2u);
        ASSERT_EQ(taken[i][1].second.asString(), "y" + std::to_string(i));
        ASSERT_EQ(left[i].size(), i % 2 ? 5u : 6u);
    }
    left.clear();
    taken.clear();
}

// The same for an array's elements.
TEST(TextArena, ElementsMovedOutTakeTheirBuffer) {
    std::vector<platform::data::ValueArray> taken;
    platform::data::ValueArray left;
    {
        TextArena arena;
        for (int i = 0; i < 1000; ++i) {
            Value a = arena.array(2);
            a.push(i);
            a.push(arena.text("e" + std::to_string(i) + " past the inline length"));
            auto& items = a.asArray();
            if (i % 2) {
                taken.push_back(std::move(items));
            } else {
                platform::data::ValueArray other{Value(-i)};
                std::swap(items, other);
                taken.push_back(std::move(other));
            }
            for (int k = 0; k < 5; ++k)
                a.push(k);
            left.push_back(a);
        }
    }
    for (std::size_t i = 0; i < taken.size(); ++i) {
        ASSERT_EQ(taken[i].size(), 2u);
        ASSERT_EQ(taken[i][1].asString(), "e" + std::to_string(i) + " past the inline length");
        ASSERT_EQ(left[i].size(), i % 2 ? 5u : 6u);
    }
    left.clear();
    taken.clear();
}

// Members and elements moved or swapped out of arena objects and arrays that then go: the buffers
// lie in the objects' own blocks, so a chunk given back with them is reused by the next arena's
// texts and overwrites what was taken.
TEST(TextArena, BuffersTakenOutOutliveTheirObjects) {
    for (const bool swapped : {false, true}) {
        std::vector<ValueObject::Members> members;
        std::vector<platform::data::ValueArray> elements;
        {
            TextArena arena;
            arena.expect(TextArena::kChunkBytes);  // into the arena from the first value
            for (int i = 0; i < 2000; ++i) {
                Value o = arena.object(2);
                o.set("n", i);
                o.set("t", arena.text("member text " + std::to_string(i)));
                Value a = arena.array(2);
                a.push(-i);
                a.push(arena.text("element text " + std::to_string(i)));
                if (swapped) {
                    ValueObject::Members m;
                    std::swap(o.asObject().members(), m);
                    members.push_back(std::move(m));
                    platform::data::ValueArray e;
                    std::swap(a.asArray(), e);
                    elements.push_back(std::move(e));
                } else {
                    members.push_back(std::move(o.asObject().members()));
                    elements.push_back(std::move(a.asArray()));
                }
            }  // each object and array goes here
        }
        {
            TextArena other;  // takes the chunks given back
            other.expect(TextArena::kChunkBytes);
            for (int i = 0; i < 20000; ++i)
                other.text(std::string(40, '#'));
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            ASSERT_EQ(members[i].size(), 2u) << swapped;
            ASSERT_EQ(members[i][0].second.asInt(), static_cast<int>(i)) << swapped;
            ASSERT_EQ(members[i][1].second.asText(), "member text " + std::to_string(i)) << swapped;
            ASSERT_EQ(elements[i].size(), 2u) << swapped;
            ASSERT_EQ(elements[i][0].asInt(), -static_cast<int>(i)) << swapped;
            ASSERT_EQ(elements[i][1].asText(), "element text " + std::to_string(i)) << swapped;
        }
        members.clear();
        elements.clear();
    }
}

// A parse big enough to use the arena reads back the same as its text, and a row kept from it
// survives the rest of the tree.
TEST(TextArena, ARowKeptFromALargeParseStaysValid) {
    std::string text = "[";
    for (int i = 0; i < 2000; ++i)
        text += std::string(i ? "," : "") + "{\"id\":" + std::to_string(i) + ",\"name\":\"n" +
                std::to_string(i) + "\",\"tags\":[1,2]}";
    text += "]";
    Value row;
    {
        Value all = Json::parse(text);
        EXPECT_EQ(Json::stringify(all), text);
        row = all[1999];
    }
    row.set("extra", Value::array({1, 2, 3}));
    EXPECT_EQ(row["name"].asString(), "n1999");
    EXPECT_EQ(row["tags"].size(), 2u);
}

// Blocks freed while the arena still cuts from their chunk, in every order against the arena's own
// end: a chunk given back too early is reused by the next chunk's texts and overwrites the kept ones.
TEST(TextArena, BlocksFreedWhileTheArenaCutsKeepTheirChunk) {
    for (const bool arenaFirst : {true, false}) {
        platform::data::ValueArray kept;
        {
            TextArena arena;
            arena.expect(TextArena::kChunkBytes);  // into the arena from the first text
            for (int i = 0; i < 4000; ++i) {
                Value t = arena.text(std::string(20, 'a' + i % 26) + std::to_string(i));
                if (i % 4 == 0) kept.push_back(std::move(t));  // the others go at once
            }
            if (!arenaFirst) kept.erase(kept.begin(), kept.begin() + 500);
        }
        {
            TextArena other;  // takes the chunks given back
            for (int i = 0; i < 4000; ++i)
                other.text(std::string(30, '#'));
        }
        const std::size_t first = arenaFirst ? 0 : 500;
        for (std::size_t k = 0; k < kept.size(); ++k) {
            const int i = static_cast<int>((k + first) * 4);
            ASSERT_EQ(kept[k].asText(), std::string(20, 'a' + i % 26) + std::to_string(i)) << arenaFirst;
        }
    }
}

}  // namespace
