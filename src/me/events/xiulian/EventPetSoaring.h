#pragma once
// The soaring panel's callback names (soar_btn has no sender: the panel makes the call itself).

namespace me::events::xiulian {

struct EventPetSoaring {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* huoqudanyao = "huoqudanyao";
    static constexpr const char* callback = "callback";
    static constexpr const char* soar_btn = "soar_btn";
};

}  // namespace me::events::xiulian
