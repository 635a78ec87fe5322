#pragma once
// A bitmap animation cut from one strip into clipX x clipY frames: one shown at a time, by index
// or advanced by the shared timer. Frames are cut once per strip name and shared.

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "osvan/core/components/AutoBitmap.h"
#include "osvan/core/components/ClipBase.h"
#include "osvan/core/handlers/Handler.h"

namespace osvan::core::components {

class Clip : public ClipBase {
  public:
    // Frames cut from one strip, as many as a resource package's animation may hold: more
    // frames than this are no animation anyone can see, only memory.
    static constexpr int kMaxFrames = 10000;

    explicit Clip(std::optional<std::string> url = std::nullopt, int clipX = 1, int clipY = 1);

    const std::optional<std::string>& url() const { return url_; }
    void setUrl(const std::optional<std::string>& value);
    const std::optional<std::string>& skin() const { return url_; }
    void setSkin(const std::optional<std::string>& value) { setUrl(value); }
    int clipX() const { return clipX_; }
    void setClipX(int v);
    int clipY() const { return clipY_; }
    void setClipY(int v);
    double clipWidth() const { return clipWidth_; }
    void setClipWidth(double v);
    double clipHeight() const { return clipHeight_; }
    void setClipHeight(double v);

    int frame() const override { return bitmap_->index(); }
    void setFrame(int v) override;

    void playFromTo(int from = -1, int to = -1, handlers::HandlerPtr complete = nullptr);
    int totalFrame();

    const std::vector<AutoBitmap::BitmapDataPtr>& clips() const { return bitmap_->clips(); }
    void setClips(const std::vector<AutoBitmap::BitmapDataPtr>& frames);
    const std::shared_ptr<AutoBitmap>& bitmap() const { return bitmap_; }

    void setWidth(double v) override;
    void setHeight(double v) override;
    void commitMeasure() override;
    void setDataSource(const platform::data::Value& v) override;
    const PropertyTable& properties() const override;
    void dispose(bool clearFromLoader = false);

  protected:
    void createChildren() override;
    void constructed() override { setUrl(initUrl_); }

  private:
    void changeClip();
    void loaded(const std::string& requested, AutoBitmap::BitmapDataPtr strip, bool fromLibrary);
    // Sets the frame counts a frame size in pixels gives for a strip of w x h; false (logged) when
    // they are too many.
    bool fitCounts(const std::string& requested, double w, double h);
    bool sizedInPixels() const {
        return (!std::isnan(clipWidth_) && clipWidth_ > 0) || (!std::isnan(clipHeight_) && clipHeight_ > 0);
    }

    std::shared_ptr<AutoBitmap> bitmap_;
    int clipX_;
    int clipY_;
    double clipWidth_ = NAN;
    double clipHeight_ = NAN;
    std::optional<std::string> initUrl_;
    std::optional<std::string> url_;
    int from_ = -1;
    int to_ = -1;
    handlers::HandlerPtr complete_;
};

}  // namespace osvan::core::components
