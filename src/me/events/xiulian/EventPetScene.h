#pragma once
// The pet scene's callback names.

namespace me::events::xiulian {

struct EventPetScene {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* weiyang_btn = "weiyang_btn";
    static constexpr const char* xiulian_btn = "xiulian_btn";
};

}  // namespace me::events::xiulian
