#pragma once
// A layout view that animates its appearing, disappearing and change of content through a
// snapshot of itself. Until the tween facility is in, no effect can play: each effect only sends
// its completion event.

#include <cstdint>
#include <string>

#include "osvan/core/components/AdaptView.h"
#include "osvan/core/handlers/Handler.h"

namespace osvan::core::components {

class TweenContainer : public AdaptView {
  public:
    static constexpr int DIRECTION_NONE = 0, DIRECTION_TOP = 1, DIRECTION_BOTTOM = 2, DIRECTION_LEFT = 3,
                         DIRECTION_RIGHT = 4, DIRECTION_INSIDE = 5, DIRECTION_OUTSIDE = 6;
    static constexpr int EASE_SMOOTH = 0, EASE_BACKIN = 1, EASE_BACKOUT = 2, EASE_BACKINOUT = 3;

    struct Effect {
        int direction = DIRECTION_NONE;
        int ease = EASE_SMOOTH;
        double time = 1;
    };
    Effect appear, disappear, refresh, custom;
    bool autoTriggerEffect = true;
    std::int32_t qualityLevel = 1;

    // Index of a name; a name not in the table gives 0.
    static int directionIndex(const std::string& name);
    static int easeIndex(const std::string& name);
    static std::string directionName(int index);
    static std::string easeName(int index);

    void playAppearEffect();
    void playDisappearEffect();
    void refreshEffectLock();
    void playRefreshEffect();
    void playCustomEffect(const handlers::HandlerPtr& done);

    void setVisible(bool v);
    void setDataSource(const platform::data::Value& v) override;
    void setSize(double width, double height) override;
    const PropertyTable& properties() const override;

  private:
    // The child named "innerView", which stands for the content when there is one.
    Component* innerView();
};

}  // namespace osvan::core::components
