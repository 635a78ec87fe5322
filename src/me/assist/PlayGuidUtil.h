#pragma once
// The guide progress as the player record keeps it and the server saves it: the novice tutorial's
// stage, and the building-triggered guide saved as running with its step. Every write changes the
// record first and then queues its save, also when the value stays the same.

#include <cstdint>

namespace me::assist {

class PlayGuidUtil {
  public:
    static std::int32_t getCurGuidStage();
    static void setCurGuidStage(std::int32_t stage);
    // The first login of a new player.
    static bool isFirstLogin() { return getCurGuidStage() == 1; }

    static std::int32_t triggerGuideIndex();
    static void triggerGuideIndex(std::int32_t value);
    static std::int32_t triggerGuideStep();
    static void triggerGuideStep(std::int32_t value);

    // Shows (or hides) the HUD's left and right faces.
    static void isShowGoals(bool show);
};

}  // namespace me::assist
