#pragma once
// The building contest window's callbacks to its mediator.

namespace me::events::active {

struct EventJianzhusai {
    static constexpr const char* Close_btn = "Close_btn";
};

}  // namespace me::events::active
