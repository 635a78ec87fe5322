#pragma once
// The put-pet dialog's reports to its callback.

namespace me::view::panel::map {

struct EventPutDragonAlert {
    static constexpr const char* cancel_click = "cancel_click";
    static constexpr const char* closePutDragon = "closePutDragon";
    static constexpr const char* startPutDragon = "startPutDragon";
};

}  // namespace me::view::panel::map
