#pragma once
// The records of one configuration table as a list: sorted by the numeric value of `id` or in the
// table's order, each load replacing the last one's records.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fw/utils/JSONUtil.h"
#include "me/model/proxy/FindById.h"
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
        List out;
        if (table.isObject() || table.isArray()) out.reserve(table.size());
        fw::utils::JSONUtil::RowReader<R> reader;
        auto add = [&](const platform::data::Value& row) {
            if (!row.isObject()) return;
            auto record = std::make_shared<R>();
            reader.fill(row, *record);
            out.push_back(std::move(record));
        };
        if (table.isObject()) {
            for (const auto& [key, row] : table.asObject().members())
                add(row);
        } else if (table.isArray()) {
            for (const auto& row : table.asArray())
                add(row);
        }
        return out;
    }
    // Ids that are no number go last, keeping their order.
    static void sortById(List& list) { sortByNumber(list, &R::id); }

  private:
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
