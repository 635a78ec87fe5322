/*
 * Reads and writes text through SDL's clipboard, or through a string of this process when no real
 * display is open.
 */
#include "platform/runtime/Clipboard.h"

#include <SDL.h>

namespace platform::runtime {

namespace {
std::string& localClipboard() {
    static std::string s;
    return s;
}
// SDL's "dummy" and "offscreen" video drivers show no window, so they count as no display.
bool systemClipboard() {
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    return driver && std::string_view(driver) != "dummy" && std::string_view(driver) != "offscreen";
}
}  // namespace

std::string Clipboard::getText() {
    if (!systemClipboard()) return localClipboard();
    // SDL hands over a buffer the caller must free, hence the copy first.
    char* t = SDL_GetClipboardText();
    std::string out = t ? t : "";
    SDL_free(t);
    return out;
}

void Clipboard::setText(const std::string& text) {
    if (!systemClipboard()) {
        localClipboard() = text;
        return;
    }
    SDL_SetClipboardText(text.c_str());
}

}  // namespace platform::runtime
