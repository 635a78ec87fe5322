#pragma once
// What the native side of an extension reports: a code and a level, both text.

#include <string>

namespace platform::native {

struct StatusEvent {
    std::string code;
    std::string level;

    bool operator==(const StatusEvent&) const = default;
};

}  // namespace platform::native
