#pragma once
// The callback names of the left-down face; each value equals its name.

namespace me::events::userface {

struct EventLeftDownFace {
    static constexpr const char* fightBtn = "fightBtn";
    static constexpr const char* homeBtn = "homeBtn";
};

}  // namespace me::events::userface
