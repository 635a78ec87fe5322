#pragma once
// A timeline clip: numbered frames (from 1) with labels; each frame shows its own nodes below the
// children added by code. Playing advances one frame per enter frame and loops.

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform::display {

struct FrameLabel {
    std::string name;
    int frame;
};

class MovieClip : public Sprite {
  public:
    using Frame = std::vector<std::shared_ptr<DisplayObject>>;

    MovieClip();
    ~MovieClip() override;

    // Replaces the timeline; the clip shows frame 1 afterwards.
    void setFrames(std::vector<Frame> frames, std::vector<FrameLabel> labels = {});
    int currentFrame() const { return current_; }
    int totalFrames() const { return static_cast<int>(frames_.size()); }
    int framesLoaded() const { return totalFrames(); }
    // The label of the current frame or the nearest one before it ("" when none).
    std::string currentLabel() const;
    // The label on exactly the current frame ("" when none).
    std::string currentFrameLabel() const;
    const std::vector<FrameLabel>& currentLabels() const { return labels_; }
    bool isPlaying() const { return playing_; }

    void play();
    void stop();
    // Unknown labels and frames out of range are ignored (and logged).
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void nextFrame();
    void prevFrame();

  private:
    void show(int frame);
    int frameOf(const std::string& label) const;

    std::vector<Frame> frames_;
    std::vector<FrameLabel> labels_;
    std::vector<std::shared_ptr<DisplayObject>> shown_;
    int current_ = 1;
    bool playing_ = false;
    events::ListenerId tick_ = 0;
};

}  // namespace platform::display
