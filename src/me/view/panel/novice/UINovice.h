#pragma once
// The novice tutorial. For now only the step at which it stands (0 while no tutorial runs), the
// names of the steps that the server link, the building menu and the island's taps read, and the
// step forward.

#include <cstdint>
#include <functional>
#include <string>

namespace me::view::panel::novice {

class UINovice {
  public:
    static inline std::int32_t num = 0;

    // The shop card of the operation bar moves the tutorial on at this step.
    static constexpr std::int32_t buyFarm1 = 4;
    // Steps of the malls: the build mall's appearance (4, 18, 46) and its cards 3, 1 and 0 (5, 19,
    // 47); a card of the pet shelf (11, 34) and its dialog's purchase (12, 35).
    static constexpr std::int32_t buyFarm2 = 5, buyPet3 = 11, buyNewPet3 = 34, buyFood1 = 18, buyFood2 = 19,
                                  buyBreed1 = 46, buyBreed2 = 47;
    static constexpr std::int32_t buyFarm4 = 7, buyFarm5 = 8, buyPet4 = 12, speedHatch2 = 14, setPet3 = 17,
                                  buyFood4 = 21, plantFood3 = 24, speedFood2 = 26, collectFood1 = 27,
                                  feedPet1 = 28, feedPet4 = 31, buyNewPet4 = 35, speedHatchNew2 = 37,
                                  setNewPet3 = 40, PetJinhua4 = 44, buyBreed4 = 49, breedPet7 = 57,
                                  speedBreed2 = 59, getNewEgg1 = 61, warfb1 = 62, warfb2 = 63, warfb3 = 64,
                                  warfb6 = 67, warfb7 = 68, warStar1 = 69, warStar2 = 70, warStar3 = 71,
                                  warStar4 = 72, warStar5 = 73, warStar6 = 74, leadTask1 = 75;
    // Steps at which the island's taps or a card of the building operation menu are gated or move
    // the tutorial on.
    static constexpr std::int32_t buyPet1 = 9, buyPet2 = 10, speedHatch1 = 13, setPet1 = 15, setPet2 = 16,
                                  plantFood1 = 22, plantFood2 = 23, speedFood1 = 25, feedPet2 = 29,
                                  buyNewPet1 = 32, buyNewPet2 = 33, speedHatchNew1 = 36, setNewPet1 = 38,
                                  setNewPet2 = 39, PetJinhua1 = 41, PetJinhua2 = 42, breedPet1 = 51,
                                  breedPet2 = 52, speedBreed1 = 58, collectBreed1 = 60;

    // Steps at which the feed and evolution panels move the tutorial on.
    static constexpr std::int32_t feedPet3 = 30, PetJinhua3 = 43, PetJinhua5 = 45;

    // The breeding panel's parent slots: the tap on slot 1 (53) or slot 2 (55) and the pet put into it
    // (54, 56) move the tutorial on.
    static constexpr std::int32_t breedPet3 = 53, breedPet4 = 54, breedPet5 = 55, breedPet6 = 56;
    // Steps of the first placements: the bought building starts on a fixed cell.
    static constexpr std::int32_t buyFarm3 = 6, buyFood3 = 20, buyBreed3 = 48;
    // The indexes the tutorial's farm and breeding ground took.
    static inline std::string farmBuildIndex, breedBuildIndex;

    // Moves the tutorial on by that many steps; the tutorial view hooks in when it is built.
    static inline std::function<void()> onContinuePlay;
    static void continuePlay(std::int32_t steps = 1) {
        num += steps;
        if (onContinuePlay) onContinuePlay();
    }
};

}  // namespace me::view::panel::novice
