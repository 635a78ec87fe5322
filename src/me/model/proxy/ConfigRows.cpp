/*
 * Copies a table's object rows into a vector in table order and indexes them by key, so a lookup
 * hands out a pointer into that vector, good only until the next reset.
 */
#include "me/model/proxy/ConfigRows.h"

namespace me::model::proxy {

using platform::data::Value;

void ConfigRows::reset(const Value& table) {
    table_ = table;
    rows_.clear();
    byKey_.clear();
    auto add = [&](const std::string& key, const Value& row) {
        if (!row.isObject()) return;
        // A repeated key keeps its first position: the later row is still stored but is not found
        // by key.
        byKey_.emplace(key, rows_.size());
        rows_.push_back(row);
    };
    if (table.isObject()) {
        for (const auto& [key, row] : table.asObject().members())
            add(key, row);
    } else if (table.isArray()) {
        for (const auto& row : table.asArray())
            if (row.isObject()) add(row.get("id").toString(), row);
    }
}

const Value* ConfigRows::row(const std::string& key) const {
    auto it = byKey_.find(key);
    return it == byKey_.end() ? nullptr : &rows_[it->second];
}

}  // namespace me::model::proxy
