#pragma once
// A layout view that animates its appearing, disappearing and change of content. It never moves
// itself: it draws a bitmap snapshot of itself, puts it beside itself in its parent, tweens the
// snapshot and stays hidden while the snapshot moves.

#include <cstdint>
#include <memory>
#include <string>

#include "osvan/core/components/AdaptView.h"
#include "osvan/core/handlers/Handler.h"

namespace platform::display {
class Bitmap;
}
namespace platform::tween {
class Tween;
}

namespace osvan::core::components {

class TweenContainer : public AdaptView {
  public:
    static constexpr int DIRECTION_NONE = 0, DIRECTION_TOP = 1, DIRECTION_BOTTOM = 2, DIRECTION_LEFT = 3,
                         DIRECTION_RIGHT = 4, DIRECTION_INSIDE = 5, DIRECTION_OUTSIDE = 6;

    struct Effect {
        int direction = DIRECTION_NONE;
        int ease = 0;
        double time = 1;
    };
    Effect appear, disappear, refresh, custom;
    bool autoTriggerEffect = true;
    std::int32_t qualityLevel = 1;

    ~TweenContainer() override;

    // Index of a name; a name not in the table gives 0 ("none", "ease_smooth").
    static int directionIndex(const std::string& name);
    static int easeIndex(const std::string& name);
    static std::string directionName(int index);
    static std::string easeName(int index);

    void playAppearEffect();
    void playDisappearEffect();
    void refreshEffectLock();
    void playRefreshEffect();
    void playCustomEffect(const handlers::HandlerPtr& done);

    void setDataSource(const platform::data::Value& v) override;
    void setSize(double width, double height) override;
    const PropertyTable& properties() const override;

    // The snapshot standing in for the container while an effect runs (for tests).
    const std::shared_ptr<platform::display::Bitmap>& snapshot() const { return snapshot_; }

  protected:
    // Showing or hiding, through any reference, plays the appear or disappear effect.
    void visibilityChanged(bool was) override;
    // The snapshot's size; a dialog that is not full-screen uses its displayed size.
    virtual void snapshotSize(double& w, double& h);

  private:
    Component* innerView();
    bool canPlay(const Effect& e) const;
    std::shared_ptr<platform::display::Bitmap> takeSnapshot();
    static void drop(std::shared_ptr<platform::display::Bitmap>& snap);
    void stopTween();
    // The direction's values for the snapshot.
    std::vector<std::pair<std::string, double>> directionValues(int direction) const;
    void insertAbove(const std::shared_ptr<platform::display::Bitmap>& snap, const DisplayObject* over);
    void slideIn(const Effect& e, std::function<void()> done);

    std::shared_ptr<platform::display::Bitmap> snapshot_, oldSnapshot_;
    std::shared_ptr<platform::tween::Tween> tween_;
};

}  // namespace osvan::core::components
