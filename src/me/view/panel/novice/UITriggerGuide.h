#pragma once
// The building guides: the first completing tap on one of eight feature buildings walks the player
// through that feature, pointing at the building, its card in the operation menu, one or two
// controls of the feature's panel and last the panel's close button. The guides' steps are
// numbered 1 to 36 across all guides; the texts come from the table "triggerGuide". One guide runs
// at a time, the others wait in a queue; the running guide's index and step are saved on the
// server (first step at the start, step 4 of the pet book, 0 and 0 at every last step), so an
// unfinished guide resumes at the next login. The panels named in the steps move a guide on
// through continuePlay (or continueAt) while it stands at their step.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "me/view/panel/novice/GuideOverlay.h"
#include "me/view/ui/npc2UI.h"

namespace platform::display {
class DisplayObject;
}
namespace platform::events {
class Event;
}
namespace me::model::vo::map {
class GameMapItem;
}
namespace me::module::fight::config {
class TriggerGuideConfig;
}
namespace me::view::scene {
class SceneBase;
}

namespace me::view::panel::novice {

class UITriggerGuide : public me::view::ui::npc2UI {
  public:
    using Building = me::model::vo::map::GameMapItem;

    static constexpr std::int32_t PetBookStep1 = 1, PetBookStep2 = 2, PetBookStep3 = 3, PetBookStep4 = 4,
                                  PetBookStepEnd = 5;
    static constexpr std::int32_t TotemStep1 = 6, TotemStep2 = 7, TotemStepEnd = 8;
    static constexpr std::int32_t StrengthenStep1 = 9, StrengthenStep2 = 10, StrengthenStep3 = 11,
                                  StrengthenStep4 = 12, StrengthenStepEnd = 13;
    static constexpr std::int32_t PlatationStep1 = 14, PlatationStep2 = 15, PlatationStep3 = 16,
                                  PlatationStep4 = 17, PlatationStepEnd = 18;
    static constexpr std::int32_t BlastfurnaceStep1 = 19, BlastfurnaceStep2 = 20, BlastfurnaceStep3 = 21,
                                  BlastfurnaceStep4 = 22, BlastfurnaceStepEnd = 23;
    static constexpr std::int32_t LotuspondStep1 = 24, LotuspondStep2 = 25, LotuspondStep3 = 26,
                                  LotuspondStep4 = 27, LotuspondStepEnd = 28;
    static constexpr std::int32_t AwakeStep1 = 29, AwakeStep2 = 30, AwakeStepEnd = 31;
    static constexpr std::int32_t BloodSacrificeStep1 = 32, BloodSacrificeStep2 = 33,
                                  BloodSacrificeStep3 = 34, BloodSacrificeStep4 = 35,
                                  BloodSacrificeStepEnd = 36;
    // The pet whose reward box the pet-book guide points at, the formula the furnace guide picks.
    static constexpr const char* EarthPetID = "30100";
    static constexpr const char* SoilMedicineID = "46001";

    // One guide: its index, the catalog id of its building, the subcategory whose tap ends its
    // first step, its first and last global step.
    struct Guide {
        std::int32_t index;
        const char* buildId;
        const char* subcategoryId;
        std::int32_t firstStep, lastStep;
    };
    static const Guide kGuides[8];
    // The guide of a catalog building id, of an index (1 to 8), of a global step; none otherwise.
    static const Guide* guideOfBuild(const std::string& buildId);
    static const Guide* guideOfIndex(std::int32_t index);
    static const Guide* guideOfStep(std::int32_t step);

    // True while a guide runs; the current global step (0 while none runs).
    static inline bool isOpenNovice = false;
    static inline std::int32_t num = 0;

    static std::shared_ptr<UITriggerGuide> getInstance();

    // Queues the saved guide (index and step of the player record) when both are non-zero and it
    // is neither running nor waiting already; starts it when no guide runs.
    static void show();
    // The completing tap of a building (or a pet book placed complete): a guide building saves its
    // guide's index and first step and queues it. False for any other building.
    static bool buildingCompleted(const std::string& buildId);
    // Moves to the next step: past the guide's last step the next queued guide starts, or the
    // overlay closes.
    static void continuePlay();
    // Moves on by one when a guide runs and stands at the step.
    static bool continueAt(std::int32_t step) {
        if (!isOpenNovice || num != step) return false;
        continuePlay();
        return true;
    }
    // The running guide's target is missing or its feature refused: the guide closes and keeps its
    // saved pair, so it starts again at the next login; queued guides wait for the next show.
    static void stop();
    // A tapped island building of this subcategory, before its menu opens: the first step of the
    // running guide moves on.
    static bool buildingTapped(const std::string& subcategoryId);
    // The island centred on the building of a guide's first step; false when the step is no first
    // step or the scene lacks the building.
    static bool centreOnGuideBuilding(me::view::scene::SceneBase& scene, std::int32_t step);
    // The scene's building of a guide's first step, or none.
    static Building* guideBuilding(const me::view::scene::SceneBase& scene, std::int32_t step);

    // The running guide (0 none) and the waiting ones as (index, step).
    static std::int32_t guideIndex() { return index_; }
    static const std::deque<std::pair<std::int32_t, std::int32_t>>& queue() { return queue_; }
    // Forgets the guides of this run (a new login, tests).
    static void reset();

    // Points at a control: the guide panel follows the step's row; a missing target ends the
    // guide and clears its saved pair. The hand aims at the centre of the target's bounds.
    void updateByDisp(platform::display::DisplayObject* target);
    // Points at a building: a diamond hole over its footprint, the hand at the diamond's centre.
    void updateByBuild(Building& building);
    // The guide panel from the current step's row.
    void updatePanel();
    // The portrait of a heroPosID (1 to 8); any other hides all eight.
    void updateHeroByState(std::int32_t heroPosID);
    void setIsBtnVisible(bool visible);

    // The shared pointing machinery: blocker, hand, the last target's bounds and the hand's point.
    GuideOverlay& guide() { return guide_; }

  private:
    static void startNext();
    static void enterStep(std::int32_t step, bool resumed);
    static void close();
    static void saveCleared();
    // The panel a step waits for: its appear report runs the step's pointing.
    void waitFor(platform::display::DisplayObject* panel);
    void unwait();
    void pointNow(std::int32_t step);
    void prepareOnce();
    void onAppear(platform::events::Event& e);

    static inline std::int32_t index_ = 0, lastStep_ = 0;
    static inline std::deque<std::pair<std::int32_t, std::int32_t>> queue_;
    static inline bool prepared_ = false;

    GuideOverlay guide_{*this, "UITriggerGuide"};
    platform::display::DisplayObject* awaited_ = nullptr;
};

}  // namespace me::view::panel::novice
