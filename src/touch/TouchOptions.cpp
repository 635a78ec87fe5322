#include "touch/TouchOptions.h"

#include <stdexcept>
#include <string>

namespace touch {

void TouchOptions::setMaxTouchCount(int count) {
    if (count > TOUCH_COUNT_UPPERLIMIT)
        throw std::out_of_range("参数：[" + std::to_string(count) + "]超出范围.");
    maxTouchCount_ = count;
}

}  // namespace touch
