/*
 * Keeps the open windows in stack_, the last one being the top and the one shown as a child of
 * this container. Showing a window takes the previous top out of the display tree, presents the
 * new one and pushes it; hiding the top pops it and presents the one below. One mask bitmap serves
 * all windows and is moved or removed by setMask.
 */
#include "osvan/core/managers/WindowStackManager.h"

#include <algorithm>

#include "osvan/core/components/MyDialog.h"
#include "osvan/core/managers/LayerManager.h"
#include "osvan/core/utils/Context.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace osvan::core::managers {

using components::MyDialog;

const std::shared_ptr<WindowStackManager>& WindowStackManager::instance() {
    static const std::shared_ptr<WindowStackManager> s = [] {
        auto m = components::Component::create<WindowStackManager>();
        LayerManager::windowStackHost()->addChild(m);
        return m;
    }();
    return s;
}

void WindowStackManager::preinitialize() {
    TweenContainer::preinitialize();
    appear.ease = easeIndex("ease_backout");
    appear.time = 0.6;
    disappear.ease = easeIndex("ease_smooth");
    disappear.time = 0.6;
}

// One pixel made at the first use, which setMask stretches: scales of 1280 and 720 make it cover
// that size.
const std::shared_ptr<platform::display::Bitmap>& WindowStackManager::screenMask() {
    if (!mask_)
        mask_ = std::make_shared<platform::display::Bitmap>(
            std::make_shared<platform::display::BitmapData>(1, 1, true, 0x70000000));
    return mask_;
}

// The bitmap is kept after it is taken off, so its existence alone does not mean the mask is
// showing.
bool WindowStackManager::masked() const {
    return mask_ && mask_->parent() == this;
}

void WindowStackManager::setMask(bool on, MyDialog* behind) {
    auto& m = screenMask();
    if (!on || !behind) {
        if (m->parent() == this) removeChild(m.get());
        return;
    }
    auto& ctx = utils::Context::getInstance();
    m->setScaleX(ctx.stageWidth());
    m->setScaleY(ctx.stageHeight());
    // The mask must leave before the index is read. With children mask, window the window's index
    // is 1, and adding there after the removal would put the mask in front; read after it, the
    // index is 0 and the mask lands behind.
    if (m->parent() == this) removeChild(m.get());
    addChildAt(m, std::max(0, getChildIndex(behind)));
}

// Centring moves this container, not the window in it: a window 1000 wide on a stage 1280 wide
// puts x at 140.
void WindowStackManager::present(MyDialog& win) {
    auto& ctx = utils::Context::getInstance();
    win.setSize(ctx.uiAdaptWidth(), ctx.uiAdaptHeight());
    setSize(ctx.uiAdaptWidth(), ctx.uiAdaptHeight());
    if (win.fullScreen) {
        setX(0);
        setY(0);
    } else {
        setX((ctx.stageWidth() - win.width()) * 0.5);
        setY((ctx.stageHeight() - win.height()) * 0.5);
    }
    addChild(win.sharedFromThis());
}

void WindowStackManager::showWindow(const std::shared_ptr<MyDialog>& win, bool maskScreen) {
    // A window already on top returns here, so neither the effect nor the mask changes.
    if (!win || top() == win.get()) return;
    auto again = std::find(stack_.begin(), stack_.end(), win);
    // Erased before top() is read, so the stack holds a window once: with A, B, C, showing A takes
    // C off the display and leaves B, C, A.
    if (again != stack_.end()) stack_.erase(again);
    if (auto* previous = top(); previous && previous->parent() == this) removeChild(previous);
    present(*win);
    appear.direction = DIRECTION_NONE;
    playAppearEffect();
    stack_.push_back(win);
    setMask(maskScreen, win.get());
}

void WindowStackManager::hideWindow(const std::shared_ptr<MyDialog>& win) {
    auto it = std::find(stack_.begin(), stack_.end(), win);
    if (!win || it == stack_.end()) return;
    if (win.get() != top()) {
        // Not in the display tree: it only leaves the stack.
        stack_.erase(it);
        return;
    }
    disappear.direction = win->disappear.direction;
    // Started while the window is still a child; the removal follows.
    playDisappearEffect();
    if (win->parent() == this) removeChild(win.get());
    stack_.pop_back();
    // The window below is sized and placed afresh, as the stage may have changed while it was
    // covered.
    if (auto* next = top()) present(*next);
    setMask(false, nullptr);
}

}  // namespace osvan::core::managers
