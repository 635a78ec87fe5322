#pragma once
// One configuration table as received, indexed by row key. A row is turned into a record once,
// when first looked up; a lookup copies that record, so every caller gets its own.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fw/utils/JSONUtil.h"
#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/RecordBatch.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

template <class R>
class ConfigRows {
  public:
    // An object of row key to row (a list is keyed by each row's id); anything else is empty.
    void reset(const platform::data::Value& table) {
        table_ = table;
        rows_.clear();
        keys_.clear();
        reader_.reset();
        const std::size_t count = rowCount(table);
        rows_.reserve(count);
        // At most half full, so that a probe ends soon.
        std::size_t slots = 16;
        while (slots < 2 * count)
            slots *= 2;
        slots_.assign(slots, 0);
        forEachRow(table, [&](std::string_view key, const platform::data::Value& row) {
            rows_.push_back({row, nullptr, static_cast<std::uint32_t>(keys_.size()),
                             static_cast<std::uint32_t>(key.size())});
            keys_.append(key);
            // The first row of a key is the one found, as a later one does not replace it.
            std::uint32_t& slot = slots_[slotOf(key)];
            if (slot == 0) slot = static_cast<std::uint32_t>(rows_.size());
        });
    }
    const platform::data::Value& table() const { return table_; }

    // A new record of the row; none for a key the table lacks. The row becomes a record on its first
    // lookup (most rows of a large table are never looked up), later lookups copy that one.
    std::shared_ptr<R> make(const std::string& key) const {
        if (slots_.empty()) return nullptr;
        const std::uint32_t slot = slots_[slotOf(key)];
        if (slot == 0) return nullptr;
        const Row& row = rows_[slot - 1];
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
        auto out = recordBatch<R>(rows_.size());
        fw::utils::JSONUtil::RowReader<R> reader;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            reader.fill(rows_[i].row, *out[i]);
            detach(*out[i]);
        }
        return out;
    }
    // The records of a table that needs no lookup by key.
    static std::vector<std::shared_ptr<R>> recordsOf(const platform::data::Value& table) {
        // Nothing keeps these rows, so each record is handed out as made, detached like a copy. No
        // row's key is read: looking up "id" in a large row builds that row's index.
        auto out = ConfigList<R>::recordsOf(table);
        for (auto& record : out)
            detach(*record);
        return out;
    }

  private:
    struct Row {
        platform::data::Value row;
        mutable std::shared_ptr<const R> record;  // made on the first lookup
        std::uint32_t keyAt = 0;                  // the key's bytes in keys_
        std::uint32_t keySize = 0;
    };

    static std::size_t rowCount(const platform::data::Value& table) {
        return table.isObject() || table.isArray() ? table.size() : 0;
    }
    // Each object row of an object of rows (by its key) or of a list (by its id).
    template <class F>
    static void forEachRow(const platform::data::Value& table, F&& take) {
        if (table.isObject()) {
            for (const auto& [key, row] : table.asObject().members())
                if (row.isObject()) take(std::string_view(key), row);
        } else if (table.isArray()) {
            for (const auto& row : table.asArray())
                if (row.isObject()) take(std::string_view(row.get("id").toString()), row);
        }
    }
    // The index slot holding a key's row, or the empty slot where it would go.
    std::size_t slotOf(std::string_view key) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = std::hash<std::string_view>()(key) & mask;; i = (i + 1) & mask) {
            const std::uint32_t slot = slots_[i];
            if (slot == 0) return i;
            const Row& row = rows_[slot - 1];
            if (std::string_view(keys_.data() + row.keyAt, row.keySize) == key) return i;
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
    std::string keys_;                  // every row's key, one after another
    std::vector<std::uint32_t> slots_;  // open addressing over keys_: a row's number from 1, 0 empty
    mutable std::optional<fw::utils::JSONUtil::RowReader<R>> reader_;  // for the rows made on lookup
};

}  // namespace me::model::proxy
