#pragma once
// The callback names of the star-up and star-restore screens.

namespace me::events::map {

struct EventPetStrong {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* ok_btn = "ok_btn";
    static constexpr const char* shop_btn = "shop_btn";
    static constexpr const char* useProtectedStone = "useProtectedStone";
    static constexpr const char* open_strengthen = "open_strengthen";
};

}  // namespace me::events::map
