/*
 * Names the guild list's callbacks; several texts recur in EventRmdGuild.
 */
#pragma once
// The callback names of the guild list panel.

namespace me::events::guild {

struct EventListGuild {
    static constexpr const char* close_click = "close_click";
    static constexpr const char* found_click = "found_click";
    static constexpr const char* rank_click = "rank_click";
    static constexpr const char* search_click = "search_click";
    static constexpr const char* apply_click = "apply_click";
    static constexpr const char* turnPage_click = "turnPage_click";
    // The text is "refresh_click", unlike the identifier, so code matching on the string sees that
    // word and never "return_click".
    static constexpr const char* return_click = "refresh_click";
    static constexpr const char* quickJoin_click = "quickJoin_click";
};

}  // namespace me::events::guild
