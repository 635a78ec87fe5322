#pragma once
// The furnace upgrade popup's callback to its mediator.

namespace me::events::danyao {

struct EventDanluLeveup {
    static constexpr const char* Close = "Close";
};

}  // namespace me::events::danyao
