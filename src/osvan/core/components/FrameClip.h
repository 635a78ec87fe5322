#pragma once
// The clip playing interface over a timeline clip of the skin libraries. Frames are numbered
// from 0 here; the timeline numbers its own from 1.

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "osvan/core/components/ClipBase.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/display/MovieClip.h"

namespace osvan::core::components {

class FrameClip : public ClipBase {
  public:
    // A frame number or a frame label.
    using Target = std::variant<int, std::string>;

    explicit FrameClip(std::optional<std::string> skin = std::nullopt);

    const std::optional<std::string>& skin() const { return skin_; }
    void setSkin(const std::optional<std::string>& v);
    const std::shared_ptr<platform::display::MovieClip>& mc() const { return mc_; }
    void setMc(std::shared_ptr<platform::display::MovieClip> mc);

    int frame() const override { return frame_; }
    void setFrame(int v) override;

    void playFromTo(std::optional<Target> from = std::nullopt, std::optional<Target> to = std::nullopt,
                    handlers::HandlerPtr complete = nullptr);
    int totalFrame() const { return mc_ ? mc_->totalFrames() : 0; }

    void setWidth(double v) override;
    void setHeight(double v) override;
    void setDataSource(const platform::data::Value& v) override;

    const PropertyTable& properties() const override;

  protected:
    void constructed() override { setSkin(initSkin_); }

  private:
    bool reached() const;

    std::optional<std::string> initSkin_;
    std::shared_ptr<platform::display::MovieClip> mc_;
    std::optional<std::string> skin_;
    int frame_ = 0;
    std::optional<Target> target_;
    handlers::HandlerPtr complete_;
};

}  // namespace osvan::core::components
