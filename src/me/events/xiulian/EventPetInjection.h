#pragma once
// The qi-injection panel's callback names (yijianzhuru_btn has no sender: the automatic run stays
// inside the panel).

namespace me::events::xiulian {

struct EventPetInjection {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* usedanyao_btn = "usedanyao_btn";
    static constexpr const char* break_btn = "break_btn";
    static constexpr const char* huoqudanyao = "huoqudanyao";
    static constexpr const char* callback = "callback";
    static constexpr const char* yijianzhuru_btn = "yijianzhuru_btn";
};

}  // namespace me::events::xiulian
