#pragma once
// The return-code window's callback names.

namespace me::events::huodong {

struct EventLeavingReturnCode {
    static constexpr const char* close = "close";
    static constexpr const char* sendPsd = "sendPsd";
};

}  // namespace me::events::huodong
