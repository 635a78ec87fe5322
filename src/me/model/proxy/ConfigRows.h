#pragma once
// One configuration table as received, indexed by row key, making a new record per lookup.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "fw/utils/JSONUtil.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class ConfigRows {
  public:
    // An object of row key to row (a list is keyed by each row's id); anything else is empty.
    void reset(const platform::data::Value& table);
    const platform::data::Value& table() const { return table_; }
    const platform::data::Value* row(const std::string& key) const;
    // Rows in table order.
    const std::vector<platform::data::Value>& rows() const { return rows_; }

    template <class R>
    std::shared_ptr<R> make(const std::string& key) const {
        const platform::data::Value* r = row(key);
        if (!r) return nullptr;
        auto records = fw::utils::JSONUtil::toArray<R>(*r);
        return records.empty() ? nullptr : std::make_shared<R>(std::move(records.front()));
    }
    // One new record per row, in table order.
    template <class R>
    std::vector<std::shared_ptr<R>> records() const {
        std::vector<std::shared_ptr<R>> out;
        out.reserve(rows_.size());
        for (const auto& r : rows_)
            for (auto& rec : fw::utils::JSONUtil::toArray<R>(r))
                out.push_back(std::make_shared<R>(std::move(rec)));
        return out;
    }

    // The records of a table that needs no lookup by key.
    template <class R>
    static std::vector<std::shared_ptr<R>> recordsOf(const platform::data::Value& table) {
        ConfigRows rows;
        rows.reset(table);
        return rows.records<R>();
    }

  private:
    platform::data::Value table_;
    std::vector<platform::data::Value> rows_;
    std::unordered_map<std::string, std::size_t> byKey_;
};

}  // namespace me::model::proxy
