#pragma once
// What Clip and FrameClip share: a frame shown by index, advanced by one timer per clip on the
// shared timer service, started and stopped by autoPlay and the stage.

#include "osvan/core/components/Component.h"
#include "osvan/editor/core/IClip.h"

namespace osvan::core::components {

class ClipBase : public Component, public editor::core::IClip {
  public:
    ClipBase();
    ~ClipBase() override;

    virtual int frame() const = 0;
    // Shows the frame, sends "frameChanged" and completes a range whose target it reaches.
    virtual void setFrame(int v) = 0;
    int index() const { return frame(); }
    void setIndex(int v) { setFrame(v); }

    bool autoPlay() const override { return autoPlay_; }
    void setAutoPlay(bool v) override;
    bool autoStopAtRemoved = true;
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool isPlaying() const { return isPlaying_; }
    // Sets the flag only; starts and stops nothing.
    void setIsPlaying(bool v) { isPlaying_ = v; }

    // Shows the current frame again (a range may complete there), then steps every interval.
    void play();
    void stop();
    void gotoAndPlay(int f);
    void gotoAndStop(int f);

    const PropertyTable& properties() const override;

  protected:
    // Past the last frame the shown frame becomes 0, so a playing clip loops.
    void step() { setFrame(frame() + 1); }

  private:
    void onStage(platform::events::Event& e);

    bool autoPlay_ = false;
    bool isPlaying_ = false;
    int interval_;
};

}  // namespace osvan::core::components
