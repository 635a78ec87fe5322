#pragma once
// The newcomer seven-day gift's callback names.

namespace me::events::huodong {

struct EventNewPlayersContinueLoginBouns {
    static constexpr const char* get_Btn = "get_Btn";
    static constexpr const char* close = "close";
};

}  // namespace me::events::huodong
