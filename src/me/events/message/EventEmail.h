#pragma once
// The mail box's callback names; each value equals its name.

namespace me::events::message {

struct EventEmail {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* getEmailGift = "getEmailGift";
    static constexpr const char* accept_btn = "accept_btn";
    static constexpr const char* sneakOtherHome = "sneakOtherHome";
};

}  // namespace me::events::message
