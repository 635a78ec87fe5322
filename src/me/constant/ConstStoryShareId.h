#pragma once
// The share texts the features ask for, by their row id in table "storyshare" (feeding a pet
// asks for "5" itself).

namespace me::constant {

struct ConstStoryShareId {
    static constexpr const char* LvlUp = "1";
    static constexpr const char* GainNewPetEgg = "2";
    static constexpr const char* NewAchievement = "4";
    static constexpr const char* LvlUpOpenBuild = "6";
    static constexpr const char* FightArenasSuc = "9";
};

}  // namespace me::constant
