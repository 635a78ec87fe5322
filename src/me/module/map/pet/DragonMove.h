#pragma once
// The pet animation view: one state ("stand", "stand0", "run", "attack") of one pet resource,
// played from frames captured once per resource and state and shared by every view through the
// hold count of DragonMoveCache. The island's walking pets, the panels and the battle units show
// pets with it.
//
// A view never cancels the resource load: other views may be waiting for the same resource. A
// view disposed before its resource arrives takes nothing when it does. After a stall the timer's
// catch-up runs at most one step per frame (a picture loop has nothing to catch up).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/module/map/pet/DragonFrames.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace platform::events {
class Event;
}

namespace me::module::map::pet {

class DragonMove : public platform::display::Sprite {
  public:
    static constexpr const char* STATE_STAND = "stand";
    static constexpr const char* STATE_special = "stand0";
    static constexpr const char* STATE_RUN = "run";
    static constexpr const char* STATE_FLY = "fly";
    static constexpr const char* STATE_ATK = "attack";
    static constexpr const char* STATE_SKILL_ATK = "attack";
    static constexpr int kDefaultRate = 12;

    using Handler = std::function<void()>;

    DragonMove(std::string url, std::string symbol, std::string state, Handler loadEnd = {},
               Handler playEnd = {});
    ~DragonMove() override;

    void start();
    // Fills the frame, its parent (fw::utils::PositionUtil::putDragonMoveCenter), now and again
    // whenever its frames arrive or change: a figure still loading has nothing to measure.
    void fitToFrame(platform::display::DisplayObjectContainer* frame);
    void play();
    void pause();
    void stop();
    void dispose();

    const std::string& state() const { return state_; }
    void setState(const std::string& state);
    const std::string& url() const { return url_; }
    void setUrl(std::string u) { url_ = std::move(u); }
    const std::string& symbol() const { return symbol_; }
    void setSymbol(std::string s) { symbol_ = std::move(s); }
    Handler playEndCallBack, loadEndCallBack;

    int curTotalNum() const { return static_cast<int>(frames_.size()); }
    int CNum = 0;
    int playState() const { return playState_; }
    int frameRate() const { return frameRate_; }
    bool holdsFrames() const { return holding_; }
    bool disposed() const { return disposed_; }
    const std::shared_ptr<platform::display::Bitmap>& bitmap() const { return bitmap_; }
    // The picture shown now; none before the first frame.
    std::shared_ptr<platform::display::BitmapData> shownPicture() const;

  private:
    void takeFrames();
    void resourceArrived(const std::vector<std::uint8_t>* bytes);
    void step();
    void tick();
    void onAdded(platform::events::Event& e);
    void startStepping();
    void clearStepping();

    std::string url_, symbol_, state_;
    // The frame fitToFrame fills; only trusted while it is still the parent.
    platform::display::DisplayObjectContainer* fitFrame_ = nullptr;
    std::vector<DragonFrames::Frame> frames_;
    platform::display::Rectangle bound_;
    int frameRate_ = kDefaultRate;
    bool isNew_ = false;
    bool end_ = false;
    bool holding_ = false;
    bool disposed_ = false;
    bool waitingAdded_ = false;
    int playState_ = 0;
    std::int64_t lastStepFrame_ = -1;
    std::shared_ptr<platform::display::Bitmap> bitmap_;
    // Held by the pending load; a load that ends after dispose finds it gone.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace me::module::map::pet
