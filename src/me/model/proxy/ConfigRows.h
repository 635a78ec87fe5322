#pragma once
// One configuration table as received, indexed by row key. Each row is turned into a record
// once; a lookup copies that record, so every caller gets its own.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "fw/utils/JSONUtil.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

template <class R>
class ConfigRows {
  public:
    // An object of row key to row (a list is keyed by each row's id); anything else is empty.
    void reset(const platform::data::Value& table) {
        table_ = table;
        rows_.clear();
        byKey_.clear();
        rows_.reserve(rowCount(table));
        byKey_.reserve(rowCount(table));
        forEachRecord(table, [&](const std::string& key, std::shared_ptr<R> record) {
            byKey_.emplace(key, rows_.size());
            rows_.push_back(std::move(record));
        });
    }
    const platform::data::Value& table() const { return table_; }

    // A new record of the row; none for a key the table lacks.
    std::shared_ptr<R> make(const std::string& key) const {
        auto it = byKey_.find(key);
        return it == byKey_.end() ? nullptr : copyOf(*rows_[it->second]);
    }
    // One new record per row, in table order.
    std::vector<std::shared_ptr<R>> records() const {
        std::vector<std::shared_ptr<R>> out;
        out.reserve(rows_.size());
        for (const auto& r : rows_)
            out.push_back(copyOf(*r));
        return out;
    }
    // The records of a table that needs no lookup by key.
    static std::vector<std::shared_ptr<R>> recordsOf(const platform::data::Value& table) {
        // Nothing keeps these rows, so each record is handed out as made, detached like a copy.
        std::vector<std::shared_ptr<R>> out;
        out.reserve(rowCount(table));
        forEachRecord(table, [&](const std::string&, std::shared_ptr<R> record) {
            detach(*record);
            out.push_back(std::move(record));
        });
        return out;
    }

  private:
    static std::size_t rowCount(const platform::data::Value& table) {
        return table.isObject() || table.isArray() ? table.size() : 0;
    }
    // Each object row of an object of rows (by its key) or of a list (by its id), made into a new
    // record.
    template <class F>
    static void forEachRecord(const platform::data::Value& table, F&& take) {
        fw::utils::JSONUtil::RowReader<R> reader;
        auto add = [&](const std::string& key, const platform::data::Value& row) {
            auto record = std::make_shared<R>();
            reader.fill(row, *record);
            take(key, std::move(record));
        };
        if (table.isObject()) {
            for (const auto& [key, row] : table.asObject().members())
                if (row.isObject()) add(key, row);
        } else if (table.isArray()) {
            for (const auto& row : table.asArray())
                if (row.isObject()) add(row.get("id").toString(), row);
        }
    }
    // Lists and objects inside a Value are shared by reference: a copy gets its own.
    static void detach(R& r) {
        if constexpr (requires { r.detachShared(); }) r.detachShared();
    }
    static std::shared_ptr<R> copyOf(const R& r) {
        auto copy = std::make_shared<R>(r);
        detach(*copy);
        return copy;
    }

    platform::data::Value table_;
    std::vector<std::shared_ptr<const R>> rows_;
    std::unordered_map<std::string, std::size_t> byKey_;
};

}  // namespace me::model::proxy
