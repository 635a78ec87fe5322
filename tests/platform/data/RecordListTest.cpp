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

// Records leaving a RecordList one at a time, from the front (its places given back on the way),
// the back and between, keep the others in order with their own texts, and each erase hands back
// the place of the record after it.
TEST(RecordListTest, ErasesAnywhereAndKeepsTheOthersInOrder) {
    const struct {
        const char* name;
        std::vector<std::size_t> at;  // places in the list as it is at each step
    } cases[] = {
        {"the first, until empty", {0, 0, 0, 0, 0, 0, 0}},
        {"the last, until empty", {6, 5, 4, 3, 2, 1, 0}},
        {"near the front", {1, 1, 2, 0, 1}},
        {"near the back", {5, 4, 3}},
        {"mixed", {0, 3, 0, 2, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        const auto held = rows(7);
        platform::data::RecordList<Row> list(held.begin(), held.end());
        std::vector<std::size_t> model = {0, 1, 2, 3, 4, 5, 6};
        for (const std::size_t at : c.at) {
            ASSERT_LT(at, list.size()) << c.name;
            const auto next = list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
            ASSERT_EQ(list.size(), model.size()) << c.name;
            EXPECT_EQ(next - list.begin(), static_cast<std::ptrdiff_t>(at)) << c.name;
            std::size_t i = 0;
            for (const auto& r : list) {
                const Row& want = held[model[i++]];
                EXPECT_EQ(r.id.view(), want.id.view()) << c.name;
                EXPECT_EQ(r.text.view(), want.text.view()) << c.name;
                EXPECT_TRUE(r.extra.sameRef(want.extra)) << c.name;
            }
            if (!list.empty()) {
                EXPECT_EQ(list.front().id.view(), held[model.front()].id.view()) << c.name;
                EXPECT_EQ(list[list.size() - 1].id.view(), held[model.back()].id.view()) << c.name;
            }
        }
        EXPECT_EQ(list.empty(), model.empty()) << c.name;
        // Filled again after the erases, it holds the new records alone.
        list.push_back(held[3]);
        ASSERT_EQ(list.size(), model.size() + 1) << c.name;
        EXPECT_EQ(list[list.size() - 1].id.view(), held[3].id.view()) << c.name;
    }
}

}  // namespace
