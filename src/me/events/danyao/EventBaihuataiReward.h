#pragma once
// The flower-platform reward pool's callback to its mediator.

namespace me::events::danyao {

struct EventBaihuataiReward {
    static constexpr const char* Close_btn = "Close_btn";
};

}  // namespace me::events::danyao
