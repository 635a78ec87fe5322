#pragma once
// Lists of records kept in the order the server gave them.

#include <algorithm>
#include <deque>
#include <vector>

namespace platform::data {

// Records in order from which one leaves at a time (a mail box's mails, newest first): the first
// leaves without moving the others, any other by moving the records on its shorter side.
template <class Record>
using RecordList = std::deque<Record>;

// Erases the first record for which `match` holds, keeping the order of the others; false when
// none does.
template <class List, class Match>
bool eraseFirstRecord(List& list, Match match) {
    const auto at = std::find_if(list.begin(), list.end(), match);
    if (at == list.end()) return false;
    list.erase(at);
    return true;
}

}  // namespace platform::data
