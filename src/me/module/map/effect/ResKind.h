#pragma once
// The resource kinds that fly to a counter: type letter, catalog item id and frame of the shared
// currency icon strip (-1: the kind has no frame).

#include <string>
#include <string_view>

namespace me::module::map::effect {

struct ResKind {
    const char* type;
    const char* itemId;
    int frame;

    // The kind of a type letter; none for an unknown letter.
    static const ResKind* byType(std::string_view type);
    static int frameOf(std::string_view type) {
        const auto* k = byType(type);
        return k ? k->frame : -1;
    }
};

inline constexpr ResKind kResKinds[] = {
    {"g", "1", 2},     {"c", "2", 0},       {"f", "3", 1}, {"x", "", 3},
    {"life", "5", -1}, {"hammer", "4", -1}, {"y", "7", 4},
};

inline const ResKind* ResKind::byType(std::string_view type) {
    for (const auto& k : kResKinds)
        if (type == k.type) return &k;
    return nullptr;
}

}  // namespace me::module::map::effect
