/*
 * Runs an Application on a manual clock with an SdlBackend behind it, so that a test decides when
 * time passes and what input arrives. Touches and keys go straight to the application's input with
 * the clock's current time, past SDL's event queue; the stepping methods then run frames. Lookups
 * walk the live tree from the stage, and the pixel methods present that tree before reading it.
 */
#include "platform/render/TestHarness.h"

#include <stdexcept>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace platform::render {

namespace {

// The first node of that name, or with `all` every one of them.
display::DisplayObject* findIn(display::DisplayObject* node, std::string_view name,
                               std::vector<display::DisplayObject*>* all = nullptr) {
    // With a list given, the search goes on below a match too and returns null throughout, so no
    // branch is cut short.
    if (node->name() == name) {
        if (!all) return node;
        all->push_back(node);
    }
    if (auto* c = dynamic_cast<display::DisplayObjectContainer*>(node))
        for (auto& k : c->children())
            if (auto* f = findIn(k.get(), name, all)) return f;
    return nullptr;
}

}  // namespace

TestHarness::TestHarness(int width, int height, Screen screen)
    : clock_(std::make_shared<runtime::ManualClock>()),
      app_(std::make_unique<runtime::Application>(width, height, clock_)) {
    std::unique_ptr<SdlBackend> b;
    if (screen == Screen::window) {
        b = SdlBackend::createWindow(width, height, "test harness");
        if (!b) throw std::runtime_error("window unavailable");
        b->setReadBack(true);
    } else {
        b = SdlBackend::createHeadless(width, height);
        if (!b) throw std::runtime_error("headless renderer unavailable");
    }
    // Taken before the move, as b is empty afterwards. The application owns the backend; this
    // pointer is valid only as long as that lasts.
    backend_ = b.get();
    app_->setBackend(std::move(b));
}

void TestHarness::step(int frames) {
    app_->step(frames);
}

void TestHarness::advance(std::int64_t ms) {
    std::int64_t iv = app_->frameInterval();
    while (ms > 0) {
        // The last tick is cut to what remains: 100 ms at an interval of 40 runs ticks of 40, 40
        // and 20. Zero or less runs none.
        std::int64_t d = std::min(ms, iv);
        app_->step(1, d);
        ms -= d;
    }
}

void TestHarness::tap(double x, double y) {
    touchBegin(0, x, y);
    touchEnd(0, x, y);
    step();
}

void TestHarness::drag(double x0, double y0, double x1, double y1, int steps) {
    // At least one step, which also avoids dividing by zero. From x 0 to 100 in 5 steps the moves
    // go to 20, 40, 60, 80 and 100, and 7 frames run in all.
    steps = std::max(steps, 1);
    touchBegin(0, x0, y0);
    step();
    for (int i = 1; i <= steps; ++i) {
        touchMove(0, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
        step();
    }
    touchEnd(0, x1, y1);
    step();
}

void TestHarness::touchBegin(int id, double x, double y) {
    app_->input().touchBegin(id, x, y, clock_->now());
}
void TestHarness::touchMove(int id, double x, double y) {
    app_->input().touchMove(id, x, y, clock_->now());
}
void TestHarness::touchEnd(int id, double x, double y) {
    app_->input().touchEnd(id, x, y, clock_->now());
}

// Runs no frame, unlike tap: the caller steps when it needs one.
void TestHarness::key(std::uint32_t keyCode, bool ctrl, bool shift) {
    app_->input().keyDown(keyCode, 0, ctrl, false, shift);
    app_->input().keyUp(keyCode, 0, ctrl, false, shift);
}

display::DisplayObject* TestHarness::find(std::string_view name) const {
    return findIn(&app_->stage(), name);
}

std::vector<display::DisplayObject*> TestHarness::findAll(std::string_view name) const {
    std::vector<display::DisplayObject*> all;
    findIn(&app_->stage(), name, &all);
    return all;
}

// Each part must name a direct child of the node before it, unlike find, which searches at any
// depth. An empty path gives the stage, a missing part null.
display::DisplayObject* TestHarness::findPath(std::string_view path) const {
    display::DisplayObject* node = &app_->stage();
    while (!path.empty() && node) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        auto* c = dynamic_cast<display::DisplayObjectContainer*>(node);
        node = c ? c->getChildByName(part).get() : nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node;
}

bool TestHarness::shown(const display::DisplayObject* node) {
    if (!node || !node->stage()) return false;
    // A fully transparent ancestor hides the node as well; position and covering nodes are not
    // looked at.
    for (const auto* n = node; n; n = n->parent())
        if (!n->visible() || n->alpha() <= 0) return false;
    return true;
}

std::shared_ptr<display::BitmapData> TestHarness::screenshot() {
    backend_->present(app_->stage());
    return backend_->capture();
}

std::uint32_t TestHarness::pixel(int x, int y) {
    auto s = screenshot();
    // 0 stands for no picture: captured pixels have full alpha.
    return s ? s->getPixel32(x, y) : 0;
}

bool TestHarness::savePng(const std::string& path) {
    backend_->present(app_->stage());
    return backend_->savePng(path);
}

}  // namespace platform::render
