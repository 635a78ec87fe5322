// ConfigRows and ConfigList: the index of a table's rows by key, and the records made for a table.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ConfigRows.h"
#include "platform/data/Json.h"
#include "platform/data/RecordFields.h"

namespace {

using me::model::proxy::ConfigList;
using me::model::proxy::ConfigRows;
using platform::data::Json;
using platform::data::RecordFields;
using platform::data::Value;

struct Item {
    std::string id;
    std::string name = "none";
    static const RecordFields<Item>& fields() {
        static const auto t = RecordFields<Item>().add("id", &Item::id).add("name", &Item::name);
        return t;
    }
};

std::string nameOf(const ConfigRows<Item>& rows, const std::string& key) {
    auto r = rows.make(key);
    return r ? r->name : "(missing)";
}

TEST(ConfigRowsTest, FindsEachRowByItsKey) {
    struct Case {
        const char* table;
        std::vector<std::pair<std::string, std::string>> lookups;  // key, name found
    };
    const Case cases[] = {
        {R"({"1": {"name": "a"}, "2": {"name": "b"}, "3": 7, "": {"name": "blank"}})",
         {{"1", "a"},
          {"2", "b"},
          {"3", "(missing)"},
          {"", "blank"},
          {"4", "(missing)"},
          {"1 ", "(missing)"}}},
        // A list is keyed by each row's id; the first row of an id is the one found.
        {R"([{"id": "7", "name": "x"}, {"id": 8, "name": "y"}, {"id": "7", "name": "z"}, 3, {"name": "no id"}])",
         {{"7", "x"}, {"8", "y"}, {"undefined", "no id"}, {"9", "(missing)"}}},
        {"5", {{"5", "(missing)"}, {"", "(missing)"}}},
    };
    for (const auto& c : cases) {
        ConfigRows<Item> rows;
        rows.reset(Json::parse(c.table));
        for (const auto& [key, name] : c.lookups)
            EXPECT_EQ(nameOf(rows, key), name) << c.table << " key " << key;
    }
    ConfigRows<Item> never;
    EXPECT_EQ(never.make("1"), nullptr) << "nothing loaded yet";
}

// Enough rows that the index grows many times over, and keys that share long prefixes.
TEST(ConfigRowsTest, ALargeTableFindsEveryKeyAndANewTableReplacesTheOld) {
    Value table = Value::object();
    for (int i = 0; i < 5000; ++i)
        table.set("row-with-a-long-common-prefix-" + std::to_string(i),
                  Value::object({{"name", Value("n" + std::to_string(i))}}));
    ConfigRows<Item> rows;
    rows.reset(table);
    for (int i = 0; i < 5000; i += 7)
        ASSERT_EQ(nameOf(rows, "row-with-a-long-common-prefix-" + std::to_string(i)),
                  "n" + std::to_string(i));
    EXPECT_EQ(rows.records().size(), 5000u);

    rows.reset(Json::parse(R"({"only": {"name": "o"}})"));
    EXPECT_EQ(nameOf(rows, "only"), "o");
    EXPECT_EQ(nameOf(rows, "row-with-a-long-common-prefix-0"), "(missing)");
    ASSERT_EQ(rows.records().size(), 1u);
}

// The records of a table share one block: each must stay whole after the table, its index and
// the other records have gone, and each must be a record of its own.
TEST(ConfigRowsTest, RecordsOfATableOutliveTheTableAndOneAnother) {
    std::shared_ptr<Item> kept, listed;
    {
        const Value table =
            Json::parse(R"({"1": {"name": "a text longer than fifteen bytes"}, "2": {"name": "b"}, "3": 4})");
        ConfigRows<Item> rows;
        rows.reset(table);
        auto all = rows.records();
        ASSERT_EQ(all.size(), 2u);
        all[0]->name = "changed";
        EXPECT_EQ(rows.records()[0]->name, "a text longer than fifteen bytes") << "a fresh set each time";
        kept = all[1];
        auto made = ConfigRows<Item>::recordsOf(table);
        ASSERT_EQ(made.size(), 2u);
        listed = made[0];
        auto list = ConfigList<Item>::recordsOf(Json::parse(R"([{"id": "9"}, 1, {"id": "8"}])"));
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[1]->id, "8");
        EXPECT_EQ(list[1]->name, "none");
    }
    EXPECT_EQ(kept->name, "b");
    EXPECT_EQ(listed->name, "a text longer than fifteen bytes");
    EXPECT_TRUE(ConfigRows<Item>::recordsOf(Value()).empty());
    EXPECT_TRUE(ConfigList<Item>::recordsOf(Json::parse("[1, 2]")).empty());
}

}  // namespace
