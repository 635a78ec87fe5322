/*
 * Fixes the texts for five callbacks, with buyCash and buyTicket kept as separate names so a
 * receiver can tell them apart.
 */
#pragma once
// The egg lottery's callback names.

namespace me::events::huodong {

struct EventPanelPetEggChoujiang {
    static constexpr const char* close = "close";
    static constexpr const char* choujiang = "choujiang";
    static constexpr const char* look = "look";
    static constexpr const char* buyCash = "buyCash";
    static constexpr const char* buyTicket = "buyTicket";
};

}  // namespace me::events::huodong
