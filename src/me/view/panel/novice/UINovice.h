#pragma once
// The novice tutorial's overlay over the whole game: the guide panel (chapter title, the step's
// line, a portrait, continue), the skip button, the pointing hand and the blocker with its hole.
// It decides nothing about the game: each step points at a control or building or waits for a
// panel, and the screens move it on with continuePlay when the player has done what the step
// asks; they read `num` (0 while no tutorial runs) to hold features back.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/view/panel/novice/GuideOverlay.h"
#include "me/view/ui/npc1UI.h"
#include "platform/display/Rectangle.h"

namespace platform::events {
class Event;
class MouseEvent;
}  // namespace platform::events
namespace me::model::vo::map {
class GameMapItem;
}
namespace osvan::core::components {
class List;
}

namespace me::view::panel::novice {

class UINovice : public me::view::ui::npc1UI {
  public:
    // The current step; 0 while no tutorial runs.
    static inline std::int32_t num = 0;
    // True from init2 until the tutorial closes; before it continuePlay counts but prepares nothing.
    static inline bool isOpenNovice = false;
    static constexpr std::int32_t SumNum = 78;

    static constexpr std::int32_t start1 = 2, start2 = 3;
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
    static constexpr std::int32_t waterBreed1 = 50, warfb4 = 65, warfb5 = 66, leadTask2 = 76, end2 = 77,
                                  end5 = 78;

    // Indexes of the tutorial's buildings; the map keeps them up to date while the stage is not 0.
    static inline std::string earthHabitatIndex = "10001", fireHabitatIndex = "10002",
                              breedBuildIndex = "10003", farmBuildIndex = "10004";

    // A building of the map while the stage is not 0: the fire or earth habitat, the breeding
    // pool or the farm that the steps find by index.
    static void noteTutorialBuilding(const std::string& groupType, const std::string& subcategoryId,
                                     const std::string& elemType, const std::string& index);

    // Told after every step forward (the overlay prepares the new step when it runs).
    static inline std::function<void()> onContinuePlay;
    // Moves the tutorial on by that many steps; at or past the last step it closes instead.
    static void continuePlay(std::int32_t steps = 1) {
        if (num < SumNum) num += steps;
        if (onContinuePlay) onContinuePlay();
    }

    static const std::shared_ptr<UINovice>& getInstance();
    // Puts the overlay on the stage at the saved stage; nothing (and no callback) while it is 0.
    static void show(std::function<void()> callback = {});

    // Starts driving the tutorial once the own islands have loaded; nothing while the stage is 0
    // or the overlay was not prepared.
    void init2();
    // The step moved on: prepares it, or closes at the last step.
    void stepMoved();
    // Points at a control (the guide panel is updated first); none clears the blocker.
    void updateByDisp(const platform::display::DisplayObject* target, const std::string& what = "control");
    void updateByBuild(const me::model::vo::map::GameMapItem* building, const std::string& what = "building");
    // Closing without saving; the skip saves stage 0 as well.
    void closePlayGuid();
    void onJumpClick();
    // At logout: the overlay off and its state cleared, the looked-up buildings dropped.
    void reset();

    GuideOverlay& guide() { return guide_; }
    bool prepared() const { return prepared_; }
    bool isBtnVisible() const;

  protected:
    void initialize() override;

  private:
    void preInit();
    void compactPanel();
    void prepareState(std::int32_t step, bool isInit = false);
    void updatePanel();
    // What the guide panel and the skip button leave in sight at the step, in the overlay's
    // coordinates: the target and the placement bar (their count in whole), then the building
    // being placed or the fight's rewards.
    std::vector<platform::display::Rectangle> keepClearAreas(std::size_t* whole = nullptr) const;
    void keepPanelClear();
    void placeSkip();
    void updateHeroByState(std::int32_t state);
    void updateLabelByState(std::int32_t state);
    void setIsBtnVisible(bool visible);
    void updateHand();
    void endingThePosScale();
    void saveStage(std::int32_t stage);
    void pointAtOwnBuilding(me::model::vo::map::GameMapItem* building, const std::string& what, bool dim);
    // The building whose index the steps keep (one of the static indexes above).
    me::model::vo::map::GameMapItem* tutorialBuilding(std::string& index,
                                                      std::weak_ptr<me::model::vo::map::GameMapItem>& kept);
    void dropBuildings();
    // The lists a step locked take touch and wheel scrolling again.
    static void unlockLists();
    // Selects the building and reports the tap, so that its building menu opens.
    void openMenuOf(me::model::vo::map::GameMapItem* building, bool plainSelect);
    void waitFor(platform::display::DisplayObject* panel);
    void onPanelAppear(platform::events::Event& e);
    // The level map's notice that its gates are laid out (steps 65, 69, 73).
    void waitForLevelMap();
    void onLevelMapComplete(platform::events::Event& e);
    void onContinueClick(platform::events::MouseEvent& e);
    void onJumpTap(platform::events::MouseEvent& e);
    void onResize(platform::events::Event& e);
    // The pointed control measured again every few frames; the hole and the hand follow it.
    void followTarget();
    void listen(bool on);

    GuideOverlay guide_{*this, "UINovice"};
    bool targetInPanel_ = false;
    bool prepared_ = false;
    bool guideInstalled_ = false;
    bool listening_ = false;
    std::weak_ptr<me::model::vo::map::GameMapItem> fireGmi_, farmGmi_, breedGmi_;
};

}  // namespace me::view::panel::novice
