#pragma once
// SDL key codes to the phone runtime's key codes.

#include <cstdint>

namespace platform::render {

struct KeyMap {
    // 0 for keys the game has no code for.
    static std::uint32_t toKeyCode(std::int32_t sdlKey);
};

}  // namespace platform::render
