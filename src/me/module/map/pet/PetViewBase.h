#pragma once
// One pet walking round the path of its habitat, park or breeding ground: a step along the path
// at each tick while it runs, and after a random number of animation loops a random change
// between running, standing and the special stand.
//
// After a stall the timer's catch-up runs one step per frame, not every missed step.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Sprite.h"

namespace me::model::vo {
class PetVo;
}

namespace me::module::map::pet {

class DragonMove;

class PetViewBase : public platform::display::Sprite {
  public:
    // Uniform numbers in [0, 1) for every random choice of the walking pets; tests set a sequence.
    static std::function<double()>& random();

    explicit PetViewBase(std::shared_ptr<me::model::vo::PetVo> pet);
    ~PetViewBase() override;

    std::shared_ptr<me::model::vo::PetVo> dragonVo;
    // The building's turn index: half the path length.
    int turnIndex = 50;
    std::vector<platform::display::Point> siteArr;
    int frameRate = 12;
    int state = -1;
    int nowIndex = 0;
    int nowForward = 1;
    int randomNum = 10;
    std::shared_ptr<DragonMove> dragonMC;

    void start();
    void pause();
    void stop();
    void play();
    void runMove() { prepare(0); }
    void standMove() { prepare(1); }
    void LvMove(int move);
    void dispose();

    int playState() const { return playState_; }
    bool changing() const { return changing_; }
    int loopCount() const { return loopCount_; }
    const std::shared_ptr<DragonMove>& prepared() const { return pending_; }

  private:
    void prepare(int move);
    void swap(int move, DragonMove* view);
    void step();
    void tick();
    void loopEnded();
    void chooseMove();
    void startLoop();
    void onAdded(platform::events::Event& e);

    int loopCount_ = 0;
    bool changing_ = false;
    int playState_ = 0;
    bool disposed_ = false;
    bool waitingAdded_ = false;
    std::int64_t lastStepFrame_ = -1;
    std::shared_ptr<DragonMove> pending_;
};

}  // namespace me::module::map::pet
