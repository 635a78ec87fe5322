/*
 * Draws the stage into a memory surface with SDL's software renderer and, when there is a window,
 * copies that surface to it through a texture of the window's own renderer. Two renderers are
 * therefore alive at once, and each resource has to go before the one it was made from. pollEvents
 * turns SDL events into calls on the application's input, stage and life cycle; present then
 * redraws what changed and passes the frame on. Two flags steer this: shown_ says the surface
 * holds a valid picture, windowStale_ that the window needs it sent again.
 */
#include "platform/render/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "platform/display/DisplayLog.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/KeyMap.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Capabilities.h"
#include "platform/runtime/Multitouch.h"

namespace platform::render {

using display::DisplayLog;

// Starts no SDL subsystem: a surface and its software renderer work without a display. Sizes below
// 1 are raised to 1, and a null ctx_ is how a failed resizeSurface shows.
std::unique_ptr<SdlBackend> SdlBackend::createHeadless(int width, int height) {
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->resizeSurface(std::max(width, 1), std::max(height, 1));
    if (!b->ctx_) return nullptr;
    return b;
}

// Rebuilds everything that depends on the frame size. ctx_ is set only at the very end, so after
// any early return it is null, and createHeadless, createWindow and present test just that.
void SdlBackend::resizeSurface(int width, int height) {
    ctx_.reset();
    // The new surface has no picture yet, so the next present must draw in full.
    shown_ = false;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (frame_) SDL_DestroyTexture(frame_);
    renderer_ = nullptr;
    frame_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        DisplayLog::error(std::string("cannot create the screen surface: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        DisplayLog::error(std::string("cannot create the software renderer: ") + SDL_GetError());
        return;
    }
    if (windowRenderer_ && !makeFrameTexture(width, height)) return;
    width_ = width;
    height_ = height;
    ctx_ = std::make_unique<display::RenderContext>(renderer_, width, height);
    ctx_->setTarget(surface_);
}

// Also called alone after a device reset, hence it drops the old texture itself. The size must
// equal the surface's, as showInWindow uploads the surface whole.
bool SdlBackend::makeFrameTexture(int width, int height) {
    if (frame_) SDL_DestroyTexture(frame_);
    // Copied whole, one texel to one pixel: no blending, no filtering.
    frame_ = SDL_CreateTexture(windowRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width,
                               height);
    if (!frame_) {
        DisplayLog::error(std::string("cannot create the window's frame: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
    // The window may differ in size from the frame; SDL then scales the frame, keeping its
    // proportions, and reports mouse events in frame coordinates. On a high-density screen an 800
    // x 480 frame may fill 1600 x 960 pixels.
    SDL_RenderSetLogicalSize(windowRenderer_, width, height);
    // A new texture is empty, so the frame must be sent even if the stage does not change.
    windowStale_ = true;
    return true;
}

// Looks only at the environment and opens nothing. A non-empty SDL_VIDEODRIVER decides alone:
// "dummy" means no display, any other value means one. Without it, a non-empty DISPLAY or
// WAYLAND_DISPLAY is enough.
bool SdlBackend::displayAvailable() {
    if (const char* d = std::getenv("SDL_VIDEODRIVER"); d && *d) return std::string_view(d) != "dummy";
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

std::unique_ptr<SdlBackend> SdlBackend::createWindow(int width, int height, const std::string& title) {
    // Touches arrive as touch events; the runtime makes the mouse events of the primary point itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        DisplayLog::error(std::string("cannot open the display: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!b->window_) {
        DisplayLog::error(std::string("cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    b->windowRenderer_ =
        SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // No accelerated renderer with vsync: fall back to the software one, which can still show the
    // frame.
    if (!b->windowRenderer_) b->windowRenderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    // From here on a plain return is enough: the destructor of b releases the window, its renderer
    // and the subsystems.
    if (!b->windowRenderer_) {
        DisplayLog::error(std::string("cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    // The frame is drawn as headless, on a surface, and the window shows it.
    b->resizeSurface(std::max(width, 1), std::max(height, 1));
    if (!b->ctx_) return nullptr;
    SDL_DisplayMode mode;
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(b->window_);
    // A density that cannot be read is passed on as 0; the screen itself is reported only if the
    // desktop mode is known.
    if (SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) ddpi = 0;
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0)
        runtime::Capabilities::setScreen(mode.w, mode.h, ddpi);
    // A window on a desktop takes the mouse; only a touch screen gives it fingers.
    runtime::Multitouch::setSupportsTouchEvents(SDL_GetNumTouchDevices() > 0);
    // SDL may start with text input on. Turning it off agrees with textInputOn_ being false, so
    // pollEvents switches it on at the first focused field.
    SDL_StopTextInput();
    return b;
}

// SDL counts subsystem starts, so the init and quit here balance and leave a window that is
// already open untouched. Only display 0 is asked, and an empty area counts as no answer.
std::optional<std::pair<int, int>> SdlBackend::desktopArea() {
    if (!displayAvailable() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::nullopt;
    SDL_Rect r{};
    const bool ok = SDL_GetDisplayUsableBounds(0, &r) == 0 && r.w > 0 && r.h > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!ok) return std::nullopt;
    return std::pair{r.w, r.h};
}

// A display that seems reachable may still refuse a window; the headless backend is then tried,
// and the result is null only if that fails too.
std::unique_ptr<SdlBackend> SdlBackend::createDefault(int width, int height, const std::string& title) {
    if (displayAvailable())
        if (auto w = createWindow(width, height, title)) return w;
    return createHeadless(width, height);
}

// The order matters: the context uses the renderer, the renderer draws on the surface, the texture
// belongs to the window's renderer, and that renderer to the window. The subsystems are quit only
// with a window, since only createWindow leaves them started.
SdlBackend::~SdlBackend() {
    ctx_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (frame_) SDL_DestroyTexture(frame_);
    if (windowRenderer_) SDL_DestroyRenderer(windowRenderer_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

void SdlBackend::pollEvents(runtime::Application& app) {
    if (!window_) return;
    auto& in = app.input();
    // Read once, so all events taken in this poll carry the same time.
    auto now = app.now();
    // Show the on-screen keyboard / IME only while an input field has the focus.
    bool wantText = app.stage().focus() && app.stage().focus()->acceptsFocus();
    if (wantText != textInputOn_) {
        wantText ? SDL_StartTextInput() : SDL_StopTextInput();
        textInputOn_ = wantText;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                app.exit(0, "the window was closed");
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) app.activate();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) app.deactivate();
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) windowStale_ = true;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // The next present draws the stage at its new size on a new surface. The
                    // device's full screen stays the one the window opened with: what the game
                    // measured at its start holds for the whole run.
                    app.stage().setSize(e.window.data1, e.window.data2);
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
                windowStale_ = true;
                break;
            case SDL_RENDER_DEVICE_RESET:
                // The frame texture went with the device: a new one, filled at the next show.
                makeFrameTexture(width_, height_);
                break;
            case SDL_MOUSEMOTION:
                // Mouse events that SDL makes out of touches are skipped here and below, else one
                // finger would count twice.
                if (e.motion.which != SDL_TOUCH_MOUSEID) in.mouseMove(e.motion.x, e.motion.y, now);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    in.mouseDown(e.button.x, e.button.y, now);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    in.mouseUp(e.button.x, e.button.y, now);
                break;
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                // One wheel step is passed on as three: a y of -2 gives -6.
                in.mouseWheel(mx, my, e.wheel.y * 3);
                break;
            }
            case SDL_FINGERDOWN:
                // SDL gives finger positions as fractions from 0 to 1, so they are scaled to the
                // frame: 0.5 on a width of 800 is 400.
                in.touchBegin(int(e.tfinger.fingerId), e.tfinger.x * width_, e.tfinger.y * height_, now);
                break;
            case SDL_FINGERMOTION:
                in.touchMove(int(e.tfinger.fingerId), e.tfinger.x * width_, e.tfinger.y * height_, now);
                break;
            case SDL_FINGERUP:
                in.touchEnd(int(e.tfinger.fingerId), e.tfinger.x * width_, e.tfinger.y * height_, now);
                break;
            case SDL_KEYDOWN: {
                std::uint32_t code = KeyMap::toKeyCode(e.key.keysym.sym);
                bool ctrl = e.key.keysym.mod & KMOD_CTRL, alt = e.key.keysym.mod & KMOD_ALT,
                     shift = e.key.keysym.mod & KMOD_SHIFT;
                // Only printable ASCII (32 to 126) gets a character, and it is the key's own,
                // without Shift: Shift+A sends 'a' here and the code of 'A'. Typed text comes
                // separately through SDL_TEXTINPUT.
                std::uint32_t ch = (e.key.keysym.sym >= 32 && e.key.keysym.sym < 127) ? e.key.keysym.sym : 0;
                if (code) in.keyDown(code, ch, ctrl, alt, shift);
                break;
            }
            case SDL_KEYUP: {
                std::uint32_t code = KeyMap::toKeyCode(e.key.keysym.sym);
                if (code)
                    in.keyUp(code, 0, e.key.keysym.mod & KMOD_CTRL, e.key.keysym.mod & KMOD_ALT,
                             e.key.keysym.mod & KMOD_SHIFT);
                break;
            }
            case SDL_TEXTINPUT:
                in.textInput(e.text.text);
                break;
            case SDL_TEXTEDITING:
                in.textEditing(e.edit.text, e.edit.start);
                break;
            default:
                break;
        }
    }
    // Buttons show the hand cursor.
    bool hand = false;
    // Walks from the node under the pointer up to the root, so an icon inside a button shows the
    // hand as well.
    for (auto* n = in.overTarget(); n; n = n->parent())
        if (auto* s = dynamic_cast<display::Sprite*>(n); s && s->buttonMode() && s->useHandCursor())
            hand = true;
    if (hand != handCursor_) {
        static SDL_Cursor* handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        static SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        SDL_SetCursor(hand ? handCursor : arrow);
        handCursor_ = hand;
    }
}

void SdlBackend::present(const display::Stage& stage) {
    if (!ctx_) return;
    if (stage.stageWidth() != width_ || stage.stageHeight() != height_)
        resizeSurface(stage.stageWidth(), stage.stageHeight());
    // Tested again because the resize just above may have failed and left no context.
    if (!ctx_) return;
    // The surface keeps the last picture: only what changed is drawn again, and a frame in which
    // nothing changed draws and shows nothing (a phone's battery).
    ctx_->beginFrame();
    // A true second argument forces drawing: after a resize or redrawNext() the picture on the
    // surface cannot be built upon.
    const bool drawn = ctx_->drawStageChanges(stage, drawUnchanged_ || !shown_);
    ctx_->endFrame();
    if (drawn) {
        // Also flushes the renderer's queued drawing, so the surface is complete before
        // showInWindow or capture reads its pixels.
        SDL_RenderPresent(renderer_);
        shown_ = true;
        ++presented_;
    }
    // A window that lost its content gets the kept surface again, without a new drawing and
    // without counting in presented_.
    if (window_ && (drawn || windowStale_)) showInWindow();
}

void SdlBackend::showInWindow() {
    if (!frame_ || !surface_) return;
    if (SDL_UpdateTexture(frame_, nullptr, surface_->pixels, surface_->pitch) != 0) {
        DisplayLog::error(std::string("cannot send the frame to the window: ") + SDL_GetError());
        return;
    }
    // Black fills the bars left beside the frame when the window's proportions differ from it.
    SDL_SetRenderDrawColor(windowRenderer_, 0, 0, 0, 255);
    SDL_RenderClear(windowRenderer_);
    SDL_RenderCopy(windowRenderer_, frame_, nullptr, nullptr);
    if (readBack_) {
        // Before the present: the back buffer is undefined after it.
        readPixels_.reset();
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(windowRenderer_, &ow, &oh);
        // Read back only when window and frame match pixel for pixel; a frame of 800 x 480 shown
        // at 1600 x 960 yields no picture, and capture() then returns null.
        if (ow == width_ && oh == height_) {
            auto px = display::BitmapData::create(width_, height_, true, 0);
            if (SDL_RenderReadPixels(windowRenderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                     px->mutablePixels().data(), width_ * 4) == 0)
                readPixels_ = px;
        }
        if (!readPixels_)
            DisplayLog::error("cannot read the window back (" + std::to_string(ow) + " x " +
                              std::to_string(oh) + "): " + SDL_GetError());
    }
    SDL_RenderPresent(windowRenderer_);
    windowStale_ = false;
}

std::shared_ptr<display::BitmapData> SdlBackend::capture() const {
    if (!surface_ || width_ <= 0 || height_ <= 0) return nullptr;
    std::shared_ptr<display::BitmapData> out;
    if (window_ && readBack_) {
        if (!readPixels_) return nullptr;
        // A copy, since the alpha change below would otherwise alter the kept read-back.
        out = readPixels_->clone();
    } else {
        out = display::BitmapData::create(width_, height_, true, 0);
        SDL_LockSurface(surface_);
        auto& px = out->mutablePixels();
        for (int y = 0; y < height_; ++y) {
            // The pitch is in bytes and may be larger than width_ * 4, so rows are located by byte
            // offset and copied one by one.
            auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
            std::copy(row, row + width_, px.begin() + static_cast<std::ptrdiff_t>(y) * width_);
        }
        SDL_UnlockSurface(surface_);
    }
    // Makes each pixel opaque, whatever alpha was left by drawing: 0x00336699 becomes 0xFF336699.
    for (auto& p : out->mutablePixels())
        p |= 0xFF000000u;
    return out;
}

bool SdlBackend::savePng(const std::string& path) const {
    auto shot = capture();
    if (!shot) return false;
    // This surface borrows the pixels of shot instead of copying them, so shot must live until the
    // surface is freed. The cast only meets SDL's signature; saving just reads.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(shot->pixels().data()), shot->width(),
                                           shot->height(), 32, shot->width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        DisplayLog::error("cannot write screenshot " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace platform::render
