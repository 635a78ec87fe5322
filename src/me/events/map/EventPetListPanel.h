#pragma once
// The list of all pets' callback names.

namespace me::events::map {

struct EventPetListPanel {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* feed_btn = "feed_btn";
};

}  // namespace me::events::map
