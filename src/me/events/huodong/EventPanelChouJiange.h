#pragma once
// The daily lottery's callback names.

namespace me::events::huodong {

struct EventPanelChouJiange {
    static constexpr const char* close = "close";
    static constexpr const char* choujiang = "choujiang";
    static constexpr const char* shop = "shop";
    static constexpr const char* buyItem = "buyItem";
};

}  // namespace me::events::huodong
