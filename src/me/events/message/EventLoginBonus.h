#pragma once
// The login bonus window's callback names.

namespace me::events::message {

struct EventLoginBonus {
    static constexpr const char* okClick = "ok";
    static constexpr const char* closeClick = "closeClick";
};

}  // namespace me::events::message
