#pragma once
// The building guides. For now only whether one runs, its step, the steps at which a card of the
// building operation menu or a tapped building moves it on, and the step forward with what the
// new step prepares (the flower-platform guide's first step centres the island on the building).

#include <cstdint>
#include <string>

namespace me::view::scene {
class SceneBase;
}

namespace me::view::panel::novice {

class UITriggerGuide {
  public:
    static inline bool isOpenNovice = false;
    static inline std::int32_t num = 0;

    static constexpr std::int32_t PetBookStep2 = 2, TotemStep2 = 7, TotemStepEnd = 8, StrengthenStep2 = 10,
                                  PlatationStep2 = 15, BlastfurnaceStep2 = 20, LotuspondStep2 = 25,
                                  LotuspondStep4 = 27, AwakeStep2 = 30, AwakeStepEnd = 31,
                                  BloodSacrificeStep2 = 33, BloodSacrificeStep3 = 34,
                                  BloodSacrificeStep4 = 35, BloodSacrificeStepEnd = 36;
    // The furnace's and the flower platforms' steps past the menu card.
    static constexpr std::int32_t BlastfurnaceStep3 = 21, BlastfurnaceStep4 = 22, BlastfurnaceStepEnd = 23,
                                  LotuspondStep1 = 24, LotuspondStep3 = 26, LotuspondStepEnd = 28;
    // The formula the furnace guide has the player pick.
    static constexpr const char* SoilMedicineID = "46001";

    // Moves on by one when a guide runs and stands at the step.
    static bool continueAt(std::int32_t step) {
        if (!isOpenNovice || num != step) return false;
        continuePlay();
        return true;
    }
    // Ends the running guide.
    static void stop() { isOpenNovice = false; }
    // Runs the guide from the step, prepared.
    static void begin(std::int32_t step);

    // Moves on by one and prepares the new step.
    static void continuePlay();
    // A tapped island building of this subcategory, before its menu opens: the first step of the
    // building's guide moves on.
    static bool buildingTapped(const std::string& subcategoryId);
    // The island centred on the building of a guide's first step, when it names one and the
    // scene has that building.
    static bool centreOnGuideBuilding(me::view::scene::SceneBase& scene, std::int32_t step);
};

}  // namespace me::view::panel::novice
