#pragma once
// One event of the channel bridge: its type and the status level it came with.

#include <string>

namespace me::natxManager {

struct NATXBasicEvent {
    std::string type;
    std::string data;
};

}  // namespace me::natxManager
