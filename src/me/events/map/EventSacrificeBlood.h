#pragma once
// The blood-sacrifice panel's callback names.

namespace me::events::map {

struct EventSacrificeBlood {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* extract_btn = "extract_btn";
    static constexpr const char* zumbraBloodStore_btn = "zumbraBloodStore_btn";
};

}  // namespace me::events::map
