#pragma once
// The game-side facade of the channel SDK, one instance. Until the native channel is in, it keeps
// the native log lines and records a forced exit.

#include <functional>
#include <string>
#include <vector>

namespace me::natxManager {

class NATXManager {
  public:
    static NATXManager& getInstance();

    // One line to the native log; a text over 2000 characters keeps its first 2000 plus "...".
    void Log2Android(const std::string& text);
    // Closes the app at once: the system's only restart.
    void forceExitGame();

    const std::vector<std::string>& nativeLog() const { return nativeLog_; }
    void clearNativeLog() { nativeLog_.clear(); }
    int exitCount() const { return exitCount_; }
    // What leaving the app does on this platform (the runtime sets it).
    std::function<void()> onExit;

  private:
    std::vector<std::string> nativeLog_;
    int exitCount_ = 0;
};

}  // namespace me::natxManager
