#pragma once
// The elixir furnace's callbacks to its mediator.

namespace me::events::danyao {

struct EventDanfurnace {
    static constexpr const char* Close_btn = "Close_btn";
    static constexpr const char* Choose_btn = "Choose_btn";
    // [furnace index, formula id, price key, total price, refines]
    static constexpr const char* lianzhiBtn = "lianzhiBtn";
    // [price key, amount]
    static constexpr const char* xiufuBtn = "xiufuBtn";
    // [material id]
    static constexpr const char* listClick = "listClick";
};

}  // namespace me::events::danyao
