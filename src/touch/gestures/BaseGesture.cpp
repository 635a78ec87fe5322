#include "touch/gestures/BaseGesture.h"

#include "touch/TouchManager.h"

namespace touch::gestures {

platform::display::DisplayObject* BaseGesture::obj() const {
    return manager_ ? manager_->obj() : nullptr;
}

}  // namespace touch::gestures
