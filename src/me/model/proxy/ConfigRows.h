#pragma once
// One configuration table as received, indexed by row key. A row is turned into a record once,
// when first looked up; a lookup copies that record, so every caller gets its own.

#include <memory>
#include <optional>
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
        reader_.reset();
        rows_.reserve(rowCount(table));
        byKey_.reserve(rowCount(table));
        forEachRow(table, [&](const std::string& key, const platform::data::Value& row) {
            byKey_.emplace(key, rows_.size());
            rows_.push_back({row, nullptr});
        });
    }
    const platform::data::Value& table() const { return table_; }

    // A new record of the row; none for a key the table lacks. The row becomes a record on its first
    // lookup (most rows of a large table are never looked up), later lookups copy that one.
    std::shared_ptr<R> make(const std::string& key) const {
        auto it = byKey_.find(key);
        if (it == byKey_.end()) return nullptr;
        const Row& row = rows_[it->second];
        if (!row.record) {
            if (!reader_) reader_.emplace();
            auto record = std::make_shared<R>();
            reader_->fill(row.row, *record);
            row.record = std::move(record);
        }
        return copyOf(*row.record);
    }
    // One new record per row, in table order, each made from its row.
    std::vector<std::shared_ptr<R>> records() const {
        std::vector<std::shared_ptr<R>> out;
        out.reserve(rows_.size());
        fw::utils::JSONUtil::RowReader<R> reader;
        for (const auto& r : rows_) {
            auto record = std::make_shared<R>();
            reader.fill(r.row, *record);
            detach(*record);
            out.push_back(std::move(record));
        }
        return out;
    }
    // The records of a table that needs no lookup by key.
    static std::vector<std::shared_ptr<R>> recordsOf(const platform::data::Value& table) {
        // Nothing keeps these rows, so each record is handed out as made, detached like a copy.
        std::vector<std::shared_ptr<R>> out;
        out.reserve(rowCount(table));
        fw::utils::JSONUtil::RowReader<R> reader;
        forEachRow(table, [&](const std::string&, const platform::data::Value& row) {
            auto record = std::make_shared<R>();
            reader.fill(row, *record);
            detach(*record);
            out.push_back(std::move(record));
        });
        return out;
    }

  private:
    struct Row {
        platform::data::Value row;
        mutable std::shared_ptr<const R> record;  // made on the first lookup
    };

    static std::size_t rowCount(const platform::data::Value& table) {
        return table.isObject() || table.isArray() ? table.size() : 0;
    }
    // Each object row of an object of rows (by its key) or of a list (by its id).
    template <class F>
    static void forEachRow(const platform::data::Value& table, F&& take) {
        if (table.isObject()) {
            for (const auto& [key, row] : table.asObject().members())
                if (row.isObject()) take(key, row);
        } else if (table.isArray()) {
            for (const auto& row : table.asArray())
                if (row.isObject()) take(row.get("id").toString(), row);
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
    std::vector<Row> rows_;
    std::unordered_map<std::string, std::size_t> byKey_;
    mutable std::optional<fw::utils::JSONUtil::RowReader<R>> reader_;  // for the rows made on lookup
};

}  // namespace me::model::proxy
