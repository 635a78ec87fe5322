#pragma once
// One finger on one object: its stage position (also as x and y), its position in the target's
// space, and when it went down and up on the runtime clock.

#include "platform/display/Point.h"

namespace platform::events {
class TouchEvent;
}

namespace touch {

class TouchPoint : public platform::display::Point {
  public:
    TouchPoint(int touchID = 0, double stageX = 0, double stageY = 0, double localX = 0, double localY = 0,
               double downTime = 0, double upTime = 0);

    // Copies the event's positions and point id.
    void update(const platform::events::TouchEvent& e);
    double touchAge() const { return upTime - downTime; }
    static double distanceStage(const TouchPoint& a, const TouchPoint& b);

    int touchID;
    double stageX, stageY;
    double localX, localY;
    double downTime, upTime;
};

}  // namespace touch
