#pragma once
// What the super king main screen reports to its mediator.

namespace me::events::kingFight::superking {

struct EventSuperKingMain {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* currentSuperKing_queryFightbtn = "currentSuperKing_queryFightbtn";
    static constexpr const char* kingList_btn = "kingList_btn";
    static constexpr const char* rule_btn = "rule_btn";
    static constexpr const char* requestMain_btn = "requestMain_btn";
    static constexpr const char* queryOtherKingFightResult = "queryOtherKingFightResult";
};

}  // namespace me::events::kingFight::superking
