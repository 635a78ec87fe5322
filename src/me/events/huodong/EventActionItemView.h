#pragma once
// The prize viewer's callback names.

namespace me::events::huodong {

struct EventActionItemView {
    static constexpr const char* close = "close";
};

}  // namespace me::events::huodong
