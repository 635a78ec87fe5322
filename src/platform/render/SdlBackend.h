#pragma once
// Draws the stage through SDL2 with the software renderer onto a screen surface of its own, headless
// or for a window: a window is sent each drawn frame whole, as one texture copied pixel for pixel
// (through the GPU renderer where present, software otherwise), so that it shows the very frame a
// headless run draws. Window input (mouse, multi-touch, keys, text, focus, resize, close) is fed to
// the application.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/display/BitmapData.h"
#include "platform/display/RenderContext.h"
#include "platform/runtime/Backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform::render {

class SdlBackend : public runtime::Backend {
  public:
    // nullptr (with a logged reason) when SDL cannot give us a renderer.
    static std::unique_ptr<SdlBackend> createHeadless(int width, int height);
    static std::unique_ptr<SdlBackend> createWindow(int width, int height, const std::string& title);
    // A window when a display is reachable, else headless.
    // The desktop's area free for windows (without panels and bars), where a display answers.
    static std::optional<std::pair<int, int>> desktopArea();
    static std::unique_ptr<SdlBackend> createDefault(int width, int height, const std::string& title);
    static bool displayAvailable();
    ~SdlBackend() override;

    void pollEvents(runtime::Application& app) override;
    void present(const display::Stage& stage) override;
    bool headless() const override { return window_ == nullptr; }
    SDL_Window* window() const { return window_; }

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
    // On: each frame a window shows is read back from the window's renderer before it is shown, and
    // capture() gives that instead of the drawn frame (the way to prove the window shows it).
    void setReadBack(bool on) { readBack_ = on; }

  private:
    SdlBackend() = default;
    // The screen surface, its renderer and context (and a window's frame texture) at a new size.
    void resizeSurface(int width, int height);
    // The window's texture for frames of that size; false (logged) when there is none.
    bool makeFrameTexture(int width, int height);
    // Sends the screen surface to the window and shows it.
    void showInWindow();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* windowRenderer_ = nullptr;  // shows the frames in the window
    SDL_Texture* frame_ = nullptr;            // the window's copy of the screen surface
    SDL_Renderer* renderer_ = nullptr;        // draws onto the screen surface
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<display::RenderContext> ctx_;
    int width_ = 0, height_ = 0;
    bool textInputOn_ = false;
    bool handCursor_ = false;
    bool drawUnchanged_ = false;
    bool shown_ = false;        // the surface holds the picture of the last frame drawn
    bool windowStale_ = false;  // the window lost what it showed: show the frame again
    bool readBack_ = false;
    std::shared_ptr<display::BitmapData> readPixels_;
    std::uint64_t presented_ = 0;
};

}  // namespace platform::render
