#pragma once
// Lists of records kept in the order the server gave them.

#include <algorithm>
#include <vector>

namespace platform::data {

// Erases the first record for which `match` holds, keeping the order of the others; false when
// none does.
template <class Record, class Match>
bool eraseFirstRecord(std::vector<Record>& list, Match match) {
    const auto at = std::find_if(list.begin(), list.end(), match);
    if (at == list.end()) return false;
    list.erase(at);
    return true;
}

}  // namespace platform::data
