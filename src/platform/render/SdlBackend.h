#pragma once
// Draws the stage through SDL2: in a window (GPU renderer where present, software otherwise) or
// headless on a surface with the software renderer, which needs no display. Window input (mouse,
// multi-touch, keys, text, focus, resize, close) is fed to the application.

#include <memory>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/RenderContext.h"
#include "platform/runtime/Backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace platform::render {

class SdlBackend : public runtime::Backend {
  public:
    // nullptr (with a logged reason) when SDL cannot give us a renderer.
    static std::unique_ptr<SdlBackend> createHeadless(int width, int height);
    static std::unique_ptr<SdlBackend> createWindow(int width, int height, const std::string& title);
    // A window when a display is reachable, else headless.
    static std::unique_ptr<SdlBackend> createDefault(int width, int height, const std::string& title);
    static bool displayAvailable();
    ~SdlBackend() override;

    void pollEvents(runtime::Application& app) override;
    void present(const display::Stage& stage) override;
    bool headless() const override { return window_ == nullptr; }

    // What the screen shows after the last present.
    std::shared_ptr<display::BitmapData> capture() const;
    // Writes the last frame as PNG; false (logged) on failure.
    bool savePng(const std::string& path) const;
    display::RenderContext& context() { return *ctx_; }
    // Frames drawn and shown; a frame in which nothing on the stage changed shows nothing new.
    std::uint64_t presentedFrames() const { return presented_; }
    // The next frame draws even if nothing changed (the window's content was lost).
    void redrawNext() { shown_ = false; }
    // On: every frame draws, changed or not (the way to compare against).
    void setDrawUnchanged(bool on) { drawUnchanged_ = on; }

  private:
    SdlBackend() = default;
    void resizeSurface(int width, int height);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<display::RenderContext> ctx_;
    int width_ = 0, height_ = 0;
    bool textInputOn_ = false;
    bool handCursor_ = false;
    bool drawUnchanged_ = false;
    bool shown_ = false;  // the screen holds the picture of shownSignature_
    std::uint64_t shownSignature_ = 0;
    std::uint64_t presented_ = 0;
};

}  // namespace platform::render
