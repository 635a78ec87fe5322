// One headless frame of 2,000 sprites with bitmaps, 200 text fields and 50 clips through the
// display runtime, beside the same quads drawn with SDL2 directly on the same kind of surface.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "../FrameRatio.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/render/SdlBackend.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/ManualClock.h"
#include "platform/runtime/Random.h"

using namespace platform;
using namespace platform::display;

namespace {

constexpr int kW = 800, kH = 480, kSprites = 2000, kTexts = 200, kClips = 50;

// A 40 x 40 picture and its top left corner on the surface. The pixels are shared with
// Scene::pictures, not copied.
struct Quad {
    std::shared_ptr<BitmapData> data;
    float x, y;
};

// The same placements for both sides.
struct Scene {
    std::vector<std::shared_ptr<BitmapData>> pictures;
    std::vector<Quad> sprites, clips;
    std::vector<std::pair<float, float>> texts;
    Scene() {
        // The fixed seed gives the same sequence of placements on each run. Adding or reordering
        // draws below shifts the positions of everything drawn after them.
        runtime::Random rnd(7);
        for (int i = 0; i < 8; ++i) {
            auto b = BitmapData::create(40, 40, true, 0);
            // Diagonal stripes: six opaque pixels, then three of half-transparent white, so both
            // sides have to blend. The colour product stays within 24 bits (for i = 7 it is
            // 0x810180), so it never carries into the alpha byte.
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x)
                    b->setPixel32(x, y,
                                  ((x + y + i) % 9 < 6) ? 0xff000000u | (0x102030u * (i + 1)) : 0x80ffffffu);
            pictures.push_back(b);
        }
        // Picture i % 8 goes to sprite i; RawFrame::frame relies on the same rule to pick its
        // texture. Taking 40 off the range keeps a whole picture on the surface for a random value
        // between 0 and 1.
        for (int i = 0; i < kSprites; ++i)
            sprites.push_back(
                {pictures[std::size_t(i) % 8], float(rnd.next() * (kW - 40)), float(rnd.next() * (kH - 40))});
        for (int i = 0; i < kClips; ++i)
            clips.push_back(
                {pictures[std::size_t(i) % 8], float(rnd.next() * (kW - 40)), float(rnd.next() * (kH - 40))});
        for (int i = 0; i < kTexts; ++i)
            texts.emplace_back(float(rnd.next() * (kW - 120)), float(rnd.next() * (kH - 20)));
    }
};

// Built on first use and shared, so RuntimeFrame and RawFrame read the very same positions and
// pictures.
const Scene& scene() {
    static Scene s;
    return s;
}

// The scene built on the display runtime, drawn headless.
struct RuntimeFrame {
    // Must be declared before app, whose initializer takes the clock: members are initialized in
    // the order of declaration.
    std::shared_ptr<runtime::ManualClock> clock = std::make_shared<runtime::ManualClock>();
    runtime::Application app{kW, kH, clock};
    RuntimeFrame() {
        const Scene& s = scene();
        app.setBackend(render::SdlBackend::createHeadless(kW, kH));
        auto& stage = app.stage();
        for (auto& q : s.sprites) {
            auto sp = std::make_shared<Sprite>();
            sp->addChild(std::make_shared<Bitmap>(q.data));
            sp->setX(q.x);
            sp->setY(q.y);
            stage.addChild(sp);
        }
        for (auto& [x, y] : s.texts) {
            auto t = std::make_shared<TextField>();
            t->setDefaultTextFormat(TextFormat("wqy", 14, 0xffffff));
            t->setAutoSize("left");
            t->setText("等级 12 Level");
            t->setX(x);
            t->setY(y);
            stage.addChild(t);
        }
        // Only the position of a clip's quad is used. Its pictures are the first four of the
        // scene, one a frame, which RawFrame matches with count % 4.
        for (auto& q : s.clips) {
            auto mc = std::make_shared<MovieClip>();
            std::vector<MovieClip::Frame> frames;
            for (int f = 0; f < 4; ++f)
                frames.push_back({std::make_shared<Bitmap>(s.pictures[std::size_t(f)])});
            mc->setFrames(std::move(frames));
            mc->setX(q.x);
            mc->setY(q.y);
            stage.addChild(mc);
        }
        app.step(2);  // warm the caches
    }
    void frame() { app.step(1); }
};

// The same quads with SDL2 directly: one copy per sprite, label and clip.
struct RawFrame {
    // The surface has to come before the renderer that draws into it, so the order of these two
    // members matters.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    std::vector<SDL_Texture*> pics;
    SDL_Texture* text = nullptr;
    int tw = 0, th = 0, count = 0;
    // Copies a picture into a texture of this renderer. The row pitch is width * 4 because a pixel
    // is 32 bits, alpha first as in the ARGB8888 format. Without the blend mode the 0x80 alpha of
    // the stripes would be ignored.
    SDL_Texture* upload(const BitmapData& b) {
        SDL_Texture* t =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, b.width(), b.height());
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_UpdateTexture(t, nullptr, b.pixels().data(), b.width() * 4);
        return t;
    }
    RawFrame() {
        for (auto& p : scene().pictures)
            pics.push_back(upload(*p));
        // The text texture the runtime would have cached: same size as its labels.
        TextField probe;
        probe.setDefaultTextFormat(TextFormat("wqy", 14, 0xffffff));
        probe.setAutoSize("left");
        probe.setText("等级 12 Level");
        text = upload(*probe.rendered());
        SDL_QueryTexture(text, nullptr, nullptr, &tw, &th);
    }
    // Textures go first, as they belong to the renderer, and the surface last, as the renderer
    // draws into it.
    ~RawFrame() {
        for (auto* t : pics)
            SDL_DestroyTexture(t);
        SDL_DestroyTexture(text);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(surface);
    }
    void frame() {
        const Scene& s = scene();
        SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
        SDL_RenderClear(r);
        for (std::size_t i = 0; i < s.sprites.size(); ++i) {
            SDL_FRect d{s.sprites[i].x, s.sprites[i].y, 40, 40};
            // The same choice as in Scene, where sprite i got picture i % 8, so the data pointer
            // of the quad need not be looked up.
            SDL_RenderCopyF(r, pics[i % 8], nullptr, &d);
        }
        for (auto& [x, y] : s.texts) {
            SDL_FRect d{x, y, float(tw), float(th)};
            // All labels carry the same text, so one texture drawn at its own size serves the 200
            // of them.
            SDL_RenderCopyF(r, text, nullptr, &d);
        }
        for (auto& q : s.clips) {
            SDL_FRect d{q.x, q.y, 40, 40};
            // All clips show the same picture within a frame and move to the next one together: 0,
            // 1, 2, 3, then 0 again.
            SDL_RenderCopyF(r, pics[std::size_t(count % 4)], nullptr, &d);
        }
        // SDL may queue the copies until the present, so the present has to be part of the
        // measured frame.
        SDL_RenderPresent(r);
        ++count;
    }
};

void BM_DisplayRuntimeFrame(benchmark::State& state) {
    // The scene, the nodes and the warm-up steps are built here, outside the timed loop.
    RuntimeFrame f;
    for (auto _ : state)
        f.frame();
}
BENCHMARK(BM_DisplayRuntimeFrame)->Unit(benchmark::kMillisecond);

void BM_RawSdlFrame(benchmark::State& state) {
    RawFrame f;
    for (auto _ : state)
        f.frame();
}
BENCHMARK(BM_RawSdlFrame)->Unit(benchmark::kMillisecond);

// Both frames alternately; the runtime's frame time and its ratio to the raw one.
void BM_FrameRatio(benchmark::State& state) {
    RuntimeFrame ours;
    RawFrame raw;
    benchsupport::alternateFrames(state, ours, raw);
}
BENCHMARK(BM_FrameRatio)->UseManualTime()->Unit(benchmark::kMillisecond);

// One picture filling the screen: a 2 x 1 picture stretched to 40000 x 40000 (drawn from the
// part that shows, sampled on the CPU) beside an 800 x 480 picture drawn as it is.
void pictureOnScreen(benchmark::State& state, int w, int h, double scale) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    {
        RenderContext ctx(r, kW, kH);
        auto pic = std::make_shared<Bitmap>(BitmapData::create(w, h, false, 0x3366cc));
        pic->setScaleX(scale);
        // The height is scaled twice as much as the width: 2 x 1 at 20000 becomes 40000 x 40000,
        // and 800 x 240 at 1 becomes 800 x 480.
        pic->setScaleY(scale * 2);
        // Puts the picture's centre on the screen's centre. The drawn height is h * scale * 2, so
        // half of it is h * scale. At scale 20000 the 2 x 1 picture starts at (-19600, -19760);
        // the 800 x 240 one starts at (0, 0).
        pic->setX(kW / 2.0 - w * scale / 2);
        pic->setY(kH / 2.0 - h * scale);
        for (auto _ : state) {
            ctx.beginFrame();
            // The node is drawn straight through the context, without a stage or an application,
            // so the time is that of drawing one picture.
            ctx.drawNode(*pic, {}, {});
            SDL_RenderPresent(r);
            ctx.endFrame();
        }
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}
void BM_PictureStretchedFarPastTheScreen(benchmark::State& state) {
    pictureOnScreen(state, 2, 1, 20000);
}
BENCHMARK(BM_PictureStretchedFarPastTheScreen)->Unit(benchmark::kMillisecond);
void BM_PictureTheSizeOfTheScreen(benchmark::State& state) {
    // Half the screen's height is passed because pictureOnScreen doubles it.
    pictureOnScreen(state, kW, kH / 2, 1);
}
BENCHMARK(BM_PictureTheSizeOfTheScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
