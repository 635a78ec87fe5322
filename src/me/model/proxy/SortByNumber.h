#pragma once
// Records in ascending order of the numeric value of one of their fields.

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/data/Value.h"

namespace me::model::proxy {

// Key: a member pointer or a function of the record. Stable; values that are no number go last. Each record's
// value is read once, not per compare.
template <class R, class Key>
void sortByNumber(std::vector<std::shared_ptr<R>>& list, Key key) {
    std::vector<std::pair<double, std::shared_ptr<R>>> keyed;
    keyed.reserve(list.size());
    for (auto& r : list) {
        const double d = platform::data::Value(std::invoke(key, *r)).toNumber();
        keyed.emplace_back(std::isnan(d) ? INFINITY : d, std::move(r));
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        list[i] = std::move(keyed[i].second);
}

}  // namespace me::model::proxy
