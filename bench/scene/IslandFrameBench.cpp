// One frame of the island, headless: 200 buildings of the sample catalog filled through the scene
// with their pictures, 100 walking pets and the HUD's labels, drawn by the display runtime; beside
// it the very pictures the frame drew, at the same places and sizes, copied with SDL2 directly.
// Pets are stand-in sprites of a pet's size (64 x 64) walking to and fro on the building layer;
// the island ground is one picture in place of the grid stand-in, on both sides.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../FrameRatio.h"
#include "SampleIsland.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/DragonBuilding.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/module/map/effect/IconBob.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/map/MapBase.h"
#include "me/view/ui/MapState/gainChargeIconUI.h"
#include "osvan/core/components/Component.h"
#include "osvan/core/managers/ResLoader.h"
#include "osvan/core/managers/TimerSchedule.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DrawnBounds.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/TestHarness.h"
#include "support/PalettePng.h"

namespace {

using platform::display::Bitmap;
using platform::display::BitmapData;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

constexpr int kW = 800, kH = 480, kBuildings = 200, kPets = 100, kPetSize = 64;

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A pet-sized creature: a round body with a darker back, our own pixels.
std::shared_ptr<BitmapData> petPicture(std::uint32_t colour) {
    auto b = BitmapData::create(kPetSize, kPetSize, true, 0);
    const double c = kPetSize / 2.0;
    for (int y = 0; y < kPetSize; ++y)
        for (int x = 0; x < kPetSize; ++x) {
            const double d = std::hypot(x - c, (y - c) * 1.3);
            if (d < c - 2) b->setPixel32(x, y, 0xff000000u | (y < c ? colour : colour / 2));
        }
    return b;
}

// The same pixels as a palette PNG decoded as the game decodes one: held a byte a pixel.
std::shared_ptr<BitmapData> paletted(const BitmapData& from) {
    const std::vector<std::uint8_t> file = testsupport::palettePng(from);
    auto out = BitmapData::decode(file.data(), file.size(), "palette ground");
    if (!out || !out->indexed()) std::abort();
    return out;
}

struct Walker {
    std::shared_ptr<platform::display::Sprite> sprite;
    double x0, y, span, phase;
};

// The island on the display runtime.
struct Island {
    platform::render::TestHarness harness{kW, kH};
    std::shared_ptr<platform::display::Sprite> main = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<me::model::vo::map::DragMap> island = std::make_shared<me::model::vo::map::DragMap>();
    std::shared_ptr<me::view::scene::SceneBase> scene = std::make_shared<me::view::scene::SceneBase>();
    std::vector<Walker> walkers;
    std::vector<std::shared_ptr<platform::display::TextField>> labels;
    int frameNo = 0;
    // The ground at 32 bits a pixel and the same pixels held as palette bytes.
    std::shared_ptr<Bitmap> groundPic;
    std::shared_ptr<BitmapData> ground32, groundPalette;

    Island() {
        scenebench::startSampleGame(harness, main);
        me::model::proxy::UserProxy::setUserState(me::model::proxy::UserProxy::IN_HOME);
        for (int i = 0; i < kBuildings; ++i) {
            auto r = scenebench::sampleBuilding(i, 20 + (i % 16) * 4, 20 + (i / 16) * 4);
            const auto bytes = readFile(GAME_SOURCE_DIR "/res/buildings/" + r->img_name + ".png");
            if (!bytes.empty())
                osvan::core::managers::ResLoader::setResLoaded(
                    r->picUrl(), BitmapData::decode(bytes.data(), bytes.size()));
            island->addBuild(r);
        }
        main->addChild(scene);
        scene->fillPanel(platform::data::Value::array(), island);
        scene->fillBuilds(island, false, true, true);
        harness.step(3);  // the pictures arrive from the loader's cache

        auto& map = *scene->curMap;
        // The ground: one picture under the buildings instead of the grid stand-in.
        map.bgroundLayout()->graphics().clear();
        double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
        for (const auto& child : map.buildLayout()->children()) {
            minX = std::min(minX, child->x() - 200);
            maxX = std::max(maxX, child->x() + 200);
            minY = std::min(minY, child->y() - 300);
            maxY = std::max(maxY, child->y() + 40);
        }
        auto ground = BitmapData::create(512, 256, false, 0x5fae4a);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 512; ++x)
                if ((x / 32 + y / 16) % 2) ground->setPixel32(x, y, 0xff6fbe58u);
        ground32 = ground;
        groundPalette = paletted(*ground);
        groundPic = std::make_shared<Bitmap>(ground);
        groundPic->setX(minX);
        groundPic->setY(minY);
        groundPic->setScaleX((maxX - minX) / 512);
        groundPic->setScaleY((maxY - minY) / 256);
        map.bgroundLayout()->addChild(groundPic);
        // The whole block of buildings on the screen.
        const double s = std::min(kW / (maxX - minX), kH / (maxY - minY));
        scene->mapVessel->setScaleX(s);
        scene->mapVessel->setScaleY(s);
        scene->mapVessel->setX(-minX * s);
        scene->mapVessel->setY(-minY * s);

        const std::uint32_t colours[] = {0xd04020, 0x2060d0, 0x30a040, 0xc0a020, 0x8040c0};
        std::vector<std::shared_ptr<BitmapData>> pets;
        for (auto c : colours)
            pets.push_back(petPicture(c));
        for (int i = 0; i < kPets; ++i) {
            auto sp = std::make_shared<platform::display::Sprite>();
            auto pic = std::make_shared<Bitmap>(pets[std::size_t(i) % pets.size()]);
            pic->setX(-kPetSize / 2.0);
            pic->setY(-kPetSize);
            sp->addChild(pic);
            const double x0 = minX + (maxX - minX) * ((i % 10) + 0.5) / 10;
            const double y = minY + (maxY - minY) * ((i / 10) + 0.8) / 10;
            walkers.push_back({sp, x0, y, 120, i * 0.37});
            map.buildLayout()->addChild(sp);
        }
        // The HUD's labels: name, level, experience, gold, diamonds, food, honour and the rest.
        const char* texts[] = {
            "岛主阿青",  "等级 35",      "经验 12840/20000", "金币 1234567", "钻石 3580", "粮食 88200",
            "荣誉 1500", "体力 120/120", "好友 42",          "任务 3",       "活动",      "商城",
            "仓库",      "图鉴"};
        double x = 10;
        int n = 0;
        for (const char* t : texts) {
            auto label = std::make_shared<platform::display::TextField>();
            label->setDefaultTextFormat(platform::display::TextFormat("wqy", 14, 0xffffff));
            label->setAutoSize("left");
            label->setText(t);
            if (n == 7) x = 10;  // the lower row
            label->setX(x);
            label->setY(n < 7 ? 8 : kH - 28);
            x += label->width() + 18;
            main->addChild(label);
            labels.push_back(label);
            ++n;
        }
        walk();
        harness.step(2);  // warm the caches
        // ISLAND_FRAME_PNG=file writes the frame, to see what is measured.
        if (const char* png = std::getenv("ISLAND_FRAME_PNG")) harness.savePng(png);
    }
    ~Island() { scene->clearMap(true); }

    void walk() {
        for (auto& w : walkers)
            w.sprite->setX(w.x0 + w.span * std::sin(w.phase + frameNo * 0.05));
        for (auto& w : walkers)
            w.sprite->setY(w.y);
        ++frameNo;
    }
    void frame() {
        walk();
        harness.step(1);
    }
};

// What the runtime drew, as plain copies: every shown picture and label with its place on the
// screen, in drawing order; the walkers' pictures move as the runtime's do.
struct RawIsland {
    struct Quad {
        SDL_Texture* texture;
        SDL_FRect dest;
        int walker = -1;
        float dx = 0;
        const DisplayObject* node = nullptr;
        const BitmapData* data = nullptr;
        SDL_FPoint exact{};  // where its (visible part's) corner falls, before any cut to whole pixels
    };
    Island& source;
    bool prescaled;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    std::vector<std::pair<const BitmapData*, SDL_Texture*>> uploaded;
    std::vector<std::shared_ptr<BitmapData>> rasters;  // the vector pictures', kept for their textures
    std::vector<Quad> quads;
    int frameNo;

    SDL_Texture* upload(const BitmapData& b) {
        for (auto& [data, t] : uploaded)
            if (data == &b) return t;
        SDL_Texture* t =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, b.width(), b.height());
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_UpdateTexture(t, nullptr, b.pixels().data(), b.width() * 4);
        uploaded.emplace_back(&b, t);
        return t;
    }
    // A picture drawn over the node's local rectangle `at` (its own size when none).
    void add(const DisplayObject& node, const BitmapData& data, int walker,
             std::optional<platform::display::Rectangle> at = std::nullopt) {
        const platform::display::Rectangle r = at ? *at : data.rect();
        const auto a = node.localToGlobal({r.x, r.y});
        const auto b = node.localToGlobal({r.right(), r.bottom()});
        Quad q{upload(data),
               SDL_FRect{float(a.x), float(a.y), float(b.x - a.x), float(b.y - a.y)},
               walker,
               0,
               &node,
               &data,
               SDL_FPoint{float(a.x), float(a.y)}};
        if (walker >= 0) {
            // Where the walker's picture stands relative to the walker, on the screen.
            q.dx = float(a.x - source.walkers[std::size_t(walker)].sprite->localToGlobal({0, 0}).x);
        }
        quads.push_back(q);
    }
    void collect(const DisplayObject& node, int walker) {
        if (!node.visible() || node.alpha() <= 0 || node.isMask()) return;
        for (std::size_t i = 0; walker < 0 && i < source.walkers.size(); ++i)
            if (source.walkers[i].sprite.get() == &node) walker = int(i);
        if (const auto* bmp = dynamic_cast<const Bitmap*>(&node); bmp && bmp->bitmapData())
            add(node, *bmp->bitmapData(), walker);
        if (const auto* text = dynamic_cast<const platform::display::TextField*>(&node))
            if (auto pic = text->rendered()) add(node, *pic, walker);
        // Vector pictures (the farms' plant signs and the like) as a careful client draws them:
        // rasterised once at their scale on the screen, as the runtime does, and then copied.
        const platform::display::Graphics* g = nullptr;
        if (const auto* sprite = dynamic_cast<const platform::display::Sprite*>(&node))
            g = &sprite->graphics();
        if (const auto* shape = dynamic_cast<const platform::display::Shape*>(&node)) g = &shape->graphics();
        if (g && !g->empty() && !g->invisible()) {
            platform::display::Rectangle area;
            if (auto pic =
                    g->rasterize(platform::display::Graphics::rasterScale(node.concatenatedMatrix()), area)) {
                add(node, *pic, walker, area);
                rasters.push_back(std::move(pic));
            }
        }
        if (const auto* box = dynamic_cast<const DisplayObjectContainer*>(&node))
            for (const auto& child : box->children())
                collect(*child, walker);
    }
    static bool coversScreen(const Quad& q) {
        if (q.dest.x > 0 || q.dest.y > 0 || q.dest.x + q.dest.w < kW || q.dest.y + q.dest.h < kH)
            return false;
        for (int y = 0; y < q.data->height(); ++y)
            for (int x = 0; x < q.data->width(); ++x)
                if ((q.data->getPixel32(x, y) >> 24) != 0xff) return false;
        return true;
    }
    // prescaled: each picture scaled once to its size on the screen (as SDL would scale it),
    // so that a frame only copies.
    // visibleOnly: only the pictures that show (the walkers' always), a picture larger than the
    // screen cut to the part that shows once scaled.
    explicit RawIsland(Island& island, bool prescaled = false, bool visibleOnly = false)
        : source(island), prescaled(prescaled), frameNo(island.frameNo) {
        collect(island.harness.stage(), -1);
        // Nothing under an opaque picture that covers the screen shows: a careful client starts
        // drawing there.
        for (std::size_t i = quads.size(); i-- > 0;)
            if (coversScreen(quads[i])) {
                quads.erase(quads.begin(), quads.begin() + std::ptrdiff_t(i));
                break;
            }
        if (visibleOnly)
            std::erase_if(quads, [](const Quad& q) {
                return q.walker < 0 && (q.dest.x >= kW || q.dest.y >= kH || q.dest.x + q.dest.w <= 0 ||
                                        q.dest.y + q.dest.h <= 0);
            });
        if (!prescaled) return;
        for (auto& q : quads) {
            int tw = 0, th = 0;
            SDL_QueryTexture(q.texture, nullptr, nullptr, &tw, &th);
            const int w = int(q.dest.w), h = int(q.dest.h);
            if (w <= 0 || h <= 0 || (w == tw && h == th)) continue;
            SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_Renderer* sr = SDL_CreateSoftwareRenderer(to);
            const BitmapData* data = nullptr;
            for (auto& [d, t] : uploaded)
                if (t == q.texture) data = d;
            SDL_Texture* from =
                SDL_CreateTexture(sr, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, tw, th);
            SDL_UpdateTexture(from, nullptr, data->pixels().data(), tw * 4);
            SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(sr, from, nullptr, nullptr);
            SDL_RenderFlush(sr);
            SDL_Rect part{0, 0, w, h};
            if (visibleOnly && q.walker < 0) {
                const SDL_Rect at{int(q.dest.x), int(q.dest.y), w, h}, screen{0, 0, kW, kH};
                SDL_IntersectRect(&at, &screen, &part);
                part.x -= at.x;
                part.y -= at.y;
            }
            SDL_Texture* t =
                SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, part.w, part.h);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_UpdateTexture(
                t, nullptr,
                static_cast<std::uint8_t*>(to->pixels) + std::ptrdiff_t(part.y) * to->pitch + part.x * 4,
                to->pitch);
            scaledCopies.push_back(t);
            q.texture = t;
            q.dest.x = float(int(q.dest.x) + part.x);
            q.dest.y = float(int(q.dest.y) + part.y);
            q.exact.x += float(part.x);
            q.exact.y += float(part.y);
            q.dest.w = float(part.w);
            q.dest.h = float(part.h);
            SDL_DestroyTexture(from);
            SDL_DestroyRenderer(sr);
            SDL_FreeSurface(to);
        }
    }
    std::vector<SDL_Texture*> scaledCopies;
    ~RawIsland() {
        for (auto& [data, t] : uploaded)
            SDL_DestroyTexture(t);
        for (auto* t : scaledCopies)
            SDL_DestroyTexture(t);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(surface);
    }
    [[gnu::noinline]] void frame() {
        const auto& vessel = *source.scene->mapVessel;
        const double s = vessel.scaleX();
        SDL_SetRenderDrawColor(r, 0x2a, 0x6f, 0xb5, 255);
        SDL_RenderClear(r);
        for (auto& q : quads) {
            if (q.walker >= 0) {
                const auto& w = source.walkers[std::size_t(q.walker)];
                q.dest.x =
                    float(vessel.x() + s * (w.x0 + w.span * std::sin(w.phase + frameNo * 0.05))) + q.dx;
            }
            SDL_RenderCopyF(r, q.texture, nullptr, &q.dest);
        }
        SDL_RenderPresent(r);
        ++frameNo;
    }
};

Island& island() {
    static Island i;
    return i;
}

// Picture indices bucketed by the 32 x 32 screen tiles their rectangles cover, so that an area
// visits only the pictures under it.
struct ScreenTiles {
    static constexpr int kTile = 32, kCols = (kW + kTile - 1) / kTile, kRows = (kH + kTile - 1) / kTile;
    std::vector<std::vector<std::size_t>> tiles = std::vector<std::vector<std::size_t>>(kCols * kRows);

    // The tiles a rectangle meets, as [c0, c1) x [r0, r1); empty off the screen.
    static void span(const SDL_Rect& r, int& c0, int& c1, int& r0, int& r1) {
        c0 = std::max(0, r.x / kTile);
        r0 = std::max(0, r.y / kTile);
        c1 = std::min(kCols, (r.x + r.w + kTile - 1) / kTile);
        r1 = std::min(kRows, (r.y + r.h + kTile - 1) / kTile);
        if (r.x + r.w <= 0 || r.y + r.h <= 0) c1 = r1 = 0;
    }
    void add(const SDL_Rect& r, std::size_t index) {
        int c0, c1, r0, r1;
        span(r, c0, c1, r0, r1);
        for (int y = r0; y < r1; ++y)
            for (int x = c0; x < c1; ++x)
                tiles[std::size_t(y * kCols + x)].push_back(index);
    }
    void clear() {
        for (auto& t : tiles)
            t.clear();
    }
    template <class F>
    void visit(const SDL_Rect& r, F&& f) const {
        int c0, c1, r0, r1;
        span(r, c0, c1, r0, r1);
        for (int y = r0; y < r1; ++y)
            for (int x = c0; x < c1; ++x)
                for (std::size_t i : tiles[std::size_t(y * kCols + x)])
                    f(i);
    }
};

// The careful hand-written client: the same pictures scaled once and placed on whole pixels, and
// each frame only the rectangles that changed redrawn (the old and new places of what moved by a
// pixel or more, overlapping ones merged), each cut to its rectangle and visiting only the pictures
// under it (the still ones bucketed once into screen tiles, the movers each frame). What moves is
// what moves on our side: the walkers, and with bobbing on every picture under a node our tween
// layer moves (the icons), read from that node's place.
struct MovedOnlyIsland {
    struct Mover {
        std::size_t quad;
        const DisplayObject* node;  // the tweened ancestor; null for a walker
        double nodeX0, nodeY0, scaleX, scaleY;
        SDL_FPoint exact0;            // its corner where it started, not yet on whole pixels
        platform::display::Point g0;  // its picture's origin on the screen then
    };
    RawIsland raw;
    bool icons, visibleOnly;
    std::vector<Mover> movers;
    std::vector<SDL_Rect> changed, merged;
    std::vector<std::uint8_t> alive;
    ScreenTiles still, moving, areas;
    std::vector<std::uint32_t> seen;
    std::uint32_t visit = 0;
    std::vector<std::size_t> under;
    std::size_t rectsDrawn = 0, framesDrawn = 0;
    bool drawn = false;

    MovedOnlyIsland(Island& island, bool iconsMove, bool visibleOnly = false)
        : raw(island, true, visibleOnly), icons(iconsMove), visibleOnly(visibleOnly) {
        std::vector<bool> moves(raw.quads.size());
        for (std::size_t i = 0; i < raw.quads.size(); ++i) {
            // On the pixel its place falls in, as SDL cuts a float rectangle; its size rounded (one
            // drawn at its own size may come a hair under it).
            auto& d = raw.quads[i].dest;
            d = {float(int(d.x)), float(int(d.y)), std::round(d.w), std::round(d.h)};
            if (raw.quads[i].walker >= 0) {
                movers.push_back(
                    {i, nullptr, 0, 0, 0, 0, raw.quads[i].exact, raw.quads[i].node->localToGlobal({0, 0})});
                moves[i] = true;
                continue;
            }
            if (!icons) continue;
            for (const DisplayObject* n = raw.quads[i].node; n; n = n->parent())
                if (App::tween().tweens().isTweening(n)) {
                    const DisplayObject* up = n->parent();
                    if (!up) break;
                    const auto a = up->localToGlobal({0, 0}), b = up->localToGlobal({1, 1});
                    movers.push_back({i, n, n->x(), n->y(), b.x - a.x, b.y - a.y, raw.quads[i].exact,
                                      raw.quads[i].node->localToGlobal({0, 0})});
                    moves[i] = true;
                    break;
                }
        }
        for (std::size_t i = 0; i < raw.quads.size(); ++i)
            if (!moves[i]) still.add(cover(raw.quads[i].dest), i);
        seen.assign(raw.quads.size(), 0);
    }
    static SDL_Rect cover(const SDL_FRect& f) { return {int(f.x), int(f.y), int(f.w), int(f.h)}; }
    // Every mover at its place for the frame numbered n, on the whole pixel its place falls in, as
    // the still pictures stand: an icon's exact start plus its move, not its start's pixel plus its
    // move rounded (a bob of 1.4 pixels would then cross one pixel a leg, where the picture it
    // stands for crosses one or two).
    void place(int n) {
        const auto& vessel = *raw.source.scene->mapVessel;
        const double s = vessel.scaleX();
        for (auto& m : movers) {
            auto& q = raw.quads[m.quad];
            if (!m.node) {
                const auto& w = raw.source.walkers[std::size_t(q.walker)];
                q.dest.x =
                    float(int(float(vessel.x() + s * (w.x0 + w.span * std::sin(w.phase + n * 0.05))) + q.dx));
            } else {
                q.dest.x = float(int(m.exact0.x + float((m.node->x() - m.nodeX0) * m.scaleX)));
                q.dest.y = float(int(m.exact0.y + float((m.node->y() - m.nodeY0) * m.scaleY)));
            }
        }
        bucketMovers();
    }
    // The share of movers not on the pixel their picture's place on the screen falls in now (one
    // may differ by a float's last bit at a pixel's edge).
    double offTheirPlaces() const {
        std::size_t off = 0;
        for (const auto& m : movers) {
            const auto& q = raw.quads[m.quad];
            const auto g = q.node->localToGlobal({0, 0});
            if (int(m.exact0.x + float(g.x - m.g0.x)) != int(q.dest.x) ||
                int(m.exact0.y + float(g.y - m.g0.y)) != int(q.dest.y))
                ++off;
        }
        return movers.empty() ? 0 : double(off) / double(movers.size());
    }
    void bucketMovers() {
        moving.clear();
        for (const auto& m : movers)
            moving.add(cover(raw.quads[m.quad].dest), m.quad);
    }
    void drawIn(const SDL_Rect& clip) {
        SDL_RenderSetClipRect(raw.r, &clip);
        SDL_SetRenderDrawColor(raw.r, 0x2a, 0x6f, 0xb5, 255);
        SDL_SetRenderDrawBlendMode(raw.r, SDL_BLENDMODE_NONE);
        const SDL_Rect all = clip;
        SDL_RenderFillRect(raw.r, &all);
        if (clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= kW && clip.y + clip.h >= kH) {
            for (const auto& q : raw.quads)
                SDL_RenderCopyF(raw.r, q.texture, nullptr, &q.dest);
            return;
        }
        // The pictures under the area, each once, in drawing order.
        ++visit;
        under.clear();
        const auto meet = [&](std::size_t i) {
            if (seen[i] == visit) return;
            seen[i] = visit;
            const SDL_Rect at = cover(raw.quads[i].dest);
            if (SDL_HasIntersection(&at, &clip)) under.push_back(i);
        };
        still.visit(clip, meet);
        moving.visit(clip, meet);
        std::sort(under.begin(), under.end());
        for (std::size_t i : under)
            SDL_RenderCopyF(raw.r, raw.quads[i].texture, nullptr, &raw.quads[i].dest);
    }
    // The whole picture for the frame numbered n, as the full redraw draws it.
    void drawAll(int n) {
        place(n);
        drawIn({0, 0, kW, kH});
        SDL_RenderPresent(raw.r);
    }
    // The rectangles merged until none overlap: each one, before it is kept, takes in every kept
    // one it meets (found through the tiles it covers).
    void merge() {
        merged.clear();
        alive.clear();
        areas.clear();
        for (SDL_Rect r : changed) {
            for (bool grew = true; grew;) {
                grew = false;
                areas.visit(r, [&](std::size_t k) {
                    if (grew || !alive[k] || !SDL_HasIntersection(&merged[k], &r)) return;
                    SDL_Rect u;
                    SDL_UnionRect(&merged[k], &r, &u);
                    r = u;
                    alive[k] = 0;
                    grew = true;
                });
            }
            areas.add(r, merged.size());
            merged.push_back(r);
            alive.push_back(1);
        }
        changed.clear();
        for (std::size_t k = 0; k < merged.size(); ++k)
            if (alive[k]) changed.push_back(merged[k]);
    }
    [[gnu::noinline]] void frame() {
        const int n = raw.frameNo++;
        if (!drawn) {
            drawAll(n);
            drawn = true;
            return;
        }
        const SDL_Rect screen{0, 0, kW, kH};
        changed.clear();
        for (const auto& m : movers)
            changed.push_back(cover(raw.quads[m.quad].dest));
        place(n);
        // A mover still on the same pixels draws nothing; the rest their old and new places.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < movers.size(); ++i) {
            const SDL_Rect now = cover(raw.quads[movers[i].quad].dest);
            if (SDL_RectEquals(&changed[i], &now)) continue;
            SDL_Rect both;
            SDL_UnionRect(&changed[i], &now, &both);
            if (SDL_IntersectRect(&both, &screen, &both)) changed[kept++] = both;
        }
        changed.resize(kept);
        merge();
        for (const auto& r : changed)
            drawIn(r);
        SDL_RenderPresent(raw.r);
        rectsDrawn += changed.size();
        ++framesDrawn;
    }
};

// Whether the moved-only peer's picture is the full redraw's of the same frame, pixel for pixel:
// its twin (made from the same tree, so with the same pictures) draws every picture at the places
// the peer computed for its last frame.
bool sameAsFullRedraw(MovedOnlyIsland& peer, MovedOnlyIsland& twin) {
    if (twin.raw.quads.size() != peer.raw.quads.size()) return false;
    for (std::size_t i = 0; i < twin.raw.quads.size(); ++i)
        twin.raw.quads[i].dest = peer.raw.quads[i].dest;
    twin.drawIn({0, 0, kW, kH});
    SDL_RenderPresent(twin.raw.r);
    SDL_RenderFlush(peer.raw.r);
    const auto* a = static_cast<const std::uint8_t*>(peer.raw.surface->pixels);
    const auto* b = static_cast<const std::uint8_t*>(twin.raw.surface->pixels);
    for (int y = 0; y < kH; ++y)
        if (std::memcmp(a + std::ptrdiff_t(y) * peer.raw.surface->pitch,
                        b + std::ptrdiff_t(y) * twin.raw.surface->pitch, std::size_t(kW) * 4) != 0)
            return false;
    return true;
}

// Ours and the moved-only peer alternately; the peer's picture is checked against its full redraw
// after 60 frames and again after the run. False when it differed.
template <class Ours>
bool againstMovedOnly(benchmark::State& state, Ours& ours, MovedOnlyIsland& peer) {
    MovedOnlyIsland twin(peer.raw.source, peer.icons, peer.visibleOnly);
    for (int k = 0; k < 60; ++k) {
        ours.frame();
        peer.frame();
    }
    if (!sameAsFullRedraw(peer, twin)) {
        state.SkipWithError("the moved-only picture differs from the full redraw's");
        return false;
    }
    peer.rectsDrawn = peer.framesDrawn = 0;
    benchsupport::alternateFrames(state, ours, peer);
    if (!sameAsFullRedraw(peer, twin)) {
        state.SkipWithError("the moved-only picture differs after the run");
        return false;
    }
    // Drawn where ours draws them: the movers on the pixels their pictures' places fall in.
    if (const double off = peer.offTheirPlaces(); off > 0.01) {
        state.SkipWithError("the moved-only peer's movers stand off their places");
        return false;
    }
    // Ours too: what the screen holds after the run is the whole redraw of the same tree.
    auto& harness = peer.raw.source.harness;
    const auto held = harness.screenshot();
    harness.backend().redrawNext();
    const auto whole = harness.screenshot();
    if (held && whole && held->pixels() != whole->pixels()) {
        state.SkipWithError("our picture differs from our whole redraw after the run");
        return false;
    }
    state.counters["movers"] = double(peer.movers.size());
    state.counters["peer_rects"] = peer.framesDrawn ? double(peer.rectsDrawn) / double(peer.framesDrawn) : 0;
    state.counters["changed_areas"] = peer.raw.source.harness.backend().context().stats().changedAreas;
    return true;
}

// The icons' bobbing as one loop each in the tween layer (on) or as tweens made anew each leg (off,
// the way before). Running ones turn at their next cycle's start: within 1.5 s of the island's time.
void bobInPlace(Island& i, bool on) {
    me::module::map::effect::IconBob::setInPlace(on);
    i.harness.step(40);
}

void BM_IslandFrame(benchmark::State& state) {
    auto& i = island();
    i.harness.backend().context().setDrawChangedOnly(false);
    for (auto _ : state)
        i.frame();
    i.harness.backend().context().setDrawChangedOnly(true);
    state.counters["pictures"] = double(RawIsland(i).quads.size());
}
BENCHMARK(BM_IslandFrame)->Unit(benchmark::kMillisecond);

void BM_IslandFrameRawSdl(benchmark::State& state) {
    RawIsland raw(island());
    for (auto _ : state)
        raw.frame();
}
BENCHMARK(BM_IslandFrameRawSdl)->Unit(benchmark::kMillisecond);

void BM_IslandFramePrescaledSdl(benchmark::State& state) {
    RawIsland raw(island(), true);
    for (auto _ : state)
        raw.frame();
}
BENCHMARK(BM_IslandFramePrescaledSdl)->Unit(benchmark::kMillisecond);

// Both frames alternately; the runtime's frame time and its ratio to the raw one. Arguments: the
// peer (0 scales each picture as it draws, 1 copies pictures scaled once), and whether the
// runtime keeps its scaled copies (0 is the way it drew before).
void BM_IslandFrameRatio(benchmark::State& state) {
    auto& ours = island();
    ours.harness.backend().context().setKeepScaledCopies(state.range(1) != 0);
    ours.harness.backend().context().setDrawChangedOnly(state.range(2) != 0);
    ours.harness.backend().context().setCullSubtrees(state.range(3) != 0);
    ours.harness.backend().context().setDrawOwnPixels(state.range(4) != 0);
    platform::display::drawn::setPlaceKnown(state.range(3) > 1);
    platform::display::drawn::setQuickLookup(state.range(3) > 2);
    ours.harness.backend().context().setSortedAreas(state.range(3) > 2);
    osvan::core::managers::setScheduleKept(state.range(3) > 3);
    osvan::core::components::Component::setUnheardMovesQueued(state.range(3) < 7);
    platform::display::drawn::setNodeLink(state.range(3) > 7);
    platform::display::drawn::setRevisionsListed(state.range(3) > 8);
    bobInPlace(ours, state.range(3) > 9);
    ours.harness.backend().context().setDrawFromList(state.range(3) > 10);
    // The peer takes the 32-bit ground; ours then shows the one asked for.
    ours.groundPic->setBitmapData(ours.ground32);
    RawIsland raw(ours, state.range(0) != 0);
    if (state.range(5) != 0) ours.groundPic->setBitmapData(ours.groundPalette);
    benchsupport::alternateFrames(state, ours, raw);
    state.counters["scaled_MB"] = double(ours.harness.backend().context().scaledBytes()) / (1 << 20);
    state.counters["texture_MB"] = double(ours.harness.backend().context().textureBytes()) / (1 << 20);
    ours.harness.backend().context().setDrawOwnPixels(true);
    state.counters["palette_kept"] = ours.groundPalette->indexed();
    ours.groundPic->setBitmapData(ours.ground32);
    state.counters["changed_areas"] = ours.harness.backend().context().stats().changedAreas;
    ours.harness.backend().context().setKeepScaledCopies(true);
    ours.harness.backend().context().setDrawChangedOnly(true);
    ours.harness.backend().context().setCullSubtrees(true);
    ours.harness.backend().context().setSortedAreas(true);
    platform::display::drawn::setPlaceKnown(true);
    platform::display::drawn::setQuickLookup(true);
    osvan::core::managers::setScheduleKept(true);
    osvan::core::components::Component::setUnheardMovesQueued(false);
    platform::display::drawn::setNodeLink(true);
    platform::display::drawn::setRevisionsListed(true);
    ours.harness.backend().context().setDrawFromList(true);
    me::module::map::effect::IconBob::setInPlace(true);
}
// changed_only: 0 draws the whole frame whenever anything moved (the pets walk every frame), 1
// only where it changed.
// cull: 0 visits every node (the way before subtrees were passed over by their bounds), 1 passes
// over them but has every move measure its parents again, 2 sets a moved node's box in its parents
// at once, 3 also keeps the bounds' entries met last by address and the changed areas top down, 4
// also has the timers' tick read a list of due times instead of every job (the island is filled
// once, with the depth loops of buildings without pets stopped, in every case), 8 also has a
// component's move that no one listens for queue no call and the bounds' entries reached through
// the node (7 and 8 of the large island's benchmark; its 5 and 6 are not in this one), 9 also
// checks the pictures' revisions against those listed beside them, 10 also has the icons bob as one
// loop each in the tween layer instead of as tweens made anew each leg, 11 also draws a frame drawn
// where it changed from the list of draws its first walk made, with no second walk.
// own_pixels: 0 draws every picture through a texture (a second copy of its pixels, the way
// before), 1 blits those placed without turn or flip from their own pixels.
// palette: 1 holds the ground as palette bytes (a byte a pixel), 0 at 32 bits; the peer draws
// the 32-bit one either way.
BENCHMARK(BM_IslandFrameRatio)
    ->ArgNames({"prescaled_peer", "copies", "changed_only", "cull", "own_pixels", "palette"})
    ->Args({0, 0, 0, 0, 1, 0})
    ->Args({1, 0, 0, 0, 1, 0})
    ->Args({1, 1, 0, 0, 1, 0})
    ->Args({1, 1, 1, 0, 1, 0})
    ->Args({1, 1, 1, 1, 1, 0})
    ->Args({1, 1, 1, 2, 0, 0})
    ->Args({1, 1, 1, 2, 1, 0})
    ->Args({1, 1, 1, 3, 1, 0})
    ->Args({1, 1, 1, 4, 1, 0})
    ->Args({1, 1, 1, 8, 1, 0})
    ->Args({1, 1, 1, 9, 1, 0})
    ->Args({1, 1, 1, 10, 1, 0})
    ->Args({1, 1, 1, 11, 1, 0})
    ->Args({1, 1, 1, 2, 1, 1})
    ->Args({1, 1, 1, 3, 1, 1})
    ->Args({1, 0, 1, 2, 1, 0})
    ->Args({1, 0, 1, 2, 1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void stopTweens(const DisplayObject& node) {
    App::tween().tweens().killTweensOf(&node);
    if (const auto* box = dynamic_cast<const DisplayObjectContainer*>(&node))
        for (const auto& child : box->children())
            stopTweens(*child);
}

// Every tween and every timer job or deferred call of a subtree's nodes stopped (the building
// views own their loops; their icons own their bobbing).
void stillSubtree(const DisplayObject& node) {
    App::tween().tweens().killTweensOf(&node);
    App::clearJobsOf(&node);
    if (const auto* box = dynamic_cast<const DisplayObjectContainer*>(&node))
        for (const auto& child : box->children())
            stillSubtree(*child);
}

// A larger island seen through the 200-building island's camera: the first 200 buildings on the
// same cells, the rest beside and below them in a block as wide as it is deep, the ground under
// all of them, the same walkers on its building layer; it takes the 200's place while it lives.
struct LargeIsland {
    Island& base;
    std::shared_ptr<me::model::vo::map::DragMap> map = std::make_shared<me::model::vo::map::DragMap>();
    std::shared_ptr<me::view::scene::SceneBase> scene = std::make_shared<me::view::scene::SceneBase>();
    int frameNo = 0;
    std::vector<Walker>& walkers;

    LargeIsland(Island& island, int n) : base(island), walkers(island.walkers) {
        const int cols = std::max(16, int(std::ceil(16 * std::sqrt(n / double(kBuildings)))));
        for (int i = 0; i < kBuildings; ++i)
            map->addBuild(scenebench::sampleBuilding(i, 20 + (i % 16) * 4, 20 + (i / 16) * 4));
        for (int cell = 0, i = kBuildings; i < n; ++cell) {
            const int cx = cell % cols, cy = cell / cols;
            // The 200's block keeps its own cells.
            if (cx < 16 && cy * 16 + cx < kBuildings) continue;
            map->addBuild(scenebench::sampleBuilding(i++, 20 + cx * 4, 20 + cy * 4));
        }
        auto& main = *base.main;
        main.removeChild(base.scene.get());
        main.addChildAt(scene, 0);
        scene->fillPanel(platform::data::Value::array(), map);
        scene->fillBuilds(map, false, true, true);
        base.harness.step(3);
        auto& layer = *scene->curMap;
        layer.bgroundLayout()->graphics().clear();
        double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
        for (const auto& child : layer.buildLayout()->children()) {
            minX = std::min(minX, child->x() - 200);
            maxX = std::max(maxX, child->x() + 200);
            minY = std::min(minY, child->y() - 300);
            maxY = std::max(maxY, child->y() + 40);
        }
        const auto& groundPic = base.scene->curMap->bgroundLayout()->getChildAt(0);
        auto ground = std::make_shared<Bitmap>(static_cast<const Bitmap&>(*groundPic).bitmapData());
        ground->setX(minX);
        ground->setY(minY);
        ground->setScaleX((maxX - minX) / 512);
        ground->setScaleY((maxY - minY) / 256);
        layer.bgroundLayout()->addChild(ground);
        const auto& camera = *base.scene->mapVessel;
        scene->mapVessel->setTransformMatrix(camera.transformMatrix());
        for (auto& w : walkers)
            layer.buildLayout()->addChild(w.sprite);
        frame();
        base.harness.step(2);
    }
    // Buildings left standing still, every tween and timer job of theirs and of their overlays
    // (the icons, in layers of their own) stopped: those none of whose pictures can show through
    // the camera (1), also taken out of the tree with their overlays but kept alive where they
    // were made (2), or every one but the 200-building island's own, shown or not (3).
    void stillOthers(std::int64_t how) {
        using me::model::vo::map::GameMapItem;
        auto& layer = *scene->curMap->buildLayout();
        const platform::display::Rectangle screen(-8, -8, kW + 16, kH + 16);
        const auto nodesOf = [](const std::shared_ptr<GameMapItem>& view) {
            std::vector<std::shared_ptr<DisplayObject>> nodes{view};
            for (const auto& overlay : {view->kitMc, view->resIconMc, view->sneakIconMc})
                if (overlay && overlay->parent()) nodes.push_back(overlay);
            return nodes;
        };
        std::vector<std::shared_ptr<GameMapItem>> off;
        for (const auto& child : layer.children()) {
            auto view = std::dynamic_pointer_cast<GameMapItem>(child);
            if (!view || how == 0) continue;
            bool shows = false;
            for (const auto& node : nodesOf(view))
                shows = shows || node->getBounds(&base.harness.stage()).intersects(screen);
            if (how == 3 ? std::stoi(view->itemBuild()->index) >= 10000 + kBuildings : !shows)
                off.push_back(view);
        }
        for (const auto& view : off)
            for (const auto& node : nodesOf(view)) {
                stillSubtree(*node);
                if (how > 1) {
                    detached.emplace_back(node->parent(), node);
                    node->parent()->removeChild(node.get());
                }
            }
        stilled = off.size();
        // How far apart in memory the views left in the tree lie.
        std::uintptr_t lo = UINTPTR_MAX, hi = 0;
        for (const auto& child : layer.children())
            if (dynamic_cast<const GameMapItem*>(child.get())) {
                lo = std::min(lo, std::uintptr_t(child.get()));
                hi = std::max(hi, std::uintptr_t(child.get()));
            }
        keptSpan = hi > lo ? double(hi - lo) : 0;
        base.harness.step(2);
    }
    double keptSpan = 0;
    std::vector<std::pair<DisplayObjectContainer*, std::shared_ptr<DisplayObject>>> detached;
    std::size_t stilled = 0;

    ~LargeIsland() {
        for (auto& [holder, node] : detached)
            holder->addChild(node);
        for (auto& w : walkers)
            base.scene->curMap->buildLayout()->addChild(w.sprite);
        base.main->removeChild(scene.get());
        base.main->addChildAt(base.scene, 0);
        scene->clearMap(true);
        base.harness.step(2);
    }
    // Not inlined, so that a profiler can count its frames alone.
    [[gnu::noinline]] void frame() {
        base.walk();
        base.harness.step(1);
    }
};

// The large island's frame alternating with raw SDL2 drawing what shows, each picture scaled once
// (the ground cut to its visible part). Arguments: the number of buildings, and whether subtrees
// off the screen are passed over whole and a picture larger than the screen drawn from its visible
// part (0 is the way it drew before; 1 with every move measuring its parents again, 2 with a moved
// node's box set in its parents at once, 3 with the bounds' entries met last kept by address and the
// changed areas top down, 4 with the timers' due times listed and the depth loops of buildings
// without pets stopped, 5 with a scaled copy's rows blended four pixels at once, 6 also with the
// children of a container of many whose boxes meet no changed area passed over in a frame drawn
// where it changed, 7 also with a component's move that no one listens for queueing no call, 8
// also with the bounds' entries reached through the node instead of by its address, 9 also with
// the pictures' revisions checked against those listed beside them instead of in their entries, 10
// also with the icons bobbing as one loop each in the tween layer instead of as tweens made anew
// each leg, 11 also with a frame drawn where it changed drawn from the list of draws its first walk
// made, with no second walk, 12 also with the draws of unchanged subtrees taken again from the last
// walk).
void largeIslandFrame(benchmark::State& state, std::int64_t others, bool movedOnlyPeer = false) {
    auto& base = island();
    // Before the fill: the buildings' depth loops start as they are made.
    me::model::vo::map::DragonBuilding::setDepthSortWithPetsOnly(state.range(1) > 3);
    bobInPlace(base, state.range(1) > 9);
    LargeIsland large(base, int(state.range(0)));
    auto& ctx = base.harness.backend().context();
    const bool cull = state.range(1) != 0;
    ctx.setCullSubtrees(cull);
    ctx.setDrawVisiblePart(cull);
    platform::display::drawn::setPlaceKnown(state.range(1) > 1);
    platform::display::drawn::setQuickLookup(state.range(1) > 2);
    ctx.setSortedAreas(state.range(1) > 2);
    osvan::core::managers::setScheduleKept(state.range(1) > 3);
    ctx.setBlendRowsFourAtOnce(state.range(1) > 4);
    ctx.setPassUnchanged(state.range(1) > 5);
    osvan::core::components::Component::setUnheardMovesQueued(state.range(1) < 7);
    platform::display::drawn::setNodeLink(state.range(1) > 7);
    platform::display::drawn::setRevisionsListed(state.range(1) > 8);
    ctx.setDrawFromList(state.range(1) > 10);
    ctx.setReuseUnchanged(state.range(1) > 11);
    large.stillOthers(others);
    state.counters["tweens"] = double(App::tween().tweens().activeCount());
    state.counters["timer_jobs"] = double(App::timer().count());
    if (movedOnlyPeer) {
        MovedOnlyIsland peer(base, true, true);
        againstMovedOnly(state, large, peer);
        state.counters["pictures_shown"] = double(peer.raw.quads.size());
    } else {
        RawIsland raw(base, true, true);
        raw.frameNo = base.frameNo;
        benchsupport::alternateFrames(state, large, raw);
        state.counters["pictures_shown"] = double(raw.quads.size());
    }
    state.counters["stilled"] = double(large.stilled);
    state.counters["views_span_MB"] = large.keptSpan / (1 << 20);
    state.counters["subtrees_passed"] = ctx.stats().culledSubtrees;
    state.counters["changed_areas"] = ctx.stats().changedAreas;
    state.counters["unchanged_passed"] = ctx.stats().unchangedSubtrees;
    state.counters["reused_subtrees"] = ctx.stats().reusedSubtrees;
    ctx.setCullSubtrees(true);
    ctx.setDrawVisiblePart(true);
    ctx.setSortedAreas(true);
    platform::display::drawn::setPlaceKnown(true);
    platform::display::drawn::setQuickLookup(true);
    osvan::core::managers::setScheduleKept(true);
    ctx.setBlendRowsFourAtOnce(true);
    ctx.setPassUnchanged(true);
    osvan::core::components::Component::setUnheardMovesQueued(false);
    platform::display::drawn::setNodeLink(true);
    platform::display::drawn::setRevisionsListed(true);
    ctx.setDrawFromList(true);
    ctx.setReuseUnchanged(true);
    me::model::vo::map::DragonBuilding::setDepthSortWithPetsOnly(true);
    me::module::map::effect::IconBob::setInPlace(true);
}
void BM_LargeIslandFrameRatio(benchmark::State& state) {
    largeIslandFrame(state, 0);
}
BENCHMARK(BM_LargeIslandFrameRatio)
    ->ArgNames({"buildings", "cull"})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({1000, 2})
    ->Args({1000, 3})
    ->Args({3000, 0})
    ->Args({3000, 1})
    ->Args({3000, 2})
    ->Args({3000, 3})
    ->Args({1000, 4})
    ->Args({3000, 4})
    ->Args({1000, 5})
    ->Args({3000, 5})
    ->Args({1000, 6})
    ->Args({3000, 6})
    ->Args({1000, 7})
    ->Args({3000, 7})
    ->Args({1000, 8})
    ->Args({3000, 8})
    ->Args({1000, 9})
    ->Args({3000, 9})
    ->Args({1000, 10})
    ->Args({3000, 10})
    ->Args({1000, 11})
    ->Args({3000, 11})
    ->Args({1000, 12})
    ->Args({3000, 12})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The large island's frame against the peer that redraws only what moved (the icons bobbing and
// the walkers walking on both sides, the peer drawing what shows), every switch on.
void BM_LargeIslandFrameMovedOnlyRatio(benchmark::State& state) {
    largeIslandFrame(state, 0, true);
}
BENCHMARK(BM_LargeIslandFrameMovedOnlyRatio)
    ->ArgNames({"buildings", "cull"})
    ->Args({1000, 11})
    ->Args({3000, 11})
    ->Args({1000, 12})
    ->Args({3000, 12})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same frame, split: the 200-building island filled as the large one is, and the 3,000
// one with its off-screen buildings as they are (0), left standing still with every tween and
// timer job of theirs stopped (1), or also taken out of the tree but kept alive among the shown
// ones' allocations (2): what is left is the drawing of what shows among many nodes, then among
// much memory only; 3 keeps only the 200's own buildings in the tree, the others made between
// them, so that it draws what the 200-building island draws from memory spread as the 3,000's.
void BM_LargeIslandFrameSplit(benchmark::State& state) {
    largeIslandFrame(state, state.range(2));
}
// BENCH_ITERATIONS=n runs each case n frames exactly, once (for counting under a cache simulator).
void fixedIterations(benchmark::internal::Benchmark* b) {
    if (const char* n = std::getenv("BENCH_ITERATIONS")) b->Iterations(std::atoi(n));
}
BENCHMARK(BM_LargeIslandFrameSplit)
    ->ArgNames({"buildings", "cull", "others"})
    ->Args({200, 8, 0})
    ->Args({3000, 8, 0})
    ->Args({3000, 8, 1})
    ->Args({3000, 8, 2})
    ->Args({3000, 8, 3})
    ->Args({200, 9, 0})
    ->Args({3000, 9, 0})
    ->Args({3000, 9, 1})
    ->Args({3000, 9, 3})
    ->Args({200, 10, 0})
    ->Args({3000, 10, 0})
    ->Args({3000, 10, 1})
    ->Args({200, 11, 0})
    ->Args({3000, 11, 0})
    ->Args({3000, 11, 1})
    ->Args({3000, 11, 3})
    ->Apply(fixedIterations)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Ours against the moved-only peer, alternately, everything on (the client's defaults). Argument:
// icons 1 has the icons bob on both sides, 0 stops every tween on the map first (only the walkers
// move; runs after every case that wants them bobbing, since nothing starts them again). The
// peer's picture is checked against its full redraw after 60 frames and again after the run.
// reuse 0: every walk enters every subtree (RenderContext::setReuseUnchanged off).
void BM_IslandFrameMovedOnlyRatio(benchmark::State& state) {
    auto& ours = island();
    const bool icons = state.range(0) != 0;
    if (!icons) stopTweens(*ours.scene);
    auto& ctx = ours.harness.backend().context();
    ctx.setReuseUnchanged(state.range(1) != 0);
    ours.harness.step(2);
    MovedOnlyIsland peer(ours, icons);
    againstMovedOnly(state, ours, peer);
    state.counters["reused_subtrees"] = ctx.stats().reusedSubtrees;
    ctx.setReuseUnchanged(true);
}
BENCHMARK(BM_IslandFrameMovedOnlyRatio)
    ->ArgNames({"icons", "reuse"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// 300 frames an iteration after two to settle: the process's CPU time a frame, the frames shown
// of 300 and the counted changes a frame, as counters.
void idleFrames(benchmark::State& state, Island& i) {
    auto& backend = i.harness.backend();
    constexpr int kFrames = 300;
    double cpu = 0, presented = 0, changes = 0;
    for (auto _ : state) {
        i.harness.step(2);  // settle after the last change
        const auto shown = backend.presentedFrames();
        const auto counted = platform::display::drawn::changeCount();
        timespec a{}, b{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &a);
        i.harness.step(kFrames);
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &b);
        cpu += double(b.tv_sec - a.tv_sec) * 1e3 + double(b.tv_nsec - a.tv_nsec) / 1e6;
        presented += double(backend.presentedFrames() - shown);
        changes += double(platform::display::drawn::changeCount() - counted);
    }
    const double n = double(state.iterations());
    state.counters["cpu_ms_per_frame"] = cpu / n / kFrames;
    state.counters["presented_of_300"] = presented / n;
    state.counters["changes_per_frame"] = changes / n / kFrames;
    state.counters["core_pct_at_24fps"] = cpu / n / kFrames * 24 / 10;
}

// The whole large island fitted on the screen: both cameras (ours draws through the large
// scene's, the raw peer places the walkers by the 200's) zoomed out until every building, the
// ground and the walkers show, centred; the 200's camera put back when it goes.
struct ZoomedOut {
    LargeIsland& large;
    platform::display::Matrix kept;
    ZoomedOut(Island& base, LargeIsland& large)
        : large(large), kept(base.scene->mapVessel->transformMatrix()) {
        auto& vessel = *large.scene->mapVessel;
        vessel.setTransformMatrix(platform::display::Matrix());
        const auto r = vessel.getBounds(vessel.parent());
        const double s = std::min(kW / r.width, kH / r.height);
        const platform::display::Matrix fit(s, 0, 0, s, (kW - r.width * s) / 2 - r.x * s,
                                            (kH - r.height * s) / 2 - r.y * s);
        vessel.setTransformMatrix(fit);
        base.scene->mapVessel->setTransformMatrix(fit);
        large.frame();
        base.harness.step(30);  // the scaled copies of the new size made
        this->base = &base;
    }
    ~ZoomedOut() { base->scene->mapVessel->setTransformMatrix(kept); }
    Island* base = nullptr;
};

// The zoomed-out island's frame (walkers walking, icons bobbing) alternating with the raw peer
// drawing every picture that shows, each scaled once, every switch on. ISLAND_FRAME_PNG=file
// writes our first frame of the first run, however many runs the benchmark library makes.
void BM_ZoomedOutIslandFrameRatio(benchmark::State& state) {
    auto& base = island();
    base.harness.backend().context().setReuseUnchanged(state.range(1) != 0);
    base.harness.backend().context().setWeighAreas(state.range(2) != 0);
    LargeIsland large(base, int(state.range(0)));
    ZoomedOut zoom(base, large);
    static bool written = false;
    if (const char* png = std::getenv("ISLAND_FRAME_PNG"); png && !written) {
        base.harness.savePng(png);
        written = true;
    }
    RawIsland raw(base, true, true);
    raw.frameNo = base.frameNo;
    benchsupport::alternateFrames(state, large, raw);
    auto& ctx = base.harness.backend().context();
    state.counters["pictures_shown"] = double(raw.quads.size());
    state.counters["changed_areas"] = ctx.stats().changedAreas;
    state.counters["reused_subtrees"] = ctx.stats().reusedSubtrees;
    state.counters["quads_drawn"] = ctx.stats().drawn;
    ctx.setReuseUnchanged(true);
    ctx.setWeighAreas(true);
}
// reuse 0: every walk enters every subtree and a frame drawn whole walks the tree again
// (RenderContext::setReuseUnchanged off). weigh 0: drawn in the changed areas however many
// (RenderContext::setWeighAreas off).
BENCHMARK(BM_ZoomedOutIslandFrameRatio)
    ->ArgNames({"buildings", "reuse", "weigh"})
    ->Args({1000, 0, 0})
    ->Args({1000, 1, 0})
    ->Args({3000, 0, 0})
    ->Args({3000, 1, 0})
    ->Args({1000, 1, 1})
    ->Args({3000, 1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same zoomed-out frame against the careful peer that redraws only what moved (the walkers and
// the bobbing icons on both sides), every switch on.
void BM_ZoomedOutIslandFrameMovedOnlyRatio(benchmark::State& state) {
    auto& base = island();
    LargeIsland large(base, int(state.range(0)));
    ZoomedOut zoom(base, large);
    MovedOnlyIsland peer(base, true, true);
    againstMovedOnly(state, large, peer);
    auto& ctx = base.harness.backend().context();
    state.counters["pictures_shown"] = double(peer.raw.quads.size());
    state.counters["reused_subtrees"] = ctx.stats().reusedSubtrees;
    state.counters["quads_drawn"] = ctx.stats().drawn;
}
BENCHMARK(BM_ZoomedOutIslandFrameMovedOnlyRatio)
    ->ArgNames({"buildings"})
    ->Arg(1000)
    ->Arg(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The zoomed-out island with no walker walking: 300 frames, the process's CPU time a frame and how
// many were shown. Arguments: the buildings; whether the collect icons bob (1) or every tween on
// the map was stopped (0: nothing moves); pass_still 0 walks the tree every frame to find that
// nothing changed (the way it was before).
void BM_ZoomedOutIdleFrame(benchmark::State& state) {
    auto& base = island();
    LargeIsland large(base, int(state.range(0)));
    ZoomedOut zoom(base, large);
    auto& backend = base.harness.backend();
    backend.context().setPassStillFrames(state.range(2) != 0);
    backend.context().setReuseUnchanged(state.range(3) != 0);
    backend.context().setWeighAreas(state.range(4) != 0);
    if (state.range(1) == 0) stopTweens(*large.scene);
    const std::uint64_t wholeBefore = backend.context().drawnWholeByCost();
    idleFrames(state, base);
    state.counters["reused_subtrees"] = backend.context().stats().reusedSubtrees;
    state.counters["quads_drawn"] = backend.context().stats().drawn;
    state.counters["changed_areas"] = backend.context().stats().changedAreas;
    // Of the 302 frames an iteration steps (two to settle), those drawn whole by their cost.
    state.counters["whole_by_cost_share"] =
        double(backend.context().drawnWholeByCost() - wholeBefore) / double(state.iterations()) / 302;
    backend.context().setPassStillFrames(true);
    backend.context().setReuseUnchanged(true);
    backend.context().setWeighAreas(true);
}
// reuse 0: RenderContext::setReuseUnchanged off; weigh 0: RenderContext::setWeighAreas off.
BENCHMARK(BM_ZoomedOutIdleFrame)
    ->ArgNames({"buildings", "icons", "pass_still", "reuse", "weigh"})
    ->Args({1000, 0, 0, 1, 1})
    ->Args({1000, 0, 1, 1, 1})
    ->Args({3000, 0, 0, 1, 1})
    ->Args({3000, 0, 1, 1, 1})
    ->Args({1000, 1, 1, 0, 0})
    ->Args({1000, 1, 1, 1, 0})
    ->Args({3000, 1, 1, 0, 0})
    ->Args({3000, 1, 1, 1, 0})
    ->Args({1000, 1, 1, 1, 1})
    ->Args({3000, 1, 1, 1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The island standing still: 300 frames, the process's CPU time per frame, and how many of them
// were drawn and shown. Arguments: 1 draws every frame anyway (the way it was before); whether
// the icons over the buildings bob as in the game (the screen changes every frame) or every
// tween on the map was stopped (nothing on the screen moves; runs last, nothing starts again);
// from_list 0 draws a frame drawn where it changed by a second walk instead of from the list of
// draws; in_place 1 has the icons bob as one loop each in the tween layer, 0 as tweens made anew
// each leg.
void BM_IslandIdleFrame(benchmark::State& state) {
    auto& i = island();
    bobInPlace(i, state.range(4) != 0);
    auto& backend = i.harness.backend();
    backend.setDrawUnchanged(state.range(0) != 0);
    backend.context().setDrawChangedOnly(state.range(2) != 0);
    backend.context().setDrawFromList(state.range(3) != 0);
    // Their bobbing (every tween on the map) stopped: nothing on the screen moves.
    if (state.range(1) == 0) stopTweens(*i.scene);
    idleFrames(state, i);
    backend.setDrawUnchanged(false);
    backend.context().setDrawChangedOnly(true);
    backend.context().setDrawFromList(true);
    me::module::map::effect::IconBob::setInPlace(true);
}
BENCHMARK(BM_IslandIdleFrame)
    ->ArgNames({"draw_unchanged", "icons", "changed_only", "from_list", "in_place"})
    ->Args({1, 1, 0, 1, 0})
    ->Args({1, 1, 0, 1, 1})
    ->Args({0, 1, 0, 1, 0})
    ->Args({0, 1, 0, 1, 1})
    ->Args({0, 1, 1, 0, 0})
    ->Args({0, 1, 1, 1, 0})
    ->Args({0, 1, 1, 0, 1})
    ->Args({0, 1, 1, 1, 1})
    ->Args({1, 0, 0, 1, 1})
    ->Args({0, 0, 0, 1, 1})
    ->Args({0, 0, 1, 0, 1})
    ->Args({0, 0, 1, 1, 1})
    ->Unit(benchmark::kMillisecond);
// With nothing but the walkers moving: after the idle island's still cases.
BENCHMARK(BM_IslandFrameMovedOnlyRatio)
    ->ArgNames({"icons", "reuse"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
