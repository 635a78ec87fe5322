#pragma once
// What the arena battle result reports to its mediator: each the name of its button.

namespace me::events::fight {

struct EventArenasResult {
    static constexpr const char* againBtn = "againBtn";
    static constexpr const char* nextBtn = "nextBtn";
    static constexpr const char* returnBtn = "returnBtn";
    static constexpr const char* shopBtn = "shopBtn";
    static constexpr const char* feedBtn = "feedBtn";
    static constexpr const char* shareBtn = "shareBtn";
};

}  // namespace me::events::fight
