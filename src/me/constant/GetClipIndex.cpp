/*
 * Maps letters to frame numbers through one small table per clip and a shared search. The tables
 * can't be merged, since the same letter stands at different frames: "f" is 5 for the element
 * icon, 1 for the currency icon and 0 in the panel's own list.
 */
#include "me/constant/GetClipIndex.h"

#include <utility>

namespace me::constant {

namespace {
// The table size N is deduced from the array, so a new row needs no other change.
template <std::size_t N>
int lookup(const std::pair<std::string_view, int> (&table)[N], std::string_view letter, int otherwise) {
    for (const auto& [l, i] : table)
        if (l == letter) return i;
    return otherwise;
}
}  // namespace

int GetClipIndex::getPetAttributeAtClipIndex(std::string_view element) {
    static constexpr std::pair<std::string_view, int> table[] = {{"c", 0}, {"e", 1}, {"w", 2}, {"p", 3},
                                                                 {"m", 4}, {"f", 5}, {"d", 6}, {"l", 7},
                                                                 {"i", 8}, {"r", 9}, {"h", 10}};
    return lookup(table, element, -1);
}

int GetClipIndex::GetJinbizhuanshishiwuClipIndex(std::string_view resource) {
    // "y" and "kixc" share frame 4.
    static constexpr std::pair<std::string_view, int> table[] = {{"c", 0}, {"f", 1}, {"g", 2},
                                                                 {"x", 3}, {"y", 4}, {"kixc", 4}};
    return lookup(table, resource, -1);
}

int GetClipIndex::GetElementIndexByPetAttribute(std::string_view element) {
    static constexpr std::pair<std::string_view, int> table[] = {{"f", 0}, {"i", 1}, {"l", 2}, {"d", 3},
                                                                 {"m", 4}, {"r", 5}, {"p", 6}, {"w", 7},
                                                                 {"e", 8}, {"c", 9}, {"h", 10}};
    // The fallback 0 is also the frame of "f", so callers can't tell an unknown letter from it.
    return lookup(table, element, 0);
}

}  // namespace me::constant
