#pragma once
// What the fight hub chooser reports to its mediator.

namespace me::events::fight {

struct EventFightType {
    static constexpr const char* arenas_btn = "arenas_Btn";
    static constexpr const char* match_btn = "match_Btn";
    static constexpr const char* rank_btn = "rank_Btn";
    static constexpr const char* king_btn = "king_btn";
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* shengshu_btn = "shengshu_btn";
};

}  // namespace me::events::fight
