#include "touch/OSMultiTouch.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/DisplayObject.h"
#include "platform/runtime/Multitouch.h"
#include "touch/gestures/BaseGesture.h"

namespace touch {

using platform::display::DisplayObject;

OSMultiTouch::OSMultiTouch() {
    platform::runtime::Multitouch::inputMode() = platform::runtime::Multitouch::TOUCH_POINT;
}

OSMultiTouch& OSMultiTouch::getInstance() {
    // Never destroyed: gestures held by singletons (the island scene's) detach during the
    // program's exit, after function statics made later would already be gone.
    static OSMultiTouch* instance = new OSMultiTouch;
    return *instance;
}

DisplayObject* OSMultiTouch::checked(DisplayObject* obj) {
    if (!obj) throw std::invalid_argument("Argument Null.");
    return obj;
}

TouchManager* OSMultiTouch::managerOf(const DisplayObject* obj) const {
    auto it = managers_.find(obj);
    if (it == managers_.end() || !it->second->obj()) return nullptr;
    return it->second.get();
}

std::shared_ptr<gestures::BaseGesture> OSMultiTouch::enableGesture(
    DisplayObject& obj, std::shared_ptr<gestures::BaseGesture> gesture, platform::events::Listener listener,
    bool isStopPropagation) {
    dropEmpty();
    auto& slot = managers_[&obj];
    if (!slot) slot = std::make_unique<TouchManager>(obj);
    slot->isStopPropagation = isStopPropagation;
    const auto& list = slot->gestureList();
    if (gesture && std::find(list.begin(), list.end(), gesture) == list.end())
        slot->addGesture(gesture, std::move(listener));
    return gesture;
}

void OSMultiTouch::disableGesture(const std::shared_ptr<gestures::BaseGesture>& gesture) {
    if (!gesture) throw std::invalid_argument("Argument Null.");
    TouchManager* m = gesture->manager();
    if (!m) return;
    m->remGesture(gesture);
    dropEmpty();
}

void OSMultiTouch::disableAllGesture() {
    for (auto& [o, m] : managers_)
        m->remAllGesture();
    managers_.clear();
}

void OSMultiTouch::disableObjectAllGesture(DisplayObject* obj) {
    checked(obj);
    auto it = managers_.find(obj);
    if (it == managers_.end()) return;
    it->second->remAllGesture();
    managers_.erase(it);
}

void OSMultiTouch::disableObjectGesture(DisplayObject* obj,
                                        const std::shared_ptr<gestures::BaseGesture>& gesture) {
    checked(obj);
    if (gesture)
        disableGesture(gesture);
    else
        disableObjectAllGesture(obj);
}

const std::vector<std::shared_ptr<gestures::BaseGesture>>* OSMultiTouch::getGestures(
    const DisplayObject* obj) const {
    auto* m = managerOf(obj);
    return m ? &m->gestureList() : nullptr;
}

std::optional<std::vector<std::shared_ptr<TouchPoint>>> OSMultiTouch::getRelatedBlobs(
    const DisplayObject* obj) const {
    auto* m = managerOf(obj);
    if (!m) return std::nullopt;
    return m->blobs();
}

void OSMultiTouch::dropEmpty() {
    for (auto it = managers_.begin(); it != managers_.end();) {
        if (it->second->gestureList().empty() || !it->second->obj()) {
            it->second->remAllGesture();
            it = managers_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace touch
