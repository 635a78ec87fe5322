#pragma once
// The elixir-king contest window's callbacks to its mediator.

namespace me::events::active {

struct EventDanwangsai {
    static constexpr const char* Danlu_btn = "Danlu_btn";
    static constexpr const char* Close_btn = "Close_btn";
    static constexpr const char* buy_click = "buy_click";  // [the catalog item]
};

}  // namespace me::events::active
