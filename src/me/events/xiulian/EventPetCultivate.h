#pragma once
// The cultivation map's callback names (close_btn and help_btn are never raised by the map).

namespace me::events::xiulian {

struct EventPetCultivate {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* soaring_btn = "soaring_btn";
    static constexpr const char* help_btn = "help_btn";
    static constexpr const char* node_click = "node_click";
};

}  // namespace me::events::xiulian
