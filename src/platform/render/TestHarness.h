#pragma once
// Drives the runtime for tests, headless or in a window: a manual clock, frame stepping, taps, drags
// and multi-touch at stage coordinates, node lookup and pixels of the rendered screen.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/render/SdlBackend.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/ManualClock.h"

namespace platform::render {

class TestHarness {
  public:
    enum class Screen { headless, window };
    // In a window (on the video driver SDL is given), the screenshots are what the window shows,
    // read back from its renderer. Throws when there is no such screen.
    explicit TestHarness(int width = 800, int height = 480, Screen screen = Screen::headless);

    runtime::Application& app() { return *app_; }
    display::Stage& stage() { return app_->stage(); }
    runtime::ManualClock& clock() { return *clock_; }

    // Ticks frames, each one frame interval later.
    void step(int frames = 1);
    // Moves time in frame-sized ticks until `ms` have passed.
    void advance(std::int64_t ms);

    // Press and release at one point (mouse and primary touch), then one frame.
    void tap(double x, double y);
    // Press, move in `steps` even steps, release; one frame after each move.
    void drag(double x0, double y0, double x1, double y1, int steps = 5);
    void touchBegin(int id, double x, double y);
    void touchMove(int id, double x, double y);
    void touchEnd(int id, double x, double y);
    void mouseMove(double x, double y) { app_->input().mouseMove(x, y, clock_->now()); }
    void key(std::uint32_t keyCode, bool ctrl = false, bool shift = false);
    void type(const std::string& utf8) { app_->input().textInput(utf8); }
    void compose(const std::string& utf8, int cursor = -1) { app_->input().textEditing(utf8, cursor); }

    // Depth-first by name, or a slash path of names from the stage ("panel/list/row3").
    display::DisplayObject* find(std::string_view name) const;
    display::DisplayObject* findPath(std::string_view path) const;
    // Every node of that name, depth-first.
    std::vector<display::DisplayObject*> findAll(std::string_view name) const;
    // Visible on screen: itself and every ancestor visible, and on the stage.
    static bool shown(const display::DisplayObject* node);

    // Draws the current tree and reads the screen.
    std::shared_ptr<display::BitmapData> screenshot();
    std::uint32_t pixel(int x, int y);
    bool savePng(const std::string& path);
    SdlBackend& backend() { return *backend_; }

  private:
    std::shared_ptr<runtime::ManualClock> clock_;
    std::unique_ptr<runtime::Application> app_;
    SdlBackend* backend_ = nullptr;
};

}  // namespace platform::render
