#pragma once
// The records of one configuration table as a list: sorted by the numeric value of `id` or in the
// table's order, each load replacing the last one's records.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fw/utils/JSONUtil.h"
#include "me/model/proxy/FindById.h"
#include "me/model/proxy/RecordBatch.h"
#include "me/model/proxy/SortByNumber.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

template <class R>
class ConfigList {
  public:
    enum class Order { ById, AsGiven };
    using List = std::vector<std::shared_ptr<R>>;

    // An object of rows or a list of rows; anything else loads nothing. `dropFirst` leaves out
    // the lowest row (the rank tables' header band).
    void load(const platform::data::Value& table, Order order = Order::ById, bool dropFirst = false) {
        list_ = recordsOf(table);
        if (order == Order::ById) sortById(list_);
        if (dropFirst && !list_.empty()) list_.erase(list_.begin());
    }
    const List& list() const { return list_; }
    // None, with the error line, for an id no record has.
    std::shared_ptr<const R> byId(const std::string& id, const char* reporter) const {
        return findById(list_, id, reporter);
    }

    static List recordsOf(const platform::data::Value& table) {
        std::size_t count = 0;
        forEachRow(table, [&](const platform::data::Value&) { ++count; });
        List out = recordBatch<R>(count);
        fw::utils::JSONUtil::RowReader<R> reader;
        std::size_t i = 0;
        forEachRow(table, [&](const platform::data::Value& row) { reader.fill(row, *out[i++]); });
        return out;
    }
    // Ids that are no number go last, keeping their order.
    static void sortById(List& list) { sortByNumber(list, &R::id); }

  private:
    // Each object row of an object of rows or of a list, in table order.
    template <class F>
    static void forEachRow(const platform::data::Value& table, F&& take) {
        if (table.isObject()) {
            for (const auto& [key, row] : table.asObject().members())
                if (row.isObject()) take(row);
        } else if (table.isArray()) {
            for (const auto& row : table.asArray())
                if (row.isObject()) take(row);
        }
    }

    List list_;
};

// The records of a table by one of their text fields; a later row of the same key replaces one
// before it.
template <class R>
std::map<std::string, std::shared_ptr<R>> keyedRecords(const platform::data::Value& table,
                                                       std::string R::*key) {
    std::map<std::string, std::shared_ptr<R>> out;
    for (auto& r : ConfigList<R>::recordsOf(table))
        out[(*r).*key] = r;
    return out;
}

}  // namespace me::model::proxy
