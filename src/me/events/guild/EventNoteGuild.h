#pragma once
// The callback names of the message board panel.

namespace me::events::guild {

struct EventNoteGuild {
    static constexpr const char* close_click = "close_click";
    static constexpr const char* note_click = "note_click";
};

}  // namespace me::events::guild
