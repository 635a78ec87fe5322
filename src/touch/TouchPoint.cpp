#include "touch/TouchPoint.h"

#include <cmath>

#include "platform/events/TouchEvent.h"

namespace touch {

TouchPoint::TouchPoint(int touchID, double stageX, double stageY, double localX, double localY,
                       double downTime, double upTime)
    : platform::display::Point(stageX, stageY),
      touchID(touchID),
      stageX(stageX),
      stageY(stageY),
      localX(localX),
      localY(localY),
      downTime(downTime),
      upTime(upTime) {}

void TouchPoint::update(const platform::events::TouchEvent& e) {
    touchID = e.touchPointID;
    localX = e.localX;
    localY = e.localY;
    stageX = x = e.stageX;
    stageY = y = e.stageY;
}

double TouchPoint::distanceStage(const TouchPoint& a, const TouchPoint& b) {
    return std::hypot(a.stageX - b.stageX, a.stageY - b.stageY);
}

}  // namespace touch
