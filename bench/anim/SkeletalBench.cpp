// 300 pets of 10 bones, advanced on the shared clock and drawn each frame, headless.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "SampleSkeletons.h"
#include "platform/data/Json.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Sprite.h"
#include "platform/skeletal/SkeletonFactory.h"
#include "platform/skeletal/SkeletonReader.h"
#include "platform/skeletal/WorldClock.h"

using namespace platform::skeletal;

namespace {

// Times a crowd of animated pets in stages, from advancing poses alone up to drawing through the
// display tree. Scene builds the pets and their shared clock, and Canvas turns the draw items into
// textured triangles for a software renderer. In a rendered frame the clock moves first, the pets
// then list their quads from the new poses, and the Canvas draws the collected triangles in one
// call. Setup stands before the timed loops, so building scenes and loading the atlas stay out of
// the results.
constexpr int kPlayers = 300;
constexpr int kWidth = 800, kHeight = 480;

struct Scene {
    SkeletonFactory factory;
    WorldClock clock;
    std::vector<std::shared_ptr<Armature>> pets;
    std::vector<DrawItem> items;

    Scene() {
        // Parsing comes first because buildArmature looks "pet" up in what the factory has read.
        factory.parse(skelgen::SampleSkeletons::pet());
        const char* anims[] = {"stand", "run", "attack"};
        for (int i = 0; i < kPlayers; ++i) {
            auto a = factory.buildArmature("pet");
            // The animations go round in turn: pet 0 stands, pet 1 runs, pet 2 attacks, pet 3
            // stands again, which gives 100 pets to each animation.
            a->animation().gotoAndPlay(anims[i % 3], 0);
            // Pet 299 starts 0.013 * 299 = 3.887 s in, and neighbours playing the same animation
            // are 0.039 s apart.
            a->advanceTime(0.013 * i);  // out of step with each other
            clock.add(a);
            pets.push_back(a);
        }
    }

    void advanceAndList() {
        clock.advanceTime(1.0 / 60);
        // Emptied once a frame, not once a pet, so the list ends up with the whole crowd's quads.
        // clear() keeps the capacity, so later frames of similar size need no new memory.
        items.clear();
        for (auto& p : pets)
            p->draw(items);
    }
};

// The software renderer on a surface, as the headless display uses.
struct Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* atlas = nullptr;
    int atlasW = 0, atlasH = 0;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    explicit Canvas(const std::vector<std::uint8_t>& png) {
        // The dummy driver lets SDL run on a machine with no display.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        // The final 1 makes SDL_image close the stream itself. The stream reads the png bytes in
        // place, so they must stay alive until this call returns.
        SDL_Surface* pic = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
        if (!surface || !renderer || !pic) throw std::runtime_error(SDL_GetError());
        // Kept because quad() divides by the atlas size after the picture has been freed.
        atlasW = pic->w;
        atlasH = pic->h;
        atlas = SDL_CreateTextureFromSurface(renderer, pic);
        SDL_FreeSurface(pic);
        // Blending lets transparent texels show what was drawn before them.
        SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
    }
    // Goes in reverse order of creation: the texture belongs to the renderer, and the renderer
    // draws into the surface.
    ~Canvas() {
        SDL_DestroyTexture(atlas);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // Appends one item as four vertices and six indices; nothing is drawn until flush(). The
    // item's region must not be null.
    void quad(const DrawItem& item, float ox, float oy) {
        const auto& r = *item.region;
        // Corners run top left, top right, bottom right, bottom left, and the index pattern below
        // relies on that order.
        const float cx[4] = {0, static_cast<float>(r.width), static_cast<float>(r.width), 0};
        const float cy[4] = {0, 0, static_cast<float>(r.height), static_cast<float>(r.height)};
        // Channels are expected in 0 to 1, since a larger product would not fit a Uint8. Fractions
        // are cut off, so 0.5 becomes 127.
        const SDL_Color c{static_cast<Uint8>(item.colour.r * 255), static_cast<Uint8>(item.colour.g * 255),
                          static_cast<Uint8>(item.colour.b * 255), static_cast<Uint8>(item.colour.a * 255)};
        // Read before the new vertices go in: the second quad gets base 4 and the indices 4, 5, 6,
        // 4, 6, 7.
        const int base = static_cast<int>(vertices.size());
        for (int k = 0; k < 4; ++k) {
            const auto p = item.matrix.transformPoint({cx[k], cy[k]});
            // The offset is added after the matrix, so it moves the posed pet without being
            // rotated or scaled. Texture coordinates are fractions of the atlas: x 32 to 48 in an
            // atlas 128 wide gives 0.25 to 0.375.
            vertices.push_back({{static_cast<float>(p.x) + ox, static_cast<float>(p.y) + oy},
                                c,
                                {(r.x + cx[k]) / atlasW, (r.y + cy[k]) / atlasH}});
        }
        for (int k : {0, 1, 2, 0, 2, 3})
            indices.push_back(base + k);
    }

    void flush() {
        // One call is enough because all the quads share one atlas texture.
        SDL_RenderGeometry(renderer, atlas, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        // Both lists must be emptied together, as the indices count from the start of the
        // vertices.
        vertices.clear();
        indices.clear();
    }
    void clear() {
        SDL_SetRenderDrawColor(renderer, 40, 90, 40, 255);
        SDL_RenderClear(renderer);
    }
};

// Lays the pets out in 20 columns and 15 rows; i / 20 is a whole-number division. Pet 299 lands at
// x = 30 + 19 * 38 = 752, y = 50 + 14 * 29 = 456, inside the 800 by 480 canvas.
void offsets(int i, float& x, float& y) {
    x = 30.0f + static_cast<float>(i % 20) * 38;
    y = 50.0f + static_cast<float>(i / 20) * 29;
}

// Every pet's quads, each pet at its own place, into one batch.
void batch(Scene& scene, Canvas& canvas) {
    for (int i = 0; i < kPlayers; ++i) {
        // Emptied for each pet because its quads need its own offset. Afterwards the list holds
        // just the last pet's items.
        scene.items.clear();
        scene.pets[static_cast<std::size_t>(i)]->draw(scene.items);
        float ox, oy;
        offsets(i, ox, oy);
        for (const DrawItem& item : scene.items)
            canvas.quad(item, ox, oy);
    }
}

void BM_SkeletalAdvance(benchmark::State& state) {
    Scene scene;
    for (auto _ : state)
        scene.clock.advanceTime(1.0 / 60);
    state.counters["players"] = kPlayers;
}
BENCHMARK(BM_SkeletalAdvance)->Unit(benchmark::kMicrosecond);

void BM_SkeletalAdvanceAndList(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.advanceAndList();
        benchmark::DoNotOptimize(scene.items.data());
    }
    // This is the last frame's list, so the counter gives quads per frame and not a sum over the
    // run.
    state.counters["quads"] = static_cast<double>(scene.items.size());
}
BENCHMARK(BM_SkeletalAdvanceAndList)->Unit(benchmark::kMicrosecond);

void BM_SkeletalAdvanceAndRender(benchmark::State& state) {
    Scene scene;
    Canvas canvas(scene.factory.atlasPicture());
    for (auto _ : state) {
        scene.clock.advanceTime(1.0 / 60);
        canvas.clear();
        batch(scene, canvas);
        canvas.flush();
    }
}
BENCHMARK(BM_SkeletalAdvanceAndRender)->Unit(benchmark::kMillisecond);

// The same quads, unrotated and prepared once, drawn straight through SDL: the floor to compare with.
void BM_RawSdlSameQuads(benchmark::State& state) {
    Scene scene;
    Canvas canvas(scene.factory.atlasPicture());
    batch(scene, canvas);
    // Copies taken without a flush(), which would have emptied the lists. The loop draws them
    // again and again, with no clock or pose work.
    const auto vertices = canvas.vertices;
    const auto indices = canvas.indices;
    for (auto _ : state) {
        canvas.clear();
        SDL_RenderGeometry(canvas.renderer, canvas.atlas, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    }
}
BENCHMARK(BM_RawSdlSameQuads)->Unit(benchmark::kMillisecond);

// The way the game shows them: 300 armature nodes in the display tree, drawn by its renderer.
void BM_SkeletalDisplayTree(benchmark::State& state) {
    Scene scene;
    Canvas canvas(scene.factory.atlasPicture());
    auto island = std::make_shared<platform::display::Sprite>();
    for (int i = 0; i < kPlayers; ++i) {
        auto view =
            std::make_shared<ArmatureDisplay>(scene.pets[static_cast<std::size_t>(i)], scene.factory.atlas());
        float ox, oy;
        offsets(i, ox, oy);
        // The same grid as batch(), so both ways of drawing cover the same places.
        view->setX(ox);
        view->setY(oy);
        island->addChild(view);
    }
    platform::display::RenderContext ctx(canvas.renderer, kWidth, kHeight);
    for (auto _ : state) {
        // The views were given the very armatures the clock holds, so advancing it changes what
        // the tree draws.
        scene.clock.advanceTime(1.0 / 60);
        canvas.clear();
        ctx.beginFrame();
        ctx.drawNode(*island, {}, {});
        ctx.endFrame();
    }
    state.counters["quads"] = ctx.stats().drawn;
}
BENCHMARK(BM_SkeletalDisplayTree)->Unit(benchmark::kMillisecond);

// One armature whose 1 ms loop holds range(0) events: a 1/60 s frame crosses 16 loops, each of
// which would deliver all of them again. Beside BM_SkeletalAdvance, the cost of a whole frame.
void BM_SkeletalEventStorm(benchmark::State& state) {
    std::string doc = R"({"format": "skanim", "version": 1,
      "regions": [{"name": "box", "x": 0, "y": 0, "width": 8, "height": 4}],
      "armatures": [{"name": "storm", "bones": [{"name": "root"}],
        "slots": [{"name": "s", "bone": "root", "displays": ["box"]}],
        "animations": [{"name": "tick", "duration": 0.001, "playTimes": 0, "events": [)";
    // The first event goes in without a comma and the rest bring their own, so the array stays
    // valid JSON. At 22 characters an event, 700000 of them make about 15.4 MB, parsed before
    // timing starts.
    for (long i = 0; i < state.range(0); ++i)
        doc += i ? R"(,{"time":0,"name":"e"})" : R"({"time":0,"name":"e"})";
    doc += "]}]}]}";
    auto data = SkeletonReader::read(platform::data::Json::parse(doc), 64, 64);
    auto arm = std::make_shared<Armature>(data, data->armatures.front());
    long delivered = 0;
    arm->addListener(ArmatureEvent::Kind::AnimationFrame, [&](const ArmatureEvent&) { ++delivered; });
    arm->animation().gotoAndPlay("tick");
    long frames = 0;
    for (auto _ : state) {
        arm->advanceTime(1.0 / 60);
        ++frames;
    }
    // An average over the run, with max() guarding against division by zero. Repeating all 4000
    // events in each loop would average about 16.67 * 4000 = 66,667 a frame.
    state.counters["events_per_frame"] = double(delivered) / double(std::max(frames, 1L));
}
BENCHMARK(BM_SkeletalEventStorm)->Arg(4000)->Arg(700000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
