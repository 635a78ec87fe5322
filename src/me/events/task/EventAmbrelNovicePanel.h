/*
 * Fixes the gift window's callback texts, which repeat their member names except for OK_btn.
 */
#pragma once
// The VIP newcomer gift's callback names.

namespace me::events::task {

struct EventAmbrelNovicePanel {
    // The value has a capital B, "OK_Btn", and text comparison is case-sensitive.
    static constexpr const char* OK_btn = "OK_Btn";
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* cancel_btn = "cancel_btn";
    static constexpr const char* open_btn = "open_btn";
    static constexpr const char* pull_btn = "pull_btn";
    static constexpr const char* replenish_btn = "replenish_btn";
};

}  // namespace me::events::task
