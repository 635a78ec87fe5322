#pragma once
// Lists of records made of Values and ValueKeys only. A Value's bytes move freely (a copy is its
// 16 bytes and a count), so a record leaves such a list by one move of the bytes after it, not by
// a move of every field of every later record: a box of thousands of mails loses one at the cost
// of a memmove.

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "platform/data/Value.h"

namespace platform::data {

// Erases the first record for which `match` holds, keeping the order of the others; false when
// none does.
template <class Record, class Match>
bool eraseFirstRecord(std::vector<Record>& list, Match match) {
    static_assert(sizeof(Record) % sizeof(Value) == 0 && alignof(Record) == alignof(Value),
                  "a record of Values and ValueKeys only");
    static_assert(std::is_default_constructible_v<Record>);
    const auto at = std::find_if(list.begin(), list.end(), match);
    if (at == list.end()) return false;
    Record* const gone = std::to_address(at);
    Record* const last = list.data() + list.size() - 1;
    std::destroy_at(gone);
    std::memmove(static_cast<void*>(gone), static_cast<const void*>(gone + 1),
                 static_cast<std::size_t>(last - gone) * sizeof(Record));
    // The last place's bytes have moved down a place: an empty record there is what the list drops.
    ::new (static_cast<void*>(last)) Record();
    list.pop_back();
    return true;
}

}  // namespace platform::data
