#pragma once
// The novice guide's stage as the player record keeps it and the server saves it. Every write
// changes the record first and then queues its save, also when the stage stays the same.

#include <cstdint>

namespace me::assist {

class PlayGuidUtil {
  public:
    static std::int32_t getCurGuidStage();
    static void setCurGuidStage(std::int32_t stage);
    // The first login of a new player.
    static bool isFirstLogin() { return getCurGuidStage() == 1; }
};

}  // namespace me::assist
