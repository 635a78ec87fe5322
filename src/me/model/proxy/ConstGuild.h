#pragma once
// Guild constants used outside the guild feature.

namespace me::model::proxy {

struct ConstGuild {
    // Hours after leaving, disbanding or dismissal during which no guild can be founded or joined
    // (our choice: one day).
    static constexpr int LeaveBufferTimeGuild = 24;
};

}  // namespace me::model::proxy
