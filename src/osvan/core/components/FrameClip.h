#pragma once
// The clip playing interface over a timeline clip of the skin libraries. Frames are numbered
// from 0 here; the timeline numbers its own from 1.

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "osvan/core/components/Component.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/editor/core/IClip.h"
#include "platform/display/MovieClip.h"

namespace osvan::core::components {

class FrameClip : public Component, public editor::core::IClip {
  public:
    // A frame number or a frame label.
    using Target = std::variant<int, std::string>;

    explicit FrameClip(std::optional<std::string> skin = std::nullopt);
    ~FrameClip() override;

    const std::optional<std::string>& skin() const { return skin_; }
    void setSkin(const std::optional<std::string>& v);
    const std::shared_ptr<platform::display::MovieClip>& mc() const { return mc_; }
    void setMc(std::shared_ptr<platform::display::MovieClip> mc);

    int frame() const { return frame_; }
    void setFrame(int v);
    int index() const { return frame_; }
    void setIndex(int v) { setFrame(v); }
    bool autoPlay() const override { return autoPlay_; }
    void setAutoPlay(bool v) override;
    bool autoStopAtRemoved = true;
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool isPlaying() const { return isPlaying_; }
    void setIsPlaying(bool v) { isPlaying_ = v; }

    void play();
    void stop();
    void playFromTo(std::optional<Target> from = std::nullopt, std::optional<Target> to = std::nullopt,
                    handlers::HandlerPtr complete = nullptr);
    void gotoAndPlay(int f);
    void gotoAndStop(int f);
    int totalFrame() const { return mc_ ? mc_->totalFrames() : 0; }

    void setWidth(double v) override;
    void setHeight(double v) override;
    void setDataSource(const platform::data::Value& v) override;

    const PropertyTable& properties() const override;

  protected:
    void constructed() override { setSkin(initSkin_); }

  private:
    void step();
    void onStage(platform::events::Event& e);
    bool reached() const;

    std::optional<std::string> initSkin_;
    std::shared_ptr<platform::display::MovieClip> mc_;
    std::optional<std::string> skin_;
    int frame_ = 0;
    bool autoPlay_ = false;
    std::optional<Target> target_;
    handlers::HandlerPtr complete_;
    bool isPlaying_ = false;
    int interval_;
};

}  // namespace osvan::core::components
