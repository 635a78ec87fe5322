/*
 * Turns pointer, touch, key and text input into events for the node under the pointer or the node
 * with focus. Pointer calls find their target, bring the over state up to date and then dispatch,
 * and the primary touch can be replayed through the mouse calls. Event handlers may change the
 * tree, so targets are held by shared pointers during dispatch, remembered between calls by weak
 * ones, and checked for still being on the stage before most follow-up steps.
 */
#include "platform/display/InputRouter.h"

#include <vector>

#include "platform/display/Stage.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TextEvent.h"
#include "platform/events/TouchEvent.h"

namespace platform::display {

namespace {

// The result must be kept in a variable for as long as the node is in use, since it is what keeps
// the node alive if a handler removes it. It is null for null, and for a node that no shared
// pointer owns.
std::shared_ptr<DisplayObject> hold(DisplayObject* n) {
    if (!n) return nullptr;
    return std::static_pointer_cast<DisplayObject>(n->weak_from_this().lock());
}

std::weak_ptr<DisplayObject> weakOf(DisplayObject* n) {
    return hold(n);
}

// The node itself comes first and its topmost ancestor last.
std::vector<DisplayObject*> chain(DisplayObject* n) {
    std::vector<DisplayObject*> out;
    for (DisplayObject* p = n; p; p = p->parent())
        out.push_back(p);
    return out;
}

}  // namespace

// Falls back to the stage, so the result is never null and callers use it without a check.
DisplayObject* InputRouter::targetAt(double x, double y) const {
    DisplayObject* t = stage_.hitInteractive({x, y});
    return t ? t : &stage_;
}

void InputRouter::sendMouse(DisplayObject* target, const char* type, double x, double y,
                            DisplayObject* related, int delta) {
    if (!target) return;
    auto keep = hold(target);
    // updateOver sends the roll events to each node concerned, so bubbling would deliver them to
    // ancestors several times.
    bool bubbles = std::string_view(type) != events::MouseEvent::ROLL_OVER &&
                   std::string_view(type) != events::MouseEvent::ROLL_OUT;
    Point local = target->globalToLocal({x, y});
    // buttonDown_ is read at this moment, which is why mouseDown and mouseUp change it before they
    // send their event.
    events::MouseEvent e(type, bubbles, false, local.x, local.y, related, false, false, false, buttonDown_,
                         delta);
    e.stageX = x;
    e.stageY = y;
    target->dispatchEvent(e);
}

void InputRouter::sendTouch(DisplayObject* target, const char* type, int id, bool primary, double x,
                            double y) {
    if (!target) return;
    auto keep = hold(target);
    Point local = target->globalToLocal({x, y});
    bool bubbles = std::string_view(type) != events::TouchEvent::TOUCH_ROLL_OUT &&
                   std::string_view(type) != events::TouchEvent::TOUCH_ROLL_OVER;
    events::TouchEvent e(type, bubbles, false, id, primary, local.x, local.y);
    e.stageX = x;
    e.stageY = y;
    target->dispatchEvent(e);
}

void InputRouter::updateOver(DisplayObject* target, double x, double y) {
    auto old = over_.lock();
    if (old.get() == target) return;
    auto keepNew = hold(target);
    // Stored before anything is sent, so a handler that causes another pointer call is compared
    // with the new target.
    over_ = weakOf(target);
    // A node that has left this stage gets no out events. Its chain counts as empty, so every node
    // of the new chain then receives ROLL_OVER.
    std::vector<DisplayObject*> oldChain =
        old && old->stage() == &stage_ ? chain(old.get()) : std::vector<DisplayObject*>{};
    std::vector<DisplayObject*> newChain = chain(target);
    auto inChain = [](const std::vector<DisplayObject*>& c, DisplayObject* n) {
        for (auto* p : c)
            if (p == n) return true;
        return false;
    };
    if (!oldChain.empty()) {
        sendMouse(old.get(), events::MouseEvent::MOUSE_OUT, x, y, target);
        // Only nodes that are not also above the new target are left. Moving from child B to child
        // C of the same parent A rolls out of B and over C, while A gets neither.
        for (DisplayObject* n : oldChain)
            if (!inChain(newChain, n)) sendMouse(n, events::MouseEvent::ROLL_OUT, x, y, target);
    }
    if (target) {
        sendMouse(target, events::MouseEvent::MOUSE_OVER, x, y, old.get());
        // Goes through the chain backwards, so outer nodes are entered before inner ones; leaving
        // runs the other way.
        for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
            if (!inChain(oldChain, *it)) sendMouse(*it, events::MouseEvent::ROLL_OVER, x, y, old.get());
    }
}

void InputRouter::mouseMove(double x, double y, std::int64_t) {
    stage_.setPointer(x, y);
    DisplayObject* t = targetAt(x, y);
    updateOver(t, x, y);
    sendMouse(t, events::MouseEvent::MOUSE_MOVE, x, y);
}

void InputRouter::mouseDown(double x, double y, std::int64_t) {
    stage_.setPointer(x, y);
    DisplayObject* t = targetAt(x, y);
    // A press can arrive without a move before it, as from a touch, so the over events are sent
    // first.
    updateOver(t, x, y);
    buttonDown_ = true;
    down_ = weakOf(t);
    auto keep = hold(t);
    // Focus changes before MOUSE_DOWN, so a handler can still move it elsewhere. Pressing a node
    // that does not accept focus clears it.
    stage_.setFocus(t->acceptsFocus() ? t : nullptr);
    sendMouse(t, events::MouseEvent::MOUSE_DOWN, x, y);
    // A handler may have taken the node off the stage, and then it gets no press.
    if (t->stage() == &stage_) t->receivePress(t->globalToLocal({x, y}));
}

void InputRouter::mouseUp(double x, double y, std::int64_t timeMs) {
    stage_.setPointer(x, y);
    DisplayObject* t = targetAt(x, y);
    buttonDown_ = false;
    auto keep = hold(t);
    sendMouse(t, events::MouseEvent::MOUSE_UP, x, y);
    auto down = down_.lock();
    // Cleared before the following events, so one press leads to at most one click.
    down_.reset();
    if (!down) return;
    // Released over another node: the pressed one is told if it is still on the stage, and there
    // is no click.
    if (down.get() != t) {
        if (down->stage() == &stage_) sendMouse(down.get(), events::MouseEvent::RELEASE_OUTSIDE, x, y);
        return;
    }
    if (t->stage() != &stage_) return;
    sendMouse(t, events::MouseEvent::CLICK, x, y);
    if (t->doubleClickEnabled() && lastClick_.lock().get() == t &&
        timeMs - lastClickTime_ <= kDoubleClickMs) {
        sendMouse(t, events::MouseEvent::DOUBLE_CLICK, x, y);
        // Forgetting the click makes a third quick one start a new pair: three in quick succession
        // give CLICK, then CLICK and DOUBLE_CLICK, then CLICK.
        lastClick_.reset();
        return;
    }
    // Only clicks on nodes that take double clicks start one.
    lastClick_ = t->doubleClickEnabled() ? weakOf(t) : std::weak_ptr<DisplayObject>();
    lastClickTime_ = timeMs;
}

void InputRouter::mouseWheel(double x, double y, int delta) {
    sendMouse(targetAt(x, y), events::MouseEvent::MOUSE_WHEEL, x, y, nullptr, delta);
}

void InputRouter::touchBegin(int id, double x, double y, std::int64_t timeMs) {
    // Only a touch that begins while no other is down is primary. A second finger does not become
    // primary when the first is lifted, as the flag is set once.
    bool primary = touches_.empty();
    DisplayObject* t = targetAt(x, y);
    auto keep = hold(t);
    touches_[id] = {weakOf(t), primary};
    sendTouch(t, events::TouchEvent::TOUCH_BEGIN, id, primary, x, y);
    if (primary && mouseFromTouch_) mouseDown(x, y, timeMs);
}

void InputRouter::touchMove(int id, double x, double y, std::int64_t timeMs) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    // Copied now because handlers can change touches_ and make the iterator invalid.
    bool primary = it->second.primary;
    DisplayObject* t = targetAt(x, y);
    auto keep = hold(t);
    auto old = it->second.over.lock();
    if (old.get() != t) {
        if (old && old->stage() == &stage_) {
            sendTouch(old.get(), events::TouchEvent::TOUCH_OUT, id, primary, x, y);
            sendTouch(old.get(), events::TouchEvent::TOUCH_ROLL_OUT, id, primary, x, y);
        }
        sendTouch(t, events::TouchEvent::TOUCH_OVER, id, primary, x, y);
        // Looked up again, since a handler may have ended this touch; writing through the old
        // iterator could then reach an erased entry.
        if (auto again = touches_.find(id); again != touches_.end()) again->second.over = weakOf(t);
    }
    sendTouch(t, events::TouchEvent::TOUCH_MOVE, id, primary, x, y);
    if (primary && mouseFromTouch_) mouseMove(x, y, timeMs);
}

void InputRouter::touchEnd(int id, double x, double y, std::int64_t timeMs) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    bool primary = it->second.primary;
    // Removed before sending, so a touch begun by a handler can already be the primary one.
    touches_.erase(it);
    DisplayObject* t = targetAt(x, y);
    auto keep = hold(t);
    sendTouch(t, events::TouchEvent::TOUCH_END, id, primary, x, y);
    // The mouse release comes last, so TOUCH_END arrives before MOUSE_UP and CLICK.
    if (primary && mouseFromTouch_) mouseUp(x, y, timeMs);
}

void InputRouter::keyDown(std::uint32_t keyCode, std::uint32_t charCode, bool ctrl, bool alt, bool shift) {
    DisplayObject* t = stage_.focus();
    if (!t) t = &stage_;
    auto keep = hold(t);
    events::KeyboardEvent e(events::KeyboardEvent::KEY_DOWN, true, true, charCode, keyCode, ctrl, alt, shift);
    // The node's own key handling runs after the handlers, and only if dispatchEvent returned true
    // and the node is still on this stage.
    if (t->dispatchEvent(e) && t->stage() == &stage_) t->receiveKey(keyCode, ctrl, shift);
}

void InputRouter::keyUp(std::uint32_t keyCode, std::uint32_t charCode, bool ctrl, bool alt, bool shift) {
    DisplayObject* t = stage_.focus();
    if (!t) t = &stage_;
    auto keep = hold(t);
    events::KeyboardEvent e(events::KeyboardEvent::KEY_UP, true, false, charCode, keyCode, ctrl, alt, shift);
    t->dispatchEvent(e);
}

void InputRouter::textEditing(const std::string& utf8, int cursor) {
    DisplayObject* t = stage_.focus();
    if (!t) return;
    auto keep = hold(t);
    // Text being composed goes straight to the focused node without an event. Empty text is passed
    // on too, unlike in textInput.
    t->receiveComposition(utf8, cursor);
}

void InputRouter::textInput(const std::string& utf8) {
    DisplayObject* t = stage_.focus();
    // Without focus the text is dropped; there is no fallback to the stage as there is for keys.
    if (!t || utf8.empty()) return;
    auto keep = hold(t);
    events::TextEvent e(events::TextEvent::TEXT_INPUT, true, true, utf8);
    if (t->dispatchEvent(e) && t->stage() == &stage_) t->receiveText(utf8);
}

}  // namespace platform::display
