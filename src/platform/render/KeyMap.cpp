/*
 * Turns an SDL key code into the runtime's Keyboard code: the three unbroken runs (letters,
 * digits, F1 to F12) by arithmetic, single keys by a switch. It keeps no state, and a result of 0
 * makes SdlBackend::pollEvents drop the key event.
 */
#include "platform/render/KeyMap.h"

#include <SDL.h>

#include "platform/events/Keyboard.h"

namespace platform::render {

std::uint32_t KeyMap::toKeyCode(std::int32_t k) {
    using platform::events::Keyboard;
    // SDL gives a letter key its lower-case code with or without Shift, and the result is the
    // upper-case one: 'c' (99) gives 'A' + 2 = 67.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<std::uint32_t>('A' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<std::uint32_t>('0' + (k - SDLK_0));
    // Relies on Keyboard numbering F1 to F12 without a gap: F5 gives F1 + 4.
    if (k >= SDLK_F1 && k <= SDLK_F12) return Keyboard::F1 + static_cast<std::uint32_t>(k - SDLK_F1);
    switch (k) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Keyboard::ENTER;
        case SDLK_BACKSPACE:
            return Keyboard::BACKSPACE;
        case SDLK_TAB:
            return Keyboard::TAB;
        case SDLK_SPACE:
            return Keyboard::SPACE;
        case SDLK_LEFT:
            return Keyboard::LEFT;
        case SDLK_RIGHT:
            return Keyboard::RIGHT;
        case SDLK_UP:
            return Keyboard::UP;
        case SDLK_DOWN:
            return Keyboard::DOWN;
        case SDLK_HOME:
            return Keyboard::HOME;
        case SDLK_END:
            return Keyboard::END;
        case SDLK_DELETE:
            return Keyboard::DELETE;
        case SDLK_PAGEUP:
            return Keyboard::PAGE_UP;
        case SDLK_PAGEDOWN:
            return Keyboard::PAGE_DOWN;
        // Left and right keys merge here, so the game cannot tell them apart.
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Keyboard::SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return Keyboard::CONTROL;
        // The desktop stands in for the phone's hardware keys: Escape is back, the menu key is menu.
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Keyboard::BACK;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return Keyboard::MENU;
        case SDLK_AC_SEARCH:
            return Keyboard::SEARCH;
        default:
            return 0;
    }
}

}  // namespace platform::render
