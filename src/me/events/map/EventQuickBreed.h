#pragma once
// The callback names of the quick-breed panel; the breeding panel raises "newBreed" under the same text.

namespace me::events::map {

struct EventQuickBreed {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* quickBreed = "quickBreed";
    static constexpr const char* newBreed = "newBreed";
};

}  // namespace me::events::map
