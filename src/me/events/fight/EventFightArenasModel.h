#pragma once
// What the arena island chooser reports to its mediator.

namespace me::events::fight {

struct EventFightArenasModel {
    static constexpr const char* Close_btn = "Close_btn";
    static constexpr const char* selectIsLand_btn = "selectIsLand_btn";
};

}  // namespace me::events::fight
