/*
 * Names the key codes to compare with KeyboardEvent::keyCode, so that callers need no bare
 * numbers.
 */
#pragma once
// Key codes as the game compares them. Letters and digits are their upper-case ASCII codes.

#include <cstdint>

namespace platform::events {

// Compare these with a key code, not a character code: the character 'a' is 97 and matches nothing
// here, while 'p' is 112 and would pass for F1.
struct Keyboard {
    static constexpr std::uint32_t BACKSPACE = 8;
    static constexpr std::uint32_t TAB = 9;
    static constexpr std::uint32_t ENTER = 13;
    static constexpr std::uint32_t SHIFT = 16;
    static constexpr std::uint32_t CONTROL = 17;
    static constexpr std::uint32_t ESCAPE = 27;
    static constexpr std::uint32_t SPACE = 32;
    static constexpr std::uint32_t PAGE_UP = 33;
    static constexpr std::uint32_t PAGE_DOWN = 34;
    static constexpr std::uint32_t END = 35;
    static constexpr std::uint32_t HOME = 36;
    static constexpr std::uint32_t LEFT = 37;
    static constexpr std::uint32_t UP = 38;
    static constexpr std::uint32_t RIGHT = 39;
    static constexpr std::uint32_t DOWN = 40;
    static constexpr std::uint32_t DELETE = 46;
    static constexpr std::uint32_t A = 65;
    static constexpr std::uint32_t C = 67;
    static constexpr std::uint32_t L = 76;
    static constexpr std::uint32_t V = 86;
    static constexpr std::uint32_t X = 88;
    static constexpr std::uint32_t F1 = 112;
    // The phone's hardware keys.
    static constexpr std::uint32_t MENU = 16777234;
    // The phone codes need more than 16 bits: BACK is 0x1000016, which a 16-bit variable would cut
    // to 22.
    static constexpr std::uint32_t BACK = 16777238;
    static constexpr std::uint32_t SEARCH = 16777247;
};

}  // namespace platform::events
