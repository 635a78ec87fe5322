#include "me/natxManager/NATXManager.h"

#include "platform/native/SecretMask.h"

namespace me::natxManager {

NATXManager& NATXManager::getInstance() {
    static NATXManager m;
    return m;
}

void NATXManager::Log2Android(const std::string& line) {
    const std::string text = platform::native::SecretMask::shared().apply(line);
    // Counted in characters, so a cut never splits a UTF-8 sequence.
    std::size_t chars = 0, at = 0;
    while (at < text.size() && chars < 2000) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        at += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++chars;
    }
    if (at >= text.size())
        nativeLog_.push_back(text);
    else
        nativeLog_.push_back(text.substr(0, at) + "...");
}

void NATXManager::forceExitGame() {
    ++exitCount_;
    if (onExit) onExit();
}

}  // namespace me::natxManager
