#pragma once
// The where-to-get dialog's callbacks to its mediator.

namespace me::events::userface {

struct EventItemGetAway {
    static constexpr const char* queren_click = "queren_click";
    static constexpr const char* list_click = "list_click";
};

}  // namespace me::events::userface
