#pragma once
// The guild limits (our choices where the server does not send them).

namespace me::model::proxy {

struct ConstGuild {
    // Hours after leaving, disbanding or dismissal during which no guild can be founded or joined
    // (one day).
    static constexpr int LeaveBufferTimeGuild = 24;
    // Open applications a player may hold at once.
    static constexpr int MaxApplyCnt = 5;
    // Input limits, in characters.
    static constexpr int MaxCharsDeclareInput = 40;
    static constexpr int MaxCharsNameInput = 8;
    static constexpr int MaxCharsNoteInput = 60;
    static constexpr int MaxCharsSearchInput = 10;
    // Seconds between two notes of one player on the message board.
    static constexpr int NoteRecoverTimeGuild = 30;
};

}  // namespace me::model::proxy
