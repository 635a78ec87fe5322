// A record leaving a list of records: the others stay, in order, with their texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/RecordList.h"
#include "platform/data/Value.h"

namespace {

using platform::data::Value;
using platform::data::ValueKey;

struct Row {
    ValueKey id, text;
    Value extra;
};

// Texts past the inline size, so that each record holds counted blocks.
std::vector<Row> rows(int n) {
    std::vector<Row> out;
    for (int i = 0; i < n; ++i)
        out.push_back({ValueKey("id-" + std::to_string(i)),
                       ValueKey("a text longer than inline " + std::to_string(i)),
                       Value::array({Value("held " + std::string(20, 'x') + std::to_string(i))})});
    return out;
}

TEST(RecordListTest, ErasesTheFirstMatchAndKeepsTheOthersInOrder) {
    const struct {
        const char* id;
        bool found;
        std::vector<int> left;
    } cases[] = {
        {"id-0", true, {1, 2, 3}},
        {"id-2", true, {0, 1, 3}},
        {"id-3", true, {0, 1, 2}},
        {"id-9", false, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        auto list = rows(4);
        // A copy held outside shares the blocks: erasing must not free them.
        const std::vector<Row> held = list;
        EXPECT_EQ(platform::data::eraseFirstRecord(list, [&](const Row& r) { return r.id == c.id; }), c.found)
            << c.id;
        ASSERT_EQ(list.size(), c.left.size()) << c.id;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Row& want = held[static_cast<std::size_t>(c.left[i])];
            EXPECT_EQ(list[i].id.view(), want.id.view()) << c.id;
            EXPECT_EQ(list[i].text.view(), want.text.view()) << c.id;
            EXPECT_TRUE(list[i].extra.sameRef(want.extra)) << c.id;
        }
        list.clear();
        for (const auto& r : held)
            EXPECT_EQ(r.extra[0].asString().substr(0, 5), "held ") << c.id;
    }
    std::vector<Row> none;
    EXPECT_FALSE(platform::data::eraseFirstRecord(none, [](const Row&) { return true; }));
}

}  // namespace
