#include "platform/display/RenderContext.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <exception>
#include <string>
#include <type_traits>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BitmapFilter.h"
#include "platform/display/DisplayLog.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/DrawnBounds.h"
#include "platform/display/Graphics.h"
#include "platform/display/NodeCount.h"
#include "platform/display/PlacedBox.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace platform::display {

namespace {

constexpr std::uint64_t kEvictAfterFrames = 120;
// A scaled copy not drawn for this many frames goes (a zoom step leaves the old sizes behind).
constexpr std::uint64_t kScaledIdleFrames = 24;
// The smaller caches' sweeps over their scattered entries (their owners' counts, their last
// frames) run once in so many frames; the textures, scaled copies and views, which hold the most
// pixels, are swept every frame (a gone picture's pixels are let go at once: the peak of a zoom).
constexpr std::uint64_t kSweepFrames = 16;
// Past so many changed pictures, or half the screen, a frame is drawn whole; with the draws of
// unchanged subtrees taken again, drawing many small areas from the list stays cheaper than that.
constexpr std::size_t kMaxChanges = 512, kMaxChangesReused = 4096;

std::uint8_t channel(double v) {
    if (v == 1.0) return 255;  // no tint: every picture drawn plainly asks for four of these
    return static_cast<std::uint8_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
}

// SDL's generic blend of straight ARGB8888 (what its scaling and triangle blits use), to the same
// integer steps; the two ends without the arithmetic, where it gives the same.
inline std::uint32_t blendPixel(std::uint32_t s, std::uint32_t d, std::uint32_t modR, std::uint32_t modG,
                                std::uint32_t modB, std::uint32_t modA, bool modColour, bool modAlpha) {
    std::uint32_t sa = s >> 24, sr = (s >> 16) & 0xff, sg = (s >> 8) & 0xff, sb = s & 0xff;
    if (modColour) {
        sr = sr * modR / 255;
        sg = sg * modG / 255;
        sb = sb * modB / 255;
    }
    if (modAlpha) sa = sa * modA / 255;
    if (sa == 0) return d;
    if (sa == 255) return 0xff000000u | sr << 16 | sg << 8 | sb;
    sr = sr * sa / 255;
    sg = sg * sa / 255;
    sb = sb * sa / 255;
    const std::uint32_t k = 255 - sa;
    return (sa + k * (d >> 24) / 255) << 24 | (sr + k * ((d >> 16) & 0xff) / 255) << 16 |
           (sg + k * ((d >> 8) & 0xff) / 255) << 8 | (sb + k * (d & 0xff) / 255);
}

void mix(std::uint64_t& h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}
// SDL_IntersectRect's answer and cut (out may be a or b), inline: asked a few times for every
// area and every draw.
bool cutTo(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
    if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) {
        out.w = out.h = 0;
        return false;
    }
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    out = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    return out.w > 0 && out.h > 0;
}
// SDL_HasIntersectionF's answer, inline.
bool meetsF(const SDL_FRect& a, const SDL_FRect& b) {
    if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) return false;
    return std::min(a.x + a.w, b.x + b.w) > std::max(a.x, b.x) &&
           std::min(a.y + a.h, b.y + b.h) > std::max(a.y, b.y);
}
// v == floor(v), without the library's floor (a few steps on every picture drawn from a copy):
// from 2^52 on every double is whole.
bool wholeNumber(double v) {
    return !(std::abs(v) < 4503599627370496.0) ? !std::isnan(v) : v == double(std::int64_t(v));
}
// Every bit of v moves about half the bits of the result.
std::uint64_t spread(std::uint64_t v) {
    v = (v ^ (v >> 30)) * 0xbf58476d1ce4e5b9ull;
    v = (v ^ (v >> 27)) * 0x94d049bb133111ebull;
    return v ^ (v >> 31);
}
void mixD(std::uint64_t& h, double d) {
    std::uint64_t v;
    std::memcpy(&v, &d, sizeof v);
    mix(h, v);
}

// Changes when anything that shows in the subtree changes.
std::uint64_t signature(const DisplayObject& n) {
    std::uint64_t h = n.revision();
    const Matrix& m = n.transformMatrix();
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, n.alpha()})
        mixD(h, v);
    mix(h, n.visible());
    if (auto* b = dynamic_cast<const Bitmap*>(&n); b && b->bitmapData()) {
        mix(h, reinterpret_cast<std::uintptr_t>(b->bitmapData().get()));
        mix(h, b->bitmapData()->version());
    }
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&n))
        for (auto& k : c->children())
            mix(h, signature(*k));
    return h;
}

// The parts of a row's spans within columns [x0, x1), the spans' columns shifted by `shift`:
// `opaque(a, b)` for those of opaque runs, `rest(a, b)` for the others; clear gaps are passed over.
template <typename Spans, typename Opaque, typename Rest>
void eachSpanPart(const Spans& spans, std::size_t row, int shift, int x0, int x1, Opaque&& opaque,
                  Rest&& rest) {
    auto s = spans.spans.data() + spans.rowStart[row];
    const auto end = spans.spans.data() + spans.rowStart[row + 1];
    for (; s != end && s->from + shift < x1; ++s) {
        const int a = std::max(s->from + shift, x0), b = std::min(s->to + shift, x1);
        if (a >= b) continue;
        if (s->opaque)
            opaque(a, b);
        else
            rest(a, b);
    }
}

// n pixels copied; a short run in place, where a library call would cost more than the copy.
inline void copyRun(std::uint32_t* to, const std::uint32_t* from, int n) {
    if (n > 32) {
        std::memcpy(to, from, std::size_t(n) * sizeof(std::uint32_t));
        return;
    }
#if defined(__SSE2__) && defined(__x86_64__)
    // Fours from both ends, overlapping in the middle (the same texels again): no loop whose end
    // is guessed wrong for each run's length.
    const auto four = [&](int x) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x)));
    };
    if (n >= 4) {
        if (n > 16) {
            four(8);
            four(12);
            four(n - 16);
            four(n - 12);
        }
        if (n > 8) {
            four(4);
            four(n - 8);
        }
        four(0);
        four(n - 4);
        return;
    }
    if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
#else
    for (int x = 0; x < n; ++x)
        to[x] = from[x];
#endif
}

// n pixels of one colour, four at a store (the library's fill stores one at a time here).
inline void fillRun(std::uint32_t* to, int n, std::uint32_t colour) {
    int x = 0;
#if defined(__SSE2__) && defined(__x86_64__)
    const __m128i four = _mm_set1_epi32(std::int32_t(colour));
    for (; x + 4 <= n; x += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), four);
#endif
    for (; x < n; ++x)
        to[x] = colour;
}

// What drawing a node reads of it lies in its first 304 bytes (a sprite's graphics at the end),
// six cache lines wherever the node starts in one.
inline void prefetchNode(const DisplayObject* node) {
    const char* p = reinterpret_cast<const char*>(node);
    for (int line = 0; line < 6; ++line)
        __builtin_prefetch(p + line * 64);
}

// Expired when nothing owns `obj`. Made without locking it: a lock and its release are two
// atomic steps more, on every picture drawn.
template <typename T>
std::weak_ptr<const T> weakOf(const T& obj) {
    auto weak = const_cast<T&>(obj).weak_from_this();
    if constexpr (std::is_same_v<decltype(weak), std::weak_ptr<T>>) {
        return weak;
    } else {
        // Owned as a base: only a lock reaches the derived object's pointer.
        auto s = weak.lock();
        if (!s) return {};
        return std::static_pointer_cast<const T>(s);
    }
}

// Whether `a`, alive, is a reference to what `b` refers to: the same owner, compared without
// locking either.
template <typename T>
bool sameLiveOwner(const std::weak_ptr<T>& a, const std::weak_ptr<T>& b) {
    return !a.expired() && !a.owner_before(b) && !b.owner_before(a);
}

// A hidden subtree draws nothing whatever it holds (a mask shows through its shape even so).
std::uint64_t sceneMix(const DisplayObject& n, bool asMask = false) {
    std::uint64_t h = reinterpret_cast<std::uintptr_t>(&n);
    if (!n.visible() && !asMask) return h;
    mix(h, n.revision());
    const Matrix& m = n.transformMatrix();
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, n.alpha()})
        mixD(h, v);
    mix(h, std::uint64_t(n.visible()) | std::uint64_t(n.isMask()) << 1);
    if (const auto& r = n.scrollRect())
        for (double v : {r->x, r->y, r->width, r->height})
            mixD(h, v);
    if (const auto& mask = n.mask()) mix(h, sceneMix(*mask, true));
    if (auto* b = dynamic_cast<const Bitmap*>(&n)) {
        if (const auto& d = b->bitmapData()) {
            mix(h, reinterpret_cast<std::uintptr_t>(d.get()));
            mix(h, d->version() << 1 | std::uint64_t(d->disposed()));
        }
        mix(h, b->smoothing());
    } else if (auto* sh = dynamic_cast<const Shape*>(&n)) {
        mix(h, sh->graphics().revision());
    }
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&n)) {
        if (auto* sp = dynamic_cast<const Sprite*>(c)) mix(h, sp->graphics().revision());
        mix(h, c->children().size());
        for (auto& k : c->children())
            mix(h, sceneMix(*k));
    }
    return h;
}

// A surface over a picture's own pixels (no copy); the picture must outlive it.
SDL_Surface* surfaceOver(const BitmapData& bmp) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bmp.pixels().data()), bmp.width(),
                                              bmp.height(), 32, bmp.width() * 4, SDL_PIXELFORMAT_ARGB8888);
}

// The rows of rectangle r of a picture, as 32-bit pixels, into the top left of out.
void copyPart(const BitmapData& bmp, const SDL_Rect& r, SDL_Surface* out) {
    for (int y = 0; y < r.h; ++y)
        bmp.readRow(r.x, r.y + y, r.w,
                    reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) +
                                                     std::ptrdiff_t(y) * out->pitch));
}

// Rectangle s of a picture stretched over the whole of out as SDL's unblended nearest stretch
// does it (16.16 steps from half a step), read from the picture's palette bytes.
void stretchPart(const BitmapData& bmp, const SDL_Rect& s, SDL_Surface* out) {
    const std::uint32_t incx = (std::uint32_t(s.w) << 16) / std::uint32_t(out->w),
                        incy = (std::uint32_t(s.h) << 16) / std::uint32_t(out->h);
    const std::uint8_t* indices = bmp.indices().data();
    const std::uint32_t* colours = bmp.palette().data();
    std::vector<std::uint32_t> cols(std::size_t(out->w));
    for (int x = 0; x < out->w; ++x)
        cols[std::size_t(x)] = std::uint32_t(s.x) + ((incx / 2 + std::uint32_t(x) * incx) >> 16);
    for (int y = 0; y < out->h; ++y) {
        const std::size_t sy = std::size_t(s.y) + ((incy / 2 + std::uint32_t(y) * incy) >> 16);
        const std::uint8_t* from = indices + sy * std::size_t(bmp.width());
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) +
                                                     std::ptrdiff_t(y) * out->pitch);
        for (int x = 0; x < out->w; ++x)
            row[x] = colours[from[cols[std::size_t(x)]]];
    }
}

// A texture filled from a picture held as palette bytes, a band of rows at a time.
void uploadIndexed(SDL_Texture* tex, const BitmapData& bmp) {
    constexpr int kBand = 64;
    std::vector<std::uint32_t> band(std::size_t(bmp.width()) * kBand);
    for (int y = 0; y < bmp.height(); y += kBand) {
        const int rows = std::min(kBand, bmp.height() - y);
        for (int i = 0; i < rows; ++i)
            bmp.readRow(0, y + i, bmp.width(), band.data() + std::size_t(i) * std::size_t(bmp.width()));
        const SDL_Rect r{0, y, bmp.width(), rows};
        SDL_UpdateTexture(tex, &r, band.data(), bmp.width() * 4);
    }
}

void upload(SDL_Texture* tex, const BitmapData& bmp) {
    if (bmp.indexed())
        uploadIndexed(tex, bmp);
    else
        SDL_UpdateTexture(tex, nullptr, bmp.pixels().data(), bmp.width() * 4);
}

// SDL's blended fill of one pixel: the colour weighted by its alpha once, each channel of what is
// there kept by 255 - a.
inline std::uint32_t fillPixel(std::uint32_t d, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                               std::uint32_t a) {
    const std::uint32_t k = 255 - a;
    return ((d >> 24) * k / 255 + a) << 24 | (((d >> 16) & 0xff) * k / 255 + r * a / 255) << 16 |
           (((d >> 8) & 0xff) * k / 255 + g * a / 255) << 8 | ((d & 0xff) * k / 255 + b * a / 255);
}

// SDL's blended fill over n pixels of a row (below, beside the other blends).
void fillRowsFour(std::uint32_t* row, int n, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                  std::uint32_t a);

// SDL's blit of a straight ARGB8888 picture onto ARGB8888 with its own alpha, nothing modulated:
// a clear texel leaves the pixel, an opaque one is copied, any other weighs each lane by >> 8
// apart, the texel's alpha lane counting as 255 (not the generic blend's / 255).
inline std::uint32_t blitPixel(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const std::uint32_t k = 255 - a;
    return ((255 * a >> 8) + ((d >> 24) * k >> 8)) << 24 |
           ((((s >> 16) & 0xff) * a >> 8) + (((d >> 16) & 0xff) * k >> 8)) << 16 |
           ((((s >> 8) & 0xff) * a >> 8) + (((d >> 8) & 0xff) * k >> 8)) << 8 |
           (((s & 0xff) * a >> 8) + ((d & 0xff) * k >> 8));
}

// blitPixel over n pixels of a row, `from` beside `to` (below, beside the other blends).
void blitRow(const std::uint32_t* from, std::uint32_t* to, int n);

// Each context's serial, never given twice (a context made where another was is another).
std::atomic<std::uint64_t> contextsMade{0};

}  // namespace

std::uint64_t RenderContext::sceneSignature(const Stage& stage) {
    std::uint64_t h = sceneMix(stage);
    mix(h, stage.backgroundColor());
    mix(h, std::uint64_t(std::uint32_t(stage.stageWidth())) << 32 | std::uint32_t(stage.stageHeight()));
    mix(h, reinterpret_cast<std::uintptr_t>(stage.focus()));
    // A node put in since the last look may sit where a freed one was, with the same counts.
    mix(h, displayObjectsPlaced());
    return h;
}

RenderContext::RenderContext(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height), serial_(++contextsMade) {
    SDL_RendererInfo info{};
    int lw = 0, lh = 0;
    float sx = 1, sy = 1;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
        SDL_RenderGetScale(renderer_, &sx, &sy);
        softwareOneToOne_ = (info.flags & SDL_RENDERER_SOFTWARE) && lw == 0 && lh == 0 && sx == 1 && sy == 1;
        keepScaled_ = softwareOneToOne_;
    }
}

void RenderContext::setDrawTurned(bool on) {
    drawTurned_ = on;
}

void RenderContext::setMovesOnPixels(bool on) {
    movesOnPixels_ = on;
    if (!on) drawn::dropBands();
}

void RenderContext::setKeepScaledCopies(bool on) {
    keepScaled_ = on && softwareOneToOne_;
    if (!keepScaled_)
        while (!scaled_.empty())
            dropScaled(scaled_.begin());
}

RenderContext::~RenderContext() {
    for (auto& [k, e] : textures_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [k, e] : scaled_)
        if (e.copy) SDL_FreeSurface(e.copy);
    for (auto& [k, e] : views_)
        if (e.view) SDL_FreeSurface(e.view);
    if (visiblePartSurface_) SDL_FreeSurface(visiblePartSurface_);
    if (scratch_) SDL_FreeSurface(scratch_);
}

void RenderContext::setSize(int width, int height) {
    // Where a copy crosses the target's edge hangs on its size.
    if (width != width_ || height != height_) carried_.clear();
    width_ = width;
    height_ = height;
}

void RenderContext::beginFrame() {
    ++frame_;
    stats_ = {};
    clips_.clear();
    currentDamage_ = nullptr;
    SDL_RenderSetClipRect(renderer_, nullptr);
    appliedClip_ = wantedClip_ = Box{0, 0, -1, -1};
    gridFor_ = nullptr;
    maskKept_ = false;
}

void RenderContext::endFrame() {
    frameTemps_.clear();
    const std::uint64_t phase = frame_ % kSweepFrames;
    // The caches that hold the most pixels are looked over only where an entry may go: a picture
    // has gone since the last look, an entry was made for one no longer alive, or the oldest entry
    // kept then may have idled past its frames (entries are only drawn later, never earlier).
    const std::uint64_t gone = BitmapData::goneCount();
    const bool anyGone = !sweepWhenDue_ || sweepDue_ || gone != sweptGone_;
    sweptGone_ = gone;
    sweepDue_ = false;
    // An entry drawn in this frame stays without a look at its owner's count (a read elsewhere in
    // memory): its picture lived then, and the next frame's sweep finds it if it is gone. `drop`
    // lets an entry go and gives the one after it.
    const auto sweep = [&](auto& cache, std::uint64_t& oldest, std::uint64_t idle, auto&& drop) {
        if (!anyGone && frame_ - oldest <= idle) return;
        oldest = frame_;
        for (auto it = cache.begin(); it != cache.end();) {
            if (it->second.lastUsed != frame_ &&
                (it->second.owner.expired() || frame_ - it->second.lastUsed > idle)) {
                it = drop(it);
            } else {
                oldest = std::min(oldest, it->second.lastUsed);
                ++it;
            }
        }
    };
    sweep(textures_, oldestTexture_, kEvictAfterFrames, [&](auto it) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        textureBytes_ -= it->second.bytes;
        ++entriesGone_;
        return textures_.erase(it);
    });
    // Over the budget the least recently drawn go, never one this frame drew (it is drawn again
    // from its picture when it comes back).
    while (textureBytes_ > textureBudget_) {
        auto oldest = textures_.end();
        for (auto it = textures_.begin(); it != textures_.end(); ++it)
            if (it->second.lastUsed < frame_ &&
                (oldest == textures_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == textures_.end()) break;
        if (oldest->second.texture) SDL_DestroyTexture(oldest->second.texture);
        textureBytes_ -= oldest->second.bytes;
        textures_.erase(oldest);
        ++entriesGone_;
    }
    sweep(scaled_, oldestScaled_, kScaledIdleFrames, [&](auto it) {
        dropScaled(it++);
        return it;
    });
    sweep(views_, oldestView_, kEvictAfterFrames, [&](auto it) {
        if (it->second.view) SDL_FreeSurface(it->second.view);
        return views_.erase(it);
    });
    // One of the smaller caches swept a frame, the others passed over.
    if (phase == 6) {
        // Kept while their picture lives: a subtree's draws taken again from the last walk keep the
        // signatures made with them.
        if (std::erase_if(identities_, [&](const auto& kv) { return kv.second.owner.expired(); }) > 0)
            std::fill(std::begin(identitiesMet_), std::end(identitiesMet_), IdentityMet{});
        // An entry gone: every graphics' link to one is stale.
        if (std::erase_if(rasters_, [&](const auto& kv) {
                return kv.second.owner.expired() || frame_ - kv.second.lastUsed > kEvictAfterFrames;
            }) > 0)
            ++rasterEpoch_;
    }
    if (phase != 11) return;
    entriesGone_ += std::erase_if(tints_, [&](const auto& kv) {
        return kv.second.owner.expired() || frame_ - kv.second.lastUsed > kEvictAfterFrames;
    });
    std::erase_if(covers_, [&](const auto& kv) {
        return kv.second.owner.expired() || frame_ - kv.second.lastUsed > kEvictAfterFrames;
    });
    std::erase_if(masks_, [&](const auto& kv) {
        return kv.second.owner.expired() || frame_ - kv.second.lastUsed > kEvictAfterFrames;
    });
    std::erase_if(filtered_, [&](const auto& kv) {
        return kv.second.owner.expired() || frame_ - kv.second.lastUsed > kEvictAfterFrames;
    });
}

void RenderContext::idleFrame() {
    const std::uint64_t shown = frame_++;
    const auto keep = [&](auto& map) {
        for (auto& kv : map)
            if (kv.second.lastUsed == shown) kv.second.lastUsed = frame_;
    };
    keep(textures_);
    keep(rasters_);
    keep(filtered_);
    keep(masks_);
    keep(tints_);
    keep(covers_);
    keep(scaled_);
    keep(views_);
    endFrame();
}

void RenderContext::drawStage(const Stage& stage) {
    if (cullSubtrees_) drawn::refresh();
    std::uint32_t bg = stage.backgroundColor();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, (bg >> 16) & 0xff, (bg >> 8) & 0xff, bg & 0xff, 255);
    SDL_RenderClear(renderer_);
    Matrix id;
    ColorTransform ct;
    for (auto& c : stage.children())
        drawNode(*c, id, ct);
}

Rectangle RenderContext::visibleArea() const {
    Rectangle view(0, 0, width_, height_);
    if (!clips_.empty()) view = view.intersection(clips_.back());
    if (currentDamage_) {
        const Box& d = *currentDamage_;
        view = view.intersection(Rectangle(d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0));
    }
    return view;
}

void RenderContext::applyClip() {
    Box want{0, 0, -1, -1};
    bool any = false;
    if (!clips_.empty() && !clips_.back().isEmpty()) {
        const Rectangle& c = clips_.back();
        want = Box{int(std::floor(c.x)), int(std::floor(c.y)), int(std::ceil(c.right())),
                   int(std::ceil(c.bottom()))};
        any = true;
    }
    if (currentDamage_) {
        const Box& d = *currentDamage_;
        want = any ? Box{std::max(want.x0, d.x0), std::max(want.y0, d.y0), std::min(want.x1, d.x1),
                         std::min(want.y1, d.y1)}
                   : d;
        want.x1 = std::max(want.x1, want.x0);
        want.y1 = std::max(want.y1, want.y0);
    }
    wantedClip_ = want;
    if (!clipForSdlOnly_) {
        sdlClip();
        return;
    }
    // What we draw into the target ourselves reads the clip here; SDL is given it only before it
    // draws (sdlClip), and meanwhile holds none rather than a stale one, so that a fill of just the
    // wanted box (a changed area's background) is the same without it.
    if (appliedClip_.x1 >= 0 && !sameBox(appliedClip_, wantedClip_)) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        appliedClip_ = Box{0, 0, -1, -1};
    }
}

void RenderContext::sdlClip() {
    const Box& want = wantedClip_;
    if (want.x1 < 0) {
        if (appliedClip_.x1 >= 0) SDL_RenderSetClipRect(renderer_, nullptr);
        appliedClip_ = want;
        return;
    }
    if (sameBox(want, appliedClip_)) return;
    SDL_Rect sr{want.x0, want.y0, want.x1 - want.x0, want.y1 - want.y0};
    SDL_RenderSetClipRect(renderer_, &sr);
    appliedClip_ = want;
}

SDL_Rect RenderContext::clipNow() const {
    const Box& c = wantedClip_;
    if (c.x1 < 0) return SDL_Rect{0, 0, width_, height_};
    return SDL_Rect{c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0};
}

RenderContext::Box RenderContext::boxOn(const Rectangle& onTarget) const {
    Rectangle view(0, 0, width_, height_);
    if (!clips_.empty()) view = view.intersection(clips_.back());
    if (!(std::isfinite(onTarget.x) && std::isfinite(onTarget.y) && std::isfinite(onTarget.width) &&
          std::isfinite(onTarget.height)))
        return view.isEmpty() ? Box{} : Box{0, 0, width_, height_};
    const Rectangle r = onTarget.intersection(view);
    if (r.isEmpty()) return Box{};
    // A pixel of room each side: SDL cuts places and sizes to integers each its own way.
    return Box{std::max(int(std::floor(r.x)) - 1, 0), std::max(int(std::floor(r.y)) - 1, 0),
               std::min(int(std::ceil(r.right())) + 1, width_),
               std::min(int(std::ceil(r.bottom())) + 1, height_)};
}

void RenderContext::cutToPixels(Box& box, float fx, float fy, float fw, float fh) {
    // Every way of drawing such a picture writes only the whole-pixel rectangle SDL cuts from the
    // float one (the room boxOn leaves is for the other ways); nothing of it shows: left as it is.
    const int x = int(fx), y = int(fy);
    const Box cut{std::max(box.x0, x), std::max(box.y0, y), std::min(box.x1, x + int(fw)),
                  std::min(box.y1, y + int(fh))};
    if (cut.x0 < cut.x1 && cut.y0 < cut.y1) box = cut;
}

bool RenderContext::record(const Rectangle& onTarget, std::uint64_t sig, const BitmapData* bitmap,
                           const ScaledKey& scaled) {
    const Box box = boxOn(onTarget);
    if (box.x1 <= box.x0 || box.y1 <= box.y0) return false;
    // A clip moves where SDL's samples of a scaled picture fall.
    if (!clips_.empty())
        for (double v : {clips_.back().x, clips_.back().y, clips_.back().width, clips_.back().height})
            mixD(sig, v);
    noteWritten(records_.size(), records_.size() + 1);
    records_.push_back(DrawRecord{sig, box, bitmap, scaled});
    return true;
}

namespace {

const ColorTransform kNoTint;

}  // namespace

RenderContext::Tint RenderContext::listedTint(const ColorTransform& ct) {
    if (ct.isIdentity()) return Tint{&kNoTint};
    if (listedTints_.empty() || !(listedTints_.back() == ct)) listedTints_.push_back(ct);
    return Tint{&listedTints_.back()};
}

namespace {

void addSpan(std::vector<std::pair<std::uint32_t, std::uint32_t>>& spans, std::size_t from, std::size_t to) {
    if (from >= to) return;
    if (!spans.empty() && spans.back().first <= from && from <= spans.back().second) {
        spans.back().second = std::max(spans.back().second, std::uint32_t(to));
        return;
    }
    spans.emplace_back(std::uint32_t(from), std::uint32_t(to));
}

}  // namespace

void RenderContext::noteWritten(std::size_t from, std::size_t to) {
    addSpan(written_, from, to);
}

std::int32_t RenderContext::listedClip() {
    if (clips_.empty()) return -1;
    if (listedClips_.empty() || !(listedClips_.back() == clips_.back()))
        listedClips_.push_back(clips_.back());
    return std::int32_t(listedClips_.size() - 1);
}

template <typename F>
void RenderContext::eachChanged(const Rectangle& onTarget, F&& draw) {
    if (damage_.empty() || currentDamage_) {
        draw();
        return;
    }
    // Drawn by the walk, whose areas may have been found after the cells were filled.
    inChangedAreas(boxOn(onTarget), 0, draw, false);
}

template <typename F>
void RenderContext::meetingInMask(const Box& box, const std::uint64_t* mask, std::size_t from, F&& f) const {
    const std::size_t words = (damage_.size() + 63) / 64;
    for (std::size_t w = from / 64; w < words; ++w) {
        std::uint64_t bits = mask[w];
        if (w == from / 64) bits &= ~std::uint64_t(0) << (from % 64);
        for (; bits; bits &= bits - 1) {
            const std::size_t k = w * 64 + std::size_t(std::countr_zero(bits));
            if (box.overlaps(damage_[k]) && f(k)) return;
        }
    }
}

template <typename F>
void RenderContext::eachAreaMeeting(const Box& box, std::size_t first, bool byCells, F&& f) const {
    if (byCells && gridReady()) {
        cellsUnder(box);
        std::uint64_t mask[kCellWords];
        std::copy(std::begin(mask_), std::end(mask_), mask);
        meetingInMask(box, mask, first, [&](std::size_t k) {
            f(k);
            return false;
        });
        return;
    }
    for (std::size_t k = first; k < damage_.size(); ++k) {
        const Box& d = damage_[k];
        if (sortedAreas_ && d.y0 >= box.y1) break;  // the rest lie below it
        if (box.overlaps(d)) f(k);
    }
}

template <typename F>
void RenderContext::inChangedAreas(const Box& box, std::size_t first, F&& draw, bool byCells) {
    eachAreaMeeting(box, first, byCells, [&](std::size_t k) {
        currentDamage_ = &damage_[k];
        applyClip();
        draw();
    });
    // The area's clip stays on SDL's side until something else is wanted: the next draw in the
    // same area sets none. Whoever draws after the changed areas applies the clip again.
    currentDamage_ = nullptr;
}

void RenderContext::fillNow(const Rectangle& t, std::uint32_t rgba) {
    const std::uint8_t ca = rgba & 0xff;
    // The same rectangle whole or in part (SDL cuts its place and size to integers apart), the
    // changed area only clipping it.
    eachChanged(t, [&] {
        if (fillOwnPixels(t, rgba)) return;
        // An opaque fill covers what is below: copying is the same picture as blending, and
        // cheaper (the sea fills the whole screen every frame).
        sdlClip();
        SDL_SetRenderDrawBlendMode(renderer_, ca == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, rgba >> 24, (rgba >> 16) & 0xff, (rgba >> 8) & 0xff, ca);
        SDL_FRect fr{float(t.x), float(t.y), float(t.width), float(t.height)};
        SDL_RenderFillRectF(renderer_, &fr);
        ++stats_.drawn;
    });
}

void RenderContext::indexAreas() {
    // Top down, the areas that can meet a box starting in a band of rows start at the first one
    // reaching below the band's top: a box looks at the few near it, not at all those above.
    const int bands = std::max(height_, 1) / kBand + 1;
    bandStart_.assign(std::size_t(bands), std::uint32_t(damage_.size()));
    gridFor_ = nullptr;
    maskKept_ = false;
    if (!sortedAreas_) return;
    for (std::size_t k = damage_.size(); k-- > 0;) {
        const int b = std::clamp((damage_[k].y1 - 1) / kBand, 0, bands - 1);
        bandStart_[std::size_t(b)] = std::uint32_t(k);
    }
    for (int b = bands - 1; b-- > 0;)
        bandStart_[std::size_t(b)] = std::min(bandStart_[std::size_t(b)], bandStart_[std::size_t(b) + 1]);
    // A box's areas among those reaching into its rows and columns: a handful, where its band
    // may hold dozens left and right of it.
    if (!areasByCells_ || damage_.size() > std::size_t(64 * kCellWords)) return;
    cellColumns_ = std::max(width_, 1) / kCell + 1;
    cellRows_ = std::max(height_, 1) / kCell + 1;
    rowAreas_.assign(std::size_t(cellRows_) * kCellWords, 0);
    columnAreas_.assign(std::size_t(cellColumns_) * kCellWords, 0);
    for (std::size_t k = 0; k < damage_.size(); ++k) {
        const Box& d = damage_[k];
        if (d.x1 <= d.x0 || d.y1 <= d.y0) continue;
        const std::uint64_t bit = std::uint64_t(1) << (k % 64);
        for (int r = cellOf(d.y0, cellRows_), last = cellOf(d.y1 - 1, cellRows_); r <= last; ++r)
            rowAreas_[std::size_t(r) * kCellWords + k / 64] |= bit;
        for (int c = cellOf(d.x0, cellColumns_), last = cellOf(d.x1 - 1, cellColumns_); c <= last; ++c)
            columnAreas_[std::size_t(c) * kCellWords + k / 64] |= bit;
    }
    gridFor_ = damage_.data();
    gridAreas_ = damage_.size();
}

[[gnu::always_inline]] inline void RenderContext::cellsOf(const Box& box, std::uint64_t* out) const {
    // Every word, used or not (those past the areas are 0): loops of a known length.
    std::uint64_t rows[kCellWords] = {}, columns[kCellWords] = {};
    if (box.x1 > box.x0 && box.y1 > box.y0) {
        for (int r = cellOf(box.y0, cellRows_), last = cellOf(box.y1 - 1, cellRows_); r <= last; ++r)
            for (int w = 0; w < kCellWords; ++w)
                rows[w] |= rowAreas_[std::size_t(r) * kCellWords + std::size_t(w)];
        for (int c = cellOf(box.x0, cellColumns_), last = cellOf(box.x1 - 1, cellColumns_); c <= last; ++c)
            for (int w = 0; w < kCellWords; ++w)
                columns[w] |= columnAreas_[std::size_t(c) * kCellWords + std::size_t(w)];
    }
    for (int w = 0; w < kCellWords; ++w)
        out[w] = rows[w] & columns[w];
}

void RenderContext::cellsUnder(const Box& box) const {
    if (maskKept_ && sameBox(box, maskBox_)) return;
    cellsOf(box, mask_);
    maskBox_ = box;
    maskKept_ = true;
}

std::size_t RenderContext::firstAreaMeeting(const Box& box) const {
    if (gridReady()) {
        cellsUnder(box);
        return firstMeeting(box, mask_, 0);
    }
    const int bands = int(bandStart_.size());
    std::size_t first = sortedAreas_ ? bandStart_[std::size_t(std::clamp(box.y0 / kBand, 0, bands - 1))] : 0;
    for (; first < damage_.size(); ++first) {
        if (sortedAreas_ && damage_[first].y0 >= box.y1) return damage_.size();  // the rest lie below it
        if (box.overlaps(damage_[first])) return first;
    }
    return first;
}

std::size_t RenderContext::firstMeeting(const Box& box, const std::uint64_t* mask, std::size_t from) const {
    std::size_t found = damage_.size();
    meetingInMask(box, mask, from, [&](std::size_t k) {
        found = k;
        return true;
    });
    return found;
}

namespace {

// What a draw's call costs, in pixels, where areas are weighed against the whole frame.
constexpr std::int64_t kCallPixels = 400;

}  // namespace

bool RenderContext::wholeIsCheaper() {
    // Each draw costs its call and its pixels: drawn whole, every listed draw once and the screen
    // cleared; drawn in part, each draw once in each area it meets, cut to it, and each area
    // filled. Many small areas over a crowd of overlapping pictures make more calls than the
    // whole frame does.
    // A draw's cost in an area: its call and the pixels where its box meets the area.
    const auto inArea = [](const Box& d, const Box& box) {
        return kCallPixels + std::int64_t(std::min(d.x1, box.x1) - std::max(d.x0, box.x0)) *
                                 (std::min(d.y1, box.y1) - std::max(d.y0, box.y0));
    };
    underKept_ = false;
    const bool indexed = byAreas();
    if (indexed && !indexNow_) buildDrawIndex();
    std::int64_t whole = std::int64_t(width_) * height_;
    if (indexed) {
        whole += kCallPixels * std::int64_t(records_.size()) + indexPixels_;
    } else {
        for (const DrawRecord& r : records_)
            whole += kCallPixels + boxPixels(r.box);
    }
    std::int64_t part = 0;
    for (const Box& d : damage_)
        part += kCallPixels + boxPixels(d);
    if (part > whole) return true;
    if (indexed) {
        // Every draw under each area, from the index: the sum itself, the draws kept for drawing.
        recordMasksKept_ = false;
        firstsInCells_ = false;
        underAll_.clear();
        underStart_.clear();
        std::int64_t met = 0;
        for (const Box& d : damage_) {
            const auto from = std::uint32_t(underAll_.size());
            underStart_.push_back(from);
            drawsUnder(d);
            for (std::size_t j = from; j < underAll_.size(); ++j)
                met += inArea(d, drawBoxes_[underAll_[j]]);
            if (part + met > whole) return true;
        }
        underStart_.push_back(std::uint32_t(underAll_.size()));
        underKept_ = true;
        return false;
    }
    // The draws' share from every step-th of them, so that weighing stays a small part of drawing.
    const std::size_t step = std::max<std::size_t>(1, records_.size() / 512);
    // Where the bound does not do, its cells are the sum's.
    const bool bounded = weighByBound_ && step == 1 && gridReady();
    if (bounded && weighedByBound(whole, part)) return false;
    std::int64_t sampled = 0;
    // Each box's cells and first area kept for the drawing that follows, when every box is weighed.
    recordMasksKept_ = false;
    firstsInCells_ = false;
    const bool keepMasks = step == 1 && gridReady();
    if (keepMasks) recordMasks_.resize(records_.size());
    for (std::size_t i = 0; i < records_.size(); i += step) {
        const Box& box = records_[i].box;
        RecordCells* kept = nullptr;
        if (keepMasks) {
            kept = &recordMasks_[i];
            if (bounded) {
                std::copy(std::begin(kept->mask), std::end(kept->mask), mask_);
                maskBox_ = box;
                maskKept_ = true;
            } else {
                cellsUnder(box);
                std::copy(std::begin(mask_), std::end(mask_), kept->mask);
            }
            kept->first = std::uint32_t(damage_.size());
        }
        // From the cells the areas a box meets are found at once, in their order; from the bands,
        // past the first.
        eachAreaMeeting(box, gridReady() ? 0 : firstAreaMeeting(box), true, [&](std::size_t k) {
            if (kept) kept->first = std::min(kept->first, std::uint32_t(k));
            sampled += inArea(damage_[k], box);
        });
        if (part + sampled * std::int64_t(step) > whole) return true;
    }
    recordMasksKept_ = keepMasks;
    return false;
}

bool RenderContext::weighedByBound(std::int64_t whole, std::int64_t part) const {
    // A box meets each area in its cells at most, and all of them in no more than its own pixels
    // nor than the areas' (they lie apart): where that bound leaves the areas cheaper, the sum
    // would too.
    std::int64_t bound = 0, areaPixels = 0;
    for (const Box& d : damage_)
        areaPixels += boxPixels(d);
    recordMasks_.resize(records_.size());
    // Each box's cells straight into its kept mask (mask_ keeps the box it was asked for), the
    // areas counted bit by bit: a box's cells hold a few.
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const Box& box = records_[i].box;
        RecordCells& kept = recordMasks_[i];
        cellsOf(box, kept.mask);
        kept.first = std::uint32_t(damage_.size());
        int met = 0;
        for (int w = kCellWords; w-- > 0;)
            if (std::uint64_t bits = kept.mask[w]) {
                kept.first = std::uint32_t(w * 64 + std::countr_zero(bits));
                for (; bits; bits &= bits - 1)
                    ++met;
            }
        if (met > 0) bound += kCallPixels * met + std::min(boxPixels(box), areaPixels);
    }
    if (part + bound > whole) return false;
    recordMasksKept_ = true;
    firstsInCells_ = true;
    return true;
}

bool RenderContext::ownsFills() const {
    return ownFills_ && target_ && softwareOneToOne_ && target_->format->format == SDL_PIXELFORMAT_ARGB8888 &&
           target_->w == width_ && target_->h == height_;
}

void RenderContext::fillAreaOwn(const SDL_Rect& r, std::uint32_t rgba) {
    SDL_Rect area;
    const SDL_Rect screen{0, 0, width_, height_};
    if (!cutTo(r, screen, area)) return;
    const bool lock = SDL_MUSTLOCK(target_);
    if (lock && SDL_LockSurface(target_) != 0) return;
    const std::uint32_t cr = rgba >> 24, cg = (rgba >> 16) & 0xff, cb = (rgba >> 8) & 0xff, ca = rgba & 0xff;
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target_->pixels) +
                                                     std::ptrdiff_t(y) * target_->pitch) +
                    area.x;
        if (ca == 255)
            fillRun(row, area.w, 0xff000000u | cr << 16 | cg << 8 | cb);
        else if (ca > 0)
            fillRowsFour(row, area.w, cr, cg, cb, ca);
    }
    if (lock) SDL_UnlockSurface(target_);
}

bool RenderContext::fillRectOf(const Rectangle& t, SDL_Rect& r) {
    // The rectangle SDL's software renderer makes of the float one: each part cut to an integer,
    // the size at least a pixel.
    const float fx = float(t.x), fy = float(t.y), fw = float(t.width), fh = float(t.height);
    if (!(std::abs(fx) < 1e8f && std::abs(fy) < 1e8f && fw >= 0 && fw < 1e8f && fh >= 0 && fh < 1e8f))
        return false;
    r = SDL_Rect{int(fx), int(fy), std::max(int(fw), 1), std::max(int(fh), 1)};
    return true;
}

bool RenderContext::fillOwnPixels(const Rectangle& t, std::uint32_t rgba) {
    SDL_Rect r;
    if (!ownsFills() || !fillRectOf(t, r)) return false;
    ++stats_.drawn;
    SDL_RenderFlush(renderer_);
    SDL_Rect clip = clipNow(), area;
    if (cutTo(r, clip, area)) fillAreaOwn(area, rgba);
    return true;
}

void RenderContext::markDamagedCells() {
    const int cols = std::max(width_, 1) / kDamageCell + 1, rows = std::max(height_, 1) / kDamageCell + 1;
    damagedColumns_ = cols;
    damagedRows_ = rows;
    damagedWords_ = (cols + 63) / 64;
    damagedCells_.assign(std::size_t(rows) * std::size_t(damagedWords_), 0);
    for (const Box& d : damage_) {
        if (d.x1 <= d.x0 || d.y1 <= d.y0) continue;
        const int c0 = fineCellOf(d.x0, cols), c1 = fineCellOf(d.x1 - 1, cols);
        for (int r = fineCellOf(d.y0, rows), last = fineCellOf(d.y1 - 1, rows); r <= last; ++r)
            for (int c = c0; c <= c1; ++c)
                damagedCells_[std::size_t(r) * std::size_t(damagedWords_) + std::size_t(c / 64)] |=
                    std::uint64_t(1) << (c % 64);
    }
}

bool RenderContext::inDamagedCells(const Box& box) const {
    // Asked of every listed draw: the cells' counts as markDamagedCells set them, and a box within
    // one word of a row (most are) tested by one mask.
    const int cols = damagedColumns_, rows = damagedRows_;
    const int c0 = fineCellOf(box.x0, cols), c1 = fineCellOf(box.x1 - 1, cols);
    const int w0 = c0 / 64, w1 = c1 / 64;
    const std::size_t words = std::size_t(damagedWords_);
    const std::uint64_t* row = damagedCells_.data() + std::size_t(fineCellOf(box.y0, rows)) * words;
    const std::uint64_t* const end = damagedCells_.data() + std::size_t(fineCellOf(box.y1 - 1, rows)) * words;
    if (w0 == w1) {
        const std::uint64_t bits = (~std::uint64_t(0) >> (63 - c1 % 64)) & (~std::uint64_t(0) << (c0 % 64));
        for (; row <= end; row += words)
            if (row[w0] & bits) return true;
        return false;
    }
    for (; row <= end; row += words)
        for (int w = w0; w <= w1; ++w) {
            const int lo = w == w0 ? c0 % 64 : 0, hi = w == w1 ? c1 % 64 : 63;
            const std::uint64_t bits = (~std::uint64_t(0) >> (63 - hi)) & (~std::uint64_t(0) << lo);
            if (row[w] & bits) return true;
        }
    return false;
}

std::uint32_t RenderContext::colourUnderAreas(std::uint32_t bg, bool listed) {
    coverFolded_ = false;
    const std::uint32_t stage = (bg & 0xffffffu) << 8 | 0xffu;
    if (!foldCover_ || !listed || listed_.empty()) return stage;
    const ListedDraw& l = listed_.front();
    SDL_Rect r;
    if (l.kind != ListedDraw::Kind::fill || l.clip >= 0 || !fillRectOf(l.src, r) || r.x > 0 || r.y > 0 ||
        r.x + r.w < width_ || r.y + r.h < height_)
        return stage;
    // Over the stage's colour alone the fill gives every pixel of an area one colour: the blend
    // itself, on four pixels as the rows take it, is that colour.
    const std::uint32_t rgba = l.colourOrMask, ca = rgba & 0xff;
    std::uint32_t px[4];
    std::fill(std::begin(px), std::end(px), 0xff000000u | (bg & 0xffffffu));
    if (ca == 255)
        std::fill(std::begin(px), std::end(px), 0xff000000u | rgba >> 8);
    else if (ca > 0)
        fillRowsFour(px, 4, rgba >> 24, (rgba >> 16) & 0xff, (rgba >> 8) & 0xff, ca);
    coverFolded_ = true;
    return (px[0] & 0xffffffu) << 8 | px[0] >> 24;
}

void RenderContext::drawListed(bool whole) {
    if (!whole) indexAreas();
    // A draw sharing no cell with a changed area meets none: most of a crowd's draws pass at once,
    // where the draws far outnumber the areas (and the weighing kept no cells for them).
    const bool masksKept = recordMasksKept_ && gridReady();
    // Area by area, each drawing the listed draws under it found from the index of the draws by
    // cell (kept from the last frame while the list is matched in place, made anew for one that
    // was): the areas lie apart, so each pixel sees the same draws in the same order. A masked
    // draw draws in all the areas it meets at once: such a list is drawn draw by draw.
    const bool areaByArea = !whole && !masksKept && byAreas();
    const bool byCells =
        !whole && !masksKept && !areaByArea && skipByCells_ && records_.size() > 16 * damage_.size();
    if (byCells) markDamagedCells();
    // In the walk's order, each under the clip it was listed under, in the areas it meets in
    // their order (drawing whole, once): the same draws, clipped the same, as the walk makes.
    std::int32_t clip = -1;
    clips_.clear();
    copyMemo_ = {};
    if (whole) applyClip();
    // The i-th listed draw: once (whole), in the current area alone (by areas), or in the areas
    // it meets from `first` on.
    const auto drawOne = [&](std::size_t i, std::size_t first) {
        const Box& box = records_[i].box;
        const ListedDraw& l = listed_[i];
        if (l.clip != clip) {
            clips_.clear();
            if (l.clip >= 0) clips_.push_back(listedClips_[std::size_t(l.clip)]);
            clip = l.clip;
            if (whole) applyClip();
        }
        const Box* area = currentDamage_;
        const auto inAreas = [&](auto&& draw) {
            if (whole) {
                draw();
            } else if (area) {
                applyClip();
                draw();
            } else if (areasNow_) {
                for (const std::uint32_t* k = areasNow_; k != areasNowEnd_; ++k) {
                    currentDamage_ = &damage_[*k];
                    applyClip();
                    draw();
                }
                currentDamage_ = nullptr;
            } else {
                inChangedAreas(box, first, draw);
            }
        };
        try {
            switch (l.kind) {
                case ListedDraw::Kind::picture: {
                    const auto& bmp = *static_cast<const BitmapData*>(l.what);
                    if (carryCopies_ && areasNow_)
                        if (const CarriedCopy* c = carriedAt(std::uint32_t(i), bmp)) {
                            auto& e = const_cast<ScaledEntry&>(c->node->second);
                            e.lastUsed = frame_;
                            ++carriedDraws_;
                            const SDL_Rect at{c->x, c->y, c->w, c->h};
                            inAreas([&] { drawScaledCopy(e.copy, at, c->plainBlit, l.ct, &e.spans); });
                            break;
                        }
                    const Rectangle onTarget = boxOfPlaced(l.m, l.src);
                    // As the walk's drawBitmap: a box's pixel of room may reach past what shows.
                    if (whole && offTarget(onTarget)) break;
                    inAreas([&] { drawBitmapNow(bmp, l.src, l.m, l.ct, l.smoothing, onTarget, &l); });
                    if (carryCopies_ && areasNow_ && copyMemo_.draw == &l && i < keptCopies_.size() &&
                        keptCopies_[i].node && &keptCopies_[i].node->second == copyMemo_.entry) {
                        if (carried_.size() != listed_.size()) carried_.resize(listed_.size());
                        carried_[i] = CarriedCopy{keptCopies_[i].node, records_[i].signature, scaledDrops_,
                                                  copyMemo_.x,         copyMemo_.y,           copyMemo_.w,
                                                  copyMemo_.h,         copyMemo_.plainBlit};
                    }
                    break;
                }
                case ListedDraw::Kind::fill:
                    inAreas([&] { fillNow(l.src, l.colourOrMask); });
                    break;
                case ListedDraw::Kind::masked:
                    drawMasked(*static_cast<const DisplayObject*>(l.what), l.m, l.ct,
                               listedMasks_[l.colourOrMask]);
                    break;
            }
        } catch (const std::exception& e) {
            currentDamage_ = nullptr;
            DisplayLog::error(std::string("cannot draw a listed picture: ") + e.what());
        }
    };
    const std::size_t start = whole || !coverFolded_ ? 0 : 1;
    if (areaByArea) {
        if (!indexNow_) buildDrawIndex();
        // As the weighing found them, or found now.
        if (!underKept_) drawsUnderAreas();
        ++drawnByAreas_;
        if (drawEachOnce_) {
            // Draw by draw, each in its areas: its copy found in the first is taken in the others.
            areasByDraw(start);
            const std::size_t drawn = drawOrder_.size();
            for (std::size_t n = 0; n < drawn; ++n) {
                // The draws under the areas lie scattered through the list: what the next ones
                // read is asked for while this one draws.
                if (n + kAheadListed < drawn) prefetchListed(drawOrder_[n + kAheadListed]);
                if (n + kAheadCopy < drawn) prefetchCopy(drawOrder_[n + kAheadCopy]);
                areasNow_ = drawAreas_.data() + drawAreaStart_[n];
                areasNowEnd_ = drawAreas_.data() + drawAreaStart_[n + 1];
                drawOne(drawOrder_[n], 0);
            }
            areasNow_ = areasNowEnd_ = nullptr;
        } else {
            drawnUnder_.assign((records_.size() + 63) / 64, 0);
            for (std::size_t k = 0; k < damage_.size(); ++k) {
                const Box& d = damage_[k];
                // In each area in the list's order (the index finds them in no set order).
                std::sort(underAll_.begin() + underStart_[k], underAll_.begin() + underStart_[k + 1]);
                for (std::uint32_t j = underStart_[k]; j < underStart_[k + 1]; ++j) {
                    const std::uint32_t i = underAll_[j];
                    if (i < start) continue;
                    drawnUnder_[i / 64] |= std::uint64_t(1) << (i % 64);
                    // Other draws come between a draw's areas: its copy is found again in each.
                    copyMemo_ = {};
                    currentDamage_ = &d;
                    drawOne(i, 0);
                }
            }
        }
        currentDamage_ = nullptr;
        if (drawEachOnce_)
            stats_.replayed += drawOrder_.size();
        else
            for (const std::uint64_t w : drawnUnder_)
                stats_.replayed += std::popcount(w);
    } else {
        for (std::size_t i = start; i < records_.size(); ++i) {
            const Box& box = records_[i].box;
            std::size_t first = 0;
            if (!whole) {
                if (masksKept) {
                    // The cells and first area the weighing found for this box, not found again.
                    const RecordCells& kept = recordMasks_[i];
                    std::copy(std::begin(kept.mask), std::end(kept.mask), mask_);
                    maskBox_ = box;
                    maskKept_ = true;
                    first = kept.first;
                    if (firstsInCells_) first = firstMeeting(box, kept.mask, first);
                } else {
                    if (byCells && !inDamagedCells(box)) continue;
                    first = firstAreaMeeting(box);
                }
                if (first == damage_.size()) continue;
            }
            ++stats_.replayed;
            drawOne(i, first);
        }
    }
    clips_.clear();
    copyMemo_ = {};
    recordMasksKept_ = false;
    firstsInCells_ = false;
    underKept_ = false;
    applyClip();
}

void RenderContext::areasByDraw(std::size_t start) {
    drawnUnder_.assign((records_.size() + 63) / 64, 0);
    for (const std::uint32_t i : underAll_)
        if (i >= start) drawnUnder_[i / 64] |= std::uint64_t(1) << (i % 64);
    // The draws in the list's order, and each place's slot among them.
    drawOrder_.clear();
    for (std::size_t w = 0; w < drawnUnder_.size(); ++w)
        for (std::uint64_t bits = drawnUnder_[w]; bits; bits &= bits - 1)
            drawOrder_.push_back(std::uint32_t(w * 64 + std::size_t(std::countr_zero(bits))));
    if (drawSlot_.size() < records_.size()) drawSlot_.resize(records_.size());
    for (std::size_t n = 0; n < drawOrder_.size(); ++n)
        drawSlot_[drawOrder_[n]] = std::uint32_t(n);
    drawAreaStart_.assign(drawOrder_.size() + 1, 0);
    for (const std::uint32_t i : underAll_)
        if (i >= start) ++drawAreaStart_[drawSlot_[i] + 1];
    for (std::size_t n = 1; n < drawAreaStart_.size(); ++n)
        drawAreaStart_[n] += drawAreaStart_[n - 1];
    drawAreas_.resize(drawAreaStart_.back());
    // Filled from each slot's start on, areas in their order; the starts are then one slot on.
    for (std::size_t k = 0; k + 1 < underStart_.size(); ++k)
        for (std::uint32_t j = underStart_[k]; j < underStart_[k + 1]; ++j)
            if (const std::uint32_t i = underAll_[j]; i >= start)
                drawAreas_[drawAreaStart_[drawSlot_[i]]++] = std::uint32_t(k);
    for (std::size_t n = drawAreaStart_.size() - 1; n > 0; --n)
        drawAreaStart_[n] = drawAreaStart_[n - 1];
    drawAreaStart_[0] = 0;
}

void RenderContext::prefetchListed(std::uint32_t i) const {
    const auto* l = reinterpret_cast<const char*>(&listed_[i]);
    for (std::size_t b = 0; b < sizeof(ListedDraw); b += 64)
        __builtin_prefetch(l + b);
    __builtin_prefetch(reinterpret_cast<const char*>(&listed_[i] + 1) - 1);
    if (i < keptCopies_.size()) __builtin_prefetch(&keptCopies_[i]);
    if (i < carried_.size()) __builtin_prefetch(&carried_[i]);
    __builtin_prefetch(&records_[i].signature);
}

const RenderContext::CarriedCopy* RenderContext::carriedAt(std::uint32_t i, const BitmapData& bmp) const {
    if (i >= carried_.size()) return nullptr;
    const CarriedCopy& c = carried_[i];
    // The same draw as then (the signature holds all its copy and place hang on), no copy
    // dropped since (the node is where it was), of this very picture as it is now: what
    // scaledCopy would give.
    if (!c.node || c.signature != records_[i].signature || c.drops != scaledDrops_ ||
        c.node->first.bitmap != &bmp)
        return nullptr;
    const ScaledEntry& e = c.node->second;
    if (!e.copy || e.version != bmp.version() || e.owner.expired()) return nullptr;
    return &c;
}

void RenderContext::prefetchCopy(std::uint32_t i) const {
    // Read a few draws after prefetchListed asked for them: in the cache by now.
    const ListedDraw& l = listed_[i];
    if (l.kind != ListedDraw::Kind::picture) return;
    __builtin_prefetch(l.what);
    if (i >= keptCopies_.size()) return;
    const KeptCopy& k = keptCopies_[i];
    // A node dropped since is not read (its memory may be gone); asked for, it does no harm.
    if (!k.node || k.drops != scaledDrops_) return;
    const auto* node = reinterpret_cast<const char*>(k.node);
    for (std::size_t b = 0; b < sizeof(*k.node); b += 64)
        __builtin_prefetch(node + b);
}

bool RenderContext::matchByPlace() {
    // A draw at the same place in the list with the same signature is the same draw after the
    // same ones: only the places whose draws differ can change, each in its old and its new box.
    const std::size_t n = records_.size(), most = 32 + n / 16;
    std::size_t differ = 0;
    bool sameKeys = true;
    // A draw of the same signature may lie a pixel aside (its whole pixels the same): the index
    // of the draws by cell follows every box.
    boxMoved_.clear();
    const bool indexed = indexDraws_ && indexShown_;
    // Only the places the walk wrote can differ, in their order (mostly written in it already).
    if (!std::is_sorted(written_.begin(), written_.end())) std::sort(written_.begin(), written_.end());
    std::size_t i = 0;
    for (const auto& [first, end] : written_) {
        for (i = std::max(i, std::size_t(first)); i < std::min(std::size_t(end), n); ++i) {
            const DrawRecord& r = records_[i];
            const DrawRecord& s = shown_[i];
            if (r.bitmap != s.bitmap || !(r.scaled == s.scaled)) sameKeys = false;
            if (indexed && !sameBox(r.box, s.box)) boxMoved_.push_back(std::uint32_t(i));
            if (r.signature == s.signature) continue;
            // Many places differing: draws put in or taken out, found by their signatures instead.
            if (++differ > most) {
                rawDamage_.clear();
                rawFolded_ = 0;
                return false;
            }
            // Old and new meeting (a picture moved by a little) are one area, whatever the merge
            // meets first: one box for it to merge.
            if (r.box.overlaps(s.box)) {
                rawDamage_.push_back(Box{std::min(r.box.x0, s.box.x0), std::min(r.box.y0, s.box.y0),
                                         std::max(r.box.x1, s.box.x1), std::max(r.box.y1, s.box.y1)});
                ++rawFolded_;
            } else {
                rawDamage_.push_back(r.box);
                rawDamage_.push_back(s.box);
            }
        }
    }
    sameKeys_ = sameKeys;
    return true;
}

RenderContext::TileSpan RenderContext::tilesOf(const Box& b) const {
    const auto cell = [](int v, int n) { return std::clamp(v < 0 ? 0 : v / kDrawTile, 0, n - 1); };
    return TileSpan{cell(b.x0, indexColumns_), cell(b.y0, indexRows_), cell(b.x1 - 1, indexColumns_),
                    cell(b.y1 - 1, indexRows_)};
}

void RenderContext::buildDrawIndex() {
    indexColumns_ = (std::max(width_, 1) + kDrawTile - 1) / kDrawTile;
    indexRows_ = (std::max(height_, 1) + kDrawTile - 1) / kDrawTile;
    indexWidth_ = width_;
    indexHeight_ = height_;
    drawTiles_.resize(std::size_t(indexColumns_) * std::size_t(indexRows_));
    for (auto& t : drawTiles_)
        t.clear();
    drawSpans_.resize(records_.size());
    drawBoxes_.resize(records_.size());
    std::size_t entries = 0;
    std::int64_t pixels = 0;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const TileSpan s = tilesOf(records_[i].box);
        drawSpans_[i] = s;
        drawBoxes_[i] = records_[i].box;
        pixels += boxPixels(records_[i].box);
        for (int r = s.r0; r <= s.r1; ++r)
            for (int c = s.c0; c <= s.c1; ++c)
                drawTiles_[std::size_t(r) * std::size_t(indexColumns_) + std::size_t(c)].push_back(
                    std::uint32_t(i));
        entries += std::size_t(s.r1 - s.r0 + 1) * std::size_t(s.c1 - s.c0 + 1);
    }
    indexEntries_ = indexFresh_ = entries;
    indexPixels_ = pixels;
    indexNow_ = true;
}

bool RenderContext::moveInDrawIndex() {
    if (indexWidth_ != width_ || indexHeight_ != height_ || drawSpans_.size() != records_.size())
        return false;
    for (const std::uint32_t i : boxMoved_) {
        indexPixels_ += boxPixels(records_[i].box) - boxPixels(drawBoxes_[i]);
        drawBoxes_[i] = records_[i].box;
        const TileSpan now = tilesOf(records_[i].box);
        TileSpan& was = drawSpans_[i];
        if (now.c0 >= was.c0 && now.r0 >= was.r0 && now.c1 <= was.c1 && now.r1 <= was.r1) continue;
        const TileSpan grown{std::min(now.c0, was.c0), std::min(now.r0, was.r0), std::max(now.c1, was.c1),
                             std::max(now.r1, was.r1)};
        for (int r = grown.r0; r <= grown.r1; ++r)
            for (int c = grown.c0; c <= grown.c1; ++c) {
                if (c >= was.c0 && c <= was.c1 && r >= was.r0 && r <= was.r1) continue;
                drawTiles_[std::size_t(r) * std::size_t(indexColumns_) + std::size_t(c)].push_back(i);
                ++indexEntries_;
            }
        was = grown;
    }
    // Places left in cells they no longer reach only cost a look each; many, and it is made anew.
    return indexEntries_ <= 2 * indexFresh_ + 1024;
}

void RenderContext::drawsUnder(const Box& d) {
    const std::size_t from = underAll_.size();
    if (d.x1 <= d.x0 || d.y1 <= d.y0) return;
    const TileSpan s = tilesOf(d);
    const auto tile = [&](int r, int c) -> const std::vector<std::uint32_t>& {
        return drawTiles_[std::size_t(r) * std::size_t(indexColumns_) + std::size_t(c)];
    };
    // Every place of a cell written and the end moved on by those that meet the area: which do is
    // no pattern a branch could guess.
    const Box* const boxes = drawBoxes_.data();
    const auto meets = [&](std::uint32_t i) {
        const Box& b = boxes[i];
        return (b.x0 < d.x1) & (d.x0 < b.x1) & (b.y0 < d.y1) & (d.y0 < b.y1);
    };
    std::size_t most = 0;
    for (int r = s.r0; r <= s.r1; ++r)
        for (int c = s.c0; c <= s.c1; ++c)
            most += tile(r, c).size();
    underAll_.resize(from + most);
    std::uint32_t* const start = underAll_.data() + from;
    std::uint32_t* out = start;
    for (int r = s.r0; r <= s.r1; ++r)
        for (int c = s.c0; c <= s.c1; ++c)
            for (const std::uint32_t i : tile(r, c)) {
                *out = i;
                out += meets(i);
            }
    // A place in several cells met the area in each (in one cell, the most areas, each place is
    // listed there once): kept once by the area's stamp, written for the few found alone.
    if (s.c0 != s.c1 || s.r0 != s.r1) {
        if (areaStamps_.size() < drawBoxes_.size()) areaStamps_.resize(drawBoxes_.size(), 0);
        if (++areaStamp_ == 0) {
            std::fill(areaStamps_.begin(), areaStamps_.end(), 0);
            areaStamp_ = 1;
        }
        std::uint32_t* const stamps = areaStamps_.data();
        const std::uint32_t stamp = areaStamp_;
        std::uint32_t* kept = start;
        for (const std::uint32_t* at = start; at != out; ++at) {
            const std::uint32_t i = *at;
            *kept = i;
            kept += stamps[i] != stamp;
            stamps[i] = stamp;
        }
        out = kept;
    }
    underAll_.resize(from + std::size_t(out - start));
}

void RenderContext::drawsUnderAreas() {
    underAll_.clear();
    underStart_.clear();
    for (const Box& d : damage_) {
        underStart_.push_back(std::uint32_t(underAll_.size()));
        drawsUnder(d);
    }
    underStart_.push_back(std::uint32_t(underAll_.size()));
}

bool RenderContext::byAreas() const {
    return indexDraws_ && listedMasks_.empty() && records_.size() > 16 * damage_.size() &&
           (indexNow_ || matchedInPlace_);
}

bool RenderContext::findChanges() {
    damage_.clear();
    underKept_ = false;
    rawDamage_.clear();
    rawFolded_ = 0;
    sameKeys_ = false;
    matchedInPlace_ = matchInPlace_ && records_.size() == shown_.size() && matchByPlace();
    if (!matchedInPlace_) {
        // Draws moved at many places mostly keep each place's picture and size.
        if (keysAfterMoves_ && matchInPlace_ && records_.size() == shown_.size())
            sameKeys_ = std::equal(records_.begin(), records_.end(), shown_.begin(),
                                   [](const DrawRecord& r, const DrawRecord& s) {
                                       return r.bitmap == s.bitmap && r.scaled == s.scaled;
                                   });
        matchBySignature();
    }
    indexNow_ = matchedInPlace_ && indexDraws_ && indexShown_ && moveInDrawIndex();
    if (rawDamage_.size() + rawFolded_ > (reuse_ ? kMaxChangesReused : kMaxChanges)) return false;
    // Overlapping boxes merged, so that each pixel is drawn once. Whatever the order of merging,
    // the areas are the same: the finest split whose boxes are apart from each other.
    if (fromList_) {
        mergeByCells();
    } else {
        for (Box b : rawDamage_) {
            for (std::size_t k = 0; k < damage_.size();) {
                if (!damage_[k].overlaps(b)) {
                    ++k;
                    continue;
                }
                b = Box{std::min(b.x0, damage_[k].x0), std::min(b.y0, damage_[k].y0),
                        std::max(b.x1, damage_[k].x1), std::max(b.y1, damage_[k].y1)};
                damage_[k] = damage_.back();
                damage_.pop_back();
                k = 0;
            }
            damage_.push_back(b);
        }
    }
    // Apart from each other, so drawn in any order; top down lets a picture stop at the first
    // area below it.
    if (sortedAreas_)
        std::sort(damage_.begin(), damage_.end(),
                  [](const Box& a, const Box& b) { return a.y0 < b.y0 || (a.y0 == b.y0 && a.x0 < b.x0); });
    std::int64_t area = 0;
    for (const Box& d : damage_)
        area += std::int64_t(d.x1 - d.x0) * (d.y1 - d.y0);
    return area * 2 <= std::int64_t(width_) * height_;
}

void RenderContext::matchBySignature() {
    sameSignature_.assign(shown_.size(), -1);
    matched_.assign(shown_.size(), 0);
    std::int64_t latest = -1;
    // The record met as shown picture j: now drawn before something it was drawn after, where the
    // two meet one is in the box.
    const auto met = [&](const DrawRecord& r, std::uint32_t j) {
        matched_[j] = 1;
        if (std::int64_t(j) < latest)
            rawDamage_.push_back(r.box);
        else
            latest = j;
    };
    if (fromList_) {
        // The same look-up in a table kept between frames: no node to allocate for each picture.
        int bits = 4;
        while ((std::size_t(1) << bits) < shown_.size() * 2)
            ++bits;
        const std::size_t mask = (std::size_t(1) << bits) - 1;
        signatureSlots_.assign(mask + 1, SignatureSlot{0, kNoSlot});
        const auto slotOf = [&](std::uint64_t sig) -> SignatureSlot& {
            std::size_t k = std::size_t((sig * 0x9e3779b97f4a7c15ull) >> (64 - bits));
            while (signatureSlots_[k].head != kNoSlot && signatureSlots_[k].signature != sig)
                k = (k + 1) & mask;
            return signatureSlots_[k];
        };
        // Pictures of one signature are met in their order.
        for (std::size_t j = shown_.size(); j-- > 0;) {
            SignatureSlot& e = slotOf(shown_[j].signature);
            if (e.head != kNoSlot) sameSignature_[j] = std::int32_t(e.head);
            e = SignatureSlot{shown_[j].signature, std::uint32_t(j)};
        }
        for (const DrawRecord& r : records_) {
            SignatureSlot& e = slotOf(r.signature);
            if (e.head >= kSlotUsedUp) {
                rawDamage_.push_back(r.box);
                continue;
            }
            const std::uint32_t j = e.head;
            e.head = sameSignature_[j] >= 0 ? std::uint32_t(sameSignature_[j]) : kSlotUsedUp;
            met(r, j);
        }
    } else {
        shownBySignature_.clear();
        for (std::size_t j = shown_.size(); j-- > 0;) {
            auto [it, fresh] = shownBySignature_.try_emplace(shown_[j].signature, std::uint32_t(j));
            if (!fresh) {
                sameSignature_[j] = std::int32_t(it->second);
                it->second = std::uint32_t(j);
            }
        }
        for (const DrawRecord& r : records_) {
            auto it = shownBySignature_.find(r.signature);
            if (it == shownBySignature_.end()) {
                rawDamage_.push_back(r.box);
                continue;
            }
            const std::uint32_t j = it->second;
            if (sameSignature_[j] >= 0)
                it->second = std::uint32_t(sameSignature_[j]);
            else
                shownBySignature_.erase(it);
            met(r, j);
        }
    }
    for (std::size_t j = 0; j < shown_.size(); ++j)
        if (!matched_[j]) rawDamage_.push_back(shown_[j].box);
}

void RenderContext::mergeByCells() {
    // Each area listed in the cells of the screen it covers: a box looks only at the areas that
    // share a cell with it. A large one is listed apart and met by every box, and looks at all.
    constexpr int kCell = 32, kLargeCells = 48;
    const int cols = std::max(width_, 1) / kCell + 1, rows = std::max(height_, 1) / kCell + 1;
    cellFirst_.assign(std::size_t(cols) * std::size_t(rows), -1);
    cellLinks_.clear();
    largeAreas_.clear();
    areaGone_.clear();
    struct Cells {
        int x0, y0, x1, y1;
        bool large() const { return (x1 - x0 + 1) * (y1 - y0 + 1) > kLargeCells; }
    };
    const auto cellsOf = [&](const Box& b) {
        return Cells{std::clamp(b.x0 / kCell, 0, cols - 1), std::clamp(b.y0 / kCell, 0, rows - 1),
                     std::clamp((b.x1 - 1) / kCell, 0, cols - 1),
                     std::clamp((b.y1 - 1) / kCell, 0, rows - 1)};
    };
    const auto cell = [&](int cx, int cy) -> std::int32_t& {
        return cellFirst_[std::size_t(cy) * std::size_t(cols) + std::size_t(cx)];
    };
    for (Box b : rawDamage_) {
        for (bool grew = true; grew;) {
            grew = false;
            const auto take = [&](std::uint32_t k) {
                if (areaGone_[k] || !damage_[k].overlaps(b)) return;
                const Box& d = damage_[k];
                b = Box{std::min(b.x0, d.x0), std::min(b.y0, d.y0), std::max(b.x1, d.x1),
                        std::max(b.y1, d.y1)};
                areaGone_[k] = 1;
                grew = true;
            };
            const Cells c = cellsOf(b);
            if (c.large()) {
                for (std::uint32_t k = 0; k < damage_.size(); ++k)
                    take(k);
                continue;
            }
            // The links of areas merged since are dropped as they are met.
            for (int cy = c.y0; cy <= c.y1; ++cy)
                for (int cx = c.x0; cx <= c.x1; ++cx)
                    for (std::int32_t* at = &cell(cx, cy); *at >= 0;) {
                        CellLink& link = cellLinks_[std::size_t(*at)];
                        if (areaGone_[link.area]) {
                            *at = link.next;
                            continue;
                        }
                        take(link.area);
                        at = &link.next;
                    }
            for (const std::uint32_t k : largeAreas_)
                take(k);
        }
        std::erase_if(largeAreas_, [&](std::uint32_t k) { return areaGone_[k] != 0; });
        const auto k = std::uint32_t(damage_.size());
        damage_.push_back(b);
        areaGone_.push_back(0);
        const Cells c = cellsOf(b);
        if (c.large()) {
            largeAreas_.push_back(k);
            continue;
        }
        for (int cy = c.y0; cy <= c.y1; ++cy)
            for (int cx = c.x0; cx <= c.x1; ++cx) {
                std::int32_t& first = cell(cx, cy);
                cellLinks_.push_back({k, first});
                first = std::int32_t(cellLinks_.size() - 1);
            }
    }
    std::size_t kept = 0;
    for (std::size_t k = 0; k < damage_.size(); ++k)
        if (!areaGone_[k]) damage_[kept++] = damage_[k];
    damage_.resize(kept);
}

namespace {
std::size_t addressSlot(const void* p, std::size_t mask) {
    return std::size_t((reinterpret_cast<std::uintptr_t>(p) >> 4) * 0x9E3779B97F4A7C15ull >> 32) & mask;
}
}  // namespace

std::uint64_t RenderContext::identityOf(const BitmapData& bmp) {
    IdentityMet& met = identitiesMet_[addressSlot(&bmp, kIdentitiesMet - 1)];
    Identity& e = met.bmp == &bmp ? *met.entry : identities_[&bmp];
    met = IdentityMet{&bmp, &e};
    if (e.id == 0 || e.owner.expired()) {
        // Not shared (drawn once) or new here.
        e.owner = weakOf(bmp);
        e.id = ++nextIdentity_;
    }
    e.lastUsed = frame_;
    return e.id;
}

void RenderContext::keepShown() {
    // A software screen drawing pictures from their own pixels holds no textures, and tints are rare.
    const bool textures = !textures_.empty(), tints = !tints_.empty();
    // Every draw with the picture and size of the shown one at its place: the same copies, textures
    // and tints as found last time, while none came or went since (an entry that came grows its
    // map, one that went is counted).
    const bool byKept = matchInPlace_;
    if (byKept && keptValid_ && sameKeys_ && scaled_.size() == keptSize_ && scaledDrops_ == keptDrops_ &&
        textures_.size() == keptTextureCount_ && tints_.size() == keptTintCount_ &&
        entriesGone_ == keptEntriesGone_) {
        for (ScaledEntry* e : keptScaled_)
            e->lastUsed = frame_;
        for (TextureEntry* e : keptTextures_)
            e->lastUsed = frame_;
        for (TintEntry* e : keptTints_)
            e->lastUsed = frame_;
        return;
    }
    keptScaled_.clear();
    keptTextures_.clear();
    keptTints_.clear();
    // Nothing here adds or drops a copy: a key met once in this call is found or not found alike.
    constexpr std::size_t kSizesMet = 512;
    if (sizesOnce_ && sizesMet_.size() != kSizesMet) sizesMet_.assign(kSizesMet, SizeMet{});
    const std::uint64_t stamp = ++sizesStamp_;
    const auto keepTexture = [&](const BitmapData* b) {
        if (auto it = textures_.find(b); it != textures_.end()) {
            it->second.lastUsed = frame_;
            if (byKept) keptTextures_.push_back(&it->second);
        }
    };
    // A crowd lists the same picture in a row: its texture and tint looked up once for each such run.
    const BitmapData* last = nullptr;
    for (const DrawRecord& r : records_) {
        if (!r.bitmap) continue;
        if ((textures || tints) && (!byKept || r.bitmap != last)) {
            last = r.bitmap;
            if (textures) keepTexture(r.bitmap);
            if (tints)
                if (auto it = tints_.find(r.bitmap); it != tints_.end()) {
                    it->second.lastUsed = frame_;
                    if (byKept) keptTints_.push_back(&it->second);
                    // A tinted picture is drawn from its tinted copy's texture.
                    if (textures && it->second.copy) keepTexture(it->second.copy.get());
                }
        }
        if (!r.scaled.bitmap) continue;
        if (sizesOnce_) {
            const auto a = reinterpret_cast<std::uintptr_t>(r.scaled.bitmap);
            SizeMet& met = sizesMet_[((a >> 4) ^ (a >> 13) ^ std::size_t(r.scaled.w) * 31 ^
                                      std::size_t(r.scaled.h) * 131 ^ std::size_t(r.scaled.sx) * 7 ^
                                      std::size_t(r.scaled.sy) * 17) &
                                     (kSizesMet - 1)];
            if (met.stamp == stamp && met.key == r.scaled) continue;
            met = SizeMet{r.scaled, stamp};
        }
        if (auto it = scaled_.find(r.scaled); it != scaled_.end()) {
            it->second.lastUsed = frame_;
            if (byKept) keptScaled_.push_back(&it->second);
        }
    }
    keptValid_ = byKept;
    keptTextureCount_ = textures_.size();
    keptTintCount_ = tints_.size();
    keptEntriesGone_ = entriesGone_;
    keptSize_ = scaled_.size();
    keptDrops_ = scaledDrops_;
}

RenderContext* RenderContext::noting_ = nullptr;
std::uint64_t RenderContext::bandOwner_ = 0;

void RenderContext::askBands() {
    drawn::takeBandless(bandless_);
    bandAsked_.clear();
    if (!movesOnPixels_ || !listing_ || !slicing_ || bandless_.empty()) return;
    std::size_t n = 16;
    while (n < bandless_.size() * 2)
        n *= 2;
    bandAsked_.assign(n, nullptr);
    for (const DisplayObject* d : bandless_) {
        std::size_t i = addressSlot(d, n - 1);
        while (bandAsked_[i] && bandAsked_[i] != d)
            i = (i + 1) & (n - 1);
        bandAsked_[i] = d;
    }
}

bool RenderContext::bandAsked(const DisplayObject* node) const {
    const std::size_t mask = bandAsked_.size() - 1;
    for (std::size_t i = addressSlot(node, mask);; i = (i + 1) & mask) {
        if (bandAsked_[i] == node) return true;
        if (!bandAsked_[i]) return false;
    }
}

void RenderContext::findBand(const DisplayObject& node, const Matrix& parent, const Matrix& m,
                             std::size_t from, std::uint64_t unsliceable, std::size_t temps) {
    // Its x and y move its draws straight across and down the target, by parent.a and parent.d a
    // unit; each draw keeps its signature while its placement is cut to the same whole pixels.
    // Nothing drawn from a cache of the subtree, no fill (its signature is its exact rectangle),
    // no clip of its own.
    const std::size_t to = records_.size();
    if (to == from || unsliceable_ != unsliceable || frameTemps_.size() != temps ||
        run_.records != run_.recordsEnd || listed_.size() != to ||
        !(parent.b == 0 && parent.c == 0 && parent.a > 0 && parent.d > 0) ||
        !(wholePixels_ && softwareOneToOne_ && target_) || node.scrollRect() || node.mask() ||
        !node.filtersRef().empty())
        return;
    // Well inside what shows, so that a move by less than a pixel culls nothing and shows
    // nothing culled, and no picture crosses the screen's edge or a clip.
    const Rectangle* bounds = drawn::boundsOf(node);
    if (!bounds || bounds->isEmpty()) return;
    const Rectangle on = m.transformRect(*bounds), view = visibleArea();
    constexpr double kRoom = 3;
    if (!(on.x >= view.x + kRoom && on.y >= view.y + kRoom && on.right() <= view.right() - kRoom &&
          on.bottom() <= view.bottom() - kRoom))
        return;
    // The shifts on the target each draw allows, at most a pixel either way (the room above holds):
    // int() cuts towards zero, so the values giving the same whole pixel, less a margin for the
    // float's rounding.
    double xLow = -1, xHigh = 1, yLow = -1, yHigh = 1;
    const auto narrow = [](double v, float cutFrom, double& low, double& high) {
        const int cut = int(cutFrom);
        const double lowEdge = cut > 0 ? cut : cut - 1, highEdge = cut < 0 ? cut : cut + 1;
        const double margin = 1e-3 + std::abs(v) * 1e-6;
        low = std::max(low, lowEdge + margin - v);
        high = std::min(high, highEdge - margin - v);
        return low < 0 && high > 0;
    };
    const Rectangle* clip = clips_.empty() ? nullptr : &clips_.back();
    for (std::size_t k = from; k < to; ++k) {
        const ListedDraw& l = listed_[k];
        if (l.kind != ListedDraw::Kind::picture) return;
        if (clip ? l.clip < 0 || !(listedClips_[std::size_t(l.clip)] == *clip) : l.clip >= 0) return;
        const Matrix& d = l.m;
        const Rectangle& src = l.src;
        // As drawBitmap signs it by its whole pixels.
        const double x = d.tx + src.x * d.a, y = d.ty + src.y * d.d;
        const float fx = float(x), fy = float(y), fw = float(src.width * d.a), fh = float(src.height * d.d);
        if (!(d.b == 0 && d.c == 0 && d.a > 0 && d.d > 0 && std::abs(fx) < 1e6f && std::abs(fy) < 1e6f &&
              fw < 1e6f && fh < 1e6f) ||
            oversized(boxOfPlaced(d, src)) || !narrow(x, fx, xLow, xHigh) || !narrow(y, fy, yLow, yHigh))
            return;
    }
    const Matrix local = node.localMatrix();
    drawn::setBand(node,
                   Rectangle(local.tx + xLow / parent.a, local.ty + yLow / parent.d,
                             (xHigh - xLow) / parent.a, (yHigh - yLow) / parent.d),
                   generation_);
    ++bandsFound_;
}

void RenderContext::notePicture(const Bitmap& node) {
    if (!noting_) return;
    const BitmapData* data = node.bitmapData().get();
    addSpan(noting_->notesWritten_, noting_->stillNotes_.size(), noting_->stillNotes_.size() + 1);
    noting_->stillNotes_.push_back({&node, node.revision(), data, data ? data->version() : 0, true,
                                    node.smoothing(),
                                    noting_->notesByMarks_ && drawn::revisionWatched(node)});
}

void RenderContext::noteText(const DisplayObject& node) {
    if (!noting_) return;
    addSpan(noting_->notesWritten_, noting_->stillNotes_.size(), noting_->stillNotes_.size() + 1);
    noting_->stillNotes_.push_back({&node, node.revision(), nullptr, 0, false, false,
                                    noting_->notesByMarks_ && drawn::revisionWatched(node)});
}

void RenderContext::noteSubtree(const DisplayObject& node) {
    if (const auto* pic = dynamic_cast<const Bitmap*>(&node))
        notePicture(*pic);
    else if (dynamic_cast<const TextField*>(&node))
        noteText(node);
    else if (const auto* box = dynamic_cast<const DisplayObjectContainer*>(&node))
        for (const auto& c : box->children())
            noteSubtree(*c);
}

bool RenderContext::noteHolds(const StillNote& n) {
    if (n.node->revision() != n.revision) return false;
    if (!n.picture) return true;
    const auto& pic = static_cast<const Bitmap&>(*n.node);
    if (pic.bitmapData().get() != n.data || pic.smoothing() != n.smoothing) return false;
    return pixelsHold(n);
}

bool RenderContext::pixelsHold(const StillNote& n) {
    return !n.data || (!n.data->disposed() && n.data->version() == n.version);
}

bool RenderContext::stillHolds() const {
    // The nodes are alive: taking one out of the tree is a counted change.
    return std::all_of(stillNotes_.begin(), stillNotes_.end(), noteHolds);
}

namespace {

// v grown by from[at, end). Where v ends at `at` and, its storage still at `mirrored`, holds from's
// own past its end up to `mirror` (from `high` on), those are there already: not written again.
template <typename V>
void growFrom(V& v, const V& from, std::size_t at, std::size_t end, bool samePlace, const void* mirrored,
              std::size_t mirror, std::size_t high) {
    const std::size_t size = v.size() + (end - at);
    const bool holds = samePlace && v.size() == at && mirror > 0 && v.data() == mirrored &&
                       end <= std::min(mirror, v.capacity());
    const std::size_t held = holds ? std::clamp(high, at, end) : end;
    v.insert(v.end(), from.begin() + std::ptrdiff_t(at), from.begin() + std::ptrdiff_t(held));
    v.resize(size);
}

}  // namespace

void RenderContext::flushRun() {
    const Run r = run_;
    run_ = {};
    // A run copied to the places it had holds there what shown_ holds.
    const bool samePlace = r.records == records_.size();
    if (!samePlace) noteWritten(records_.size(), records_.size() + (r.recordsEnd - r.records));
    growFrom(records_, shown_, r.records, r.recordsEnd, samePlace, recordsAt_, recordsMirror_, recordsHigh_);
    if (listing_) {
        const std::size_t from = listed_.size();
        growFrom(listed_, lastListed_, r.records, r.recordsEnd, samePlace, listedAt_, listedMirror_,
                 listedHigh_);
        // With no clip and no tint listed last time, every draw is as it is in this frame's list.
        const bool plain = lastListedClips_.empty() && lastListedTints_.empty();
        if (!plain && from < listed_.size()) listedRepointed_ = true;
        for (std::size_t k = plain ? listed_.size() : from; k < listed_.size(); ++k) {
            ListedDraw& l = listed_[k];
            if (l.ct.at != &kNoTint) l.ct = listedTint(l.ct);
            if (l.clip < 0) continue;
            const Rectangle& c = lastListedClips_[std::size_t(l.clip)];
            if (listedClips_.empty() || !(listedClips_.back() == c)) listedClips_.push_back(c);
            l.clip = std::int32_t(listedClips_.size() - 1);
        }
    }
    if (r.notes != stillNotes_.size())
        addSpan(notesWritten_, stillNotes_.size(), stillNotes_.size() + (r.notesEnd - r.notes));
    growFrom(stillNotes_, lastNotes_, r.notes, r.notesEnd, true, notesAt_, notesMirror_, notesHigh_);
    walkedRasters_.insert(walkedRasters_.end(), lastRasters_.begin() + r.rasters,
                          lastRasters_.begin() + r.rastersEnd);
}

void RenderContext::mirrorShown() {
    // Grown over bytes already there (KeepBytes): only records copied bytewise.
    static_assert(std::is_trivially_copyable_v<DrawRecord> && std::is_trivially_destructible_v<DrawRecord>);
    static_assert(std::is_trivially_copyable_v<ListedDraw> && std::is_trivially_destructible_v<ListedDraw>);
    static_assert(std::is_trivially_copyable_v<StillNote> && std::is_trivially_destructible_v<StillNote>);
    // The last walk's lists differ from the ones shown before them only at the places it wrote.
    const auto mirror = [&](auto& v, const auto& shown, const auto& written, bool holds, std::size_t& upTo,
                            const void*& at) {
        upTo = 0;
        const std::size_t n = shown.size(), had = std::min(v.size(), n);
        // Most of it written (a walk of every node): made anew, not put right first.
        std::size_t fresh = n - had;
        for (std::size_t k = 0; holds && k < written.size() && fresh * 2 <= n; ++k) {
            const std::size_t end = std::min<std::size_t>(written[k].second, n);
            fresh += end - std::min<std::size_t>(written[k].first, end);
        }
        if (holds && fresh * 2 <= n) {
            v.resize(n);
            std::copy(shown.begin() + std::ptrdiff_t(had), shown.end(), v.begin() + std::ptrdiff_t(had));
            for (const auto& [first, end] : written)
                if (first < std::min<std::size_t>(end, n))
                    std::copy(shown.begin() + first, shown.begin() + std::min<std::size_t>(end, n),
                              v.begin() + first);
            upTo = n;
        }
        v.clear();
        at = v.data();
    };
    const bool inPlace = listsInPlace_ && walks_ != 0;
    mirror(records_, shown_, written_, inPlace && mirrorWalk_ == walks_, recordsMirror_, recordsAt_);
    mirror(listed_, lastListed_, written_, inPlace && listedMirrorWalk_ == walks_, listedMirror_, listedAt_);
    mirror(stillNotes_, lastNotes_, notesWritten_, inPlace && mirrorWalk_ == walks_, notesMirror_, notesAt_);
    notesWritten_.clear();
    recordsHigh_ = listedHigh_ = notesHigh_ = 0;
    listedRepointed_ = false;
}

void RenderContext::drawChild(const DisplayObject& child, Slice* slice, const Matrix& m,
                              const ColorTransform& ct) {
    if (!slice || noSlices_ > 0) {
        flushRun();
        drawNode(child, m, ct);
        return;
    }
    Slice& s = *slice;  // its row stays in place while the walk below adds others
    drawn::Mark mark;
    if (!(s.record && s.node == &child && readRecords_ && drawn::markAt(s.record, child, s.serial, mark)))
        mark = drawn::markOf(child);
    if (sliceHolds(s, child, mark, m, ct)) {
        // Joined to the run when its draws follow the run's in the last walk too.
        if (s.records != run_.recordsEnd || s.notes != run_.notesEnd || s.rasters != run_.rastersEnd) {
            flushRun();
            run_ = {s.records, s.records, s.notes, s.notes, s.rasters, s.rasters};
        }
        const auto records = std::uint32_t(records_.size() + (run_.recordsEnd - run_.records)),
                   notes = std::uint32_t(stillNotes_.size() + (run_.notesEnd - run_.notes)),
                   rasters = std::uint32_t(walkedRasters_.size() + (run_.rastersEnd - run_.rasters));
        run_.recordsEnd = s.recordsEnd;
        run_.notesEnd = s.notesEnd;
        run_.rastersEnd = s.rastersEnd;
        stats_.culled += s.culled;
        stats_.culledSubtrees += s.culledSubtrees;
        ++stats_.reusedSubtrees;
        s.recordsEnd = records + (s.recordsEnd - s.records);
        s.records = records;
        s.notesEnd = notes + (s.notesEnd - s.notes);
        s.notes = notes;
        s.rastersEnd = rasters + (s.rastersEnd - s.rasters);
        s.rasters = rasters;
        s.walk = walks_;
        return;
    }
    flushRun();
    const WalkPlace from = walkPlace();
    drawNode(child, m, ct);
    s = sliceSince(from, child, mark.serial, m, ct);
    s.record = child.drawnRecord();
}

RenderContext::WalkPlace RenderContext::walkPlace() const {
    return WalkPlace{std::uint32_t(records_.size()),
                     std::uint32_t(stillNotes_.size()),
                     std::uint32_t(walkedRasters_.size()),
                     frameTemps_.size(),
                     unsliceable_,
                     stats_.culled,
                     stats_.culledSubtrees};
}

RenderContext::Slice RenderContext::sliceSince(const WalkPlace& from, const DisplayObject& node,
                                               std::uint64_t serial, const Matrix& m,
                                               const ColorTransform& ct) const {
    const SliceDraws draws = drawsSince(from, node, serial);
    if (draws.walk == 0) return Slice{};
    const bool clipped = !clips_.empty();
    return Slice{draws, m, ct, clipped ? clips_.back() : Rectangle(), clipped};
}

RenderContext::SliceDraws RenderContext::drawsSince(const WalkPlace& from, const DisplayObject& node,
                                                    std::uint64_t serial) const {
    if (unsliceable_ != from.unsliceable || frameTemps_.size() != from.temps) return SliceDraws{};
    return SliceDraws{&node,
                      serial,
                      generation_,
                      walks_,
                      from.records,
                      std::uint32_t(records_.size()),
                      from.notes,
                      std::uint32_t(stillNotes_.size()),
                      from.rasters,
                      std::uint32_t(walkedRasters_.size()),
                      stats_.culled - from.culled,
                      stats_.culledSubtrees - from.culledSubtrees,
                      nullptr};
}

bool RenderContext::sliceFits(const Slice& s, const DisplayObject& node, std::uint64_t serial,
                              const Matrix& m, const ColorTransform& ct) const {
    const bool clipped = !clips_.empty();
    return slicesUsable_ && s.node == &node && s.walk != 0 && s.walk + 1 == walks_ && s.serial == serial &&
           s.clipped == clipped && (!clipped || s.clip == clips_.back()) && s.m == m && s.ct == ct &&
           s.recordsEnd <= shown_.size() && (!listing_ || s.recordsEnd <= lastListed_.size()) &&
           s.notesEnd <= lastNotes_.size() && s.rastersEnd <= lastRasters_.size();
}

bool RenderContext::drawsHold(std::uint32_t notes, std::uint32_t notesEnd, std::uint32_t rasters,
                              std::uint32_t rastersEnd) {
    // Its pictures, texts and rasters as they were (nothing in it was taken out: that is marked).
    // A watched one's revision was checked before this frame (drawn::refresh, culling only): a
    // move of it would have marked the subtree, so only its pixels are read, not its node.
    const bool byMarks = notesByMarks_ && cullSubtrees_;
    for (std::uint32_t k = notes; k < notesEnd; ++k) {
        const StillNote& n = lastNotes_[k];
        if (!(byMarks && n.watched ? pixelsHold(n) : noteHolds(n))) return false;
    }
    return rastersHold(rasters, rastersEnd);
}

bool RenderContext::rastersHold(std::uint32_t rasters, std::uint32_t rastersEnd) {
    for (std::uint32_t k = rasters; k < rastersEnd; ++k) {
        const Graphics& g = *lastRasters_[k];
        const Graphics::RasterLink& link = g.rasterLink();
        if (link.context != serial_ || link.epoch != rasterEpoch_ ||
            static_cast<const RasterEntry*>(link.entry)->revision != g.revision())
            return false;
    }
    for (std::uint32_t k = rasters; k < rastersEnd; ++k)
        static_cast<RasterEntry*>(lastRasters_[k]->rasterLink().entry)->lastUsed = frame_;
    return true;
}

bool RenderContext::PixelTally::add(const StillNote* notes, std::uint32_t from, std::uint32_t to) {
    for (std::uint32_t k = from; k < to; ++k) {
        const StillNote& n = notes[k];
        // Others are read by their nodes.
        if (!n.watched) return false;
        if (!n.data) continue;  // holds as it is
        std::size_t i = 0;
        while (i < size && !(seen[i].data == n.data && seen[i].version == n.version))
            ++i;
        if (i < size && !seen[i].owner.expired()) continue;
        // One not owned by a shared pointer would pass for gone.
        auto owner = weakOf(*n.data);
        if (owner.expired()) return false;
        if (i == size) {
            if (size == kMost) return false;
            seen[size++] = Seen{n.data, n.version, std::move(owner)};
        } else {
            seen[i].owner = std::move(owner);  // a new picture where a gone one was
        }
    }
    return true;
}

bool RenderContext::PixelTally::hold() {
    for (std::size_t i = 0; i < size;) {
        if (seen[i].owner.expired()) {
            seen[i] = std::move(seen[--size]);
            seen[size] = Seen{};
            continue;
        }
        if (seen[i].data->disposed() || seen[i].data->version() != seen[i].version) return false;
        ++i;
    }
    return true;
}

bool RenderContext::sliceHolds(const Slice& s, const DisplayObject& node, const drawn::Mark& mark,
                               const Matrix& m, const ColorTransform& ct) {
    return sliceFits(s, node, mark.serial, m, ct) && mark.mark < s.generation &&
           drawsHold(s.notes, s.notesEnd, s.rasters, s.rastersEnd);
}

namespace {

// v[tail, end) put in place of v[at, atEnd) (atEnd <= tail).
template <typename V>
void spliceTail(V& v, std::size_t at, std::size_t atEnd, std::size_t tail, V& spare) {
    if (v.size() - tail == atEnd - at) {
        std::copy(v.begin() + std::ptrdiff_t(tail), v.end(), v.begin() + std::ptrdiff_t(at));
        v.resize(tail);
        return;
    }
    spare.assign(v.begin() + std::ptrdiff_t(tail), v.end());
    v.resize(tail);
    v.erase(v.begin() + std::ptrdiff_t(at), v.begin() + std::ptrdiff_t(atEnd));
    v.insert(v.begin() + std::ptrdiff_t(at), spare.begin(), spare.end());
}

// A member's vector taken for one call, given back (with its room) when the call returns: a call
// made again while it runs starts from an empty one of its own.
template <typename V>
struct Lent {
    explicit Lent(V& home) : home(home) { v.swap(home); }
    ~Lent() { v.swap(home); }
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;
    V& home;
    V v;
};

}  // namespace

void RenderContext::SliceRow::moveBy(SliceDraws& s, std::uint64_t walk, std::int64_t sign) const {
    const auto by = [sign](std::uint32_t& v, std::int64_t d) {
        v = std::uint32_t(std::int64_t(v) + sign * d);
    };
    s.walk = walk;
    by(s.records, shiftRecords);
    by(s.recordsEnd, shiftRecords);
    by(s.notes, shiftNotes);
    by(s.notesEnd, shiftNotes);
    by(s.rasters, shiftRasters);
    by(s.rastersEnd, shiftRasters);
}

RenderContext::SliceDraws RenderContext::SliceRow::drawsAt(std::size_t k) const {
    SliceDraws s = slices[k];
    if (shiftedTo != 0 && s.walk == shiftedFrom) moveBy(s, shiftedTo, 1);
    return s;
}

void RenderContext::SliceRow::put(std::size_t k, SliceDraws s) {
    if (shiftedTo != 0 && s.walk == shiftedFrom) settle();  // not told from a shifted one
    if (shiftedTo != 0 && s.walk == shiftedTo) moveBy(s, shiftedFrom, -1);
    static_cast<SliceDraws&>(slices[k]) = s;
}

void RenderContext::SliceRow::shift(std::uint64_t from, std::uint64_t to, std::int64_t records,
                                    std::int64_t notes, std::int64_t rasters) {
    if (shiftedTo != 0 && shiftedTo != from) settle();
    if (shiftedTo == 0) {
        shiftedFrom = from;
        shiftRecords = shiftNotes = shiftRasters = 0;
    }
    shiftedTo = to;
    shiftRecords += records;
    shiftNotes += notes;
    shiftRasters += rasters;
}

void RenderContext::SliceRow::settle() {
    if (shiftedTo == 0) return;
    for (std::size_t k = 0; k < slices.size(); ++k)
        if (slices[k].walk == shiftedFrom) static_cast<SliceDraws&>(slices[k]) = drawsAt(k);
    shiftedTo = 0;
}

bool RenderContext::patchRow(const DisplayObjectContainer& box, SliceRow& row,
                             const std::vector<drawn::ChildBox>& kids, const Rectangle& local,
                             const Matrix& m, const ColorTransform& ct) {
    Slice& w = row.whole;
    const auto& children = box.children();
    const std::size_t n = children.size();
    if (!patchRows_ || row.rasterEpoch != rasterEpoch_ || row.slices.size() != n || kids.size() != n ||
        (listing_ && listed_.size() != records_.size()) ||
        !sliceFits(w, box, drawn::markOf(box).serial, m, ct))
        return false;
    // Most off the target (each then passed over by its box alone) or many changed: walked as
    // before, each child given again or walked.
    if (std::size_t(row.drawnKids) * 2 < n) return false;
    const auto* marked = drawn::markedChildren(box, w.generation, n / 4);
    if (!marked || marked->size() * 4 > n) return false;
    // A changed child may hold a container of many patched on its walk below.
    Lent<std::vector<std::uint32_t>> changedLent(changedKids_);
    Lent<std::vector<Patched>> patchedLent(patched_);
    auto& changedKids = changedLent.v;
    auto& patched = patchedLent.v;
    changedKids.clear();
    patched.clear();
    for (const drawn::MarkedChild& c : *marked) {
        if (c.index < 0 || std::size_t(c.index) >= n || children[std::size_t(c.index)].get() != c.node ||
            kids[std::size_t(c.index)].node != c.node)
            return false;
        changedKids.push_back(std::uint32_t(c.index));
    }
    std::sort(changedKids.begin(), changedKids.end());
    changedKids.erase(std::unique(changedKids.begin(), changedKids.end()), changedKids.end());
    const auto culledNow = [&](std::size_t k) {
        return kids[k].box.isEmpty() || !kids[k].box.intersects(local);
    };
    // The changed children's slices, boxes, nodes and entries lie apart: asked for a few children ahead.
    const auto sliceAhead = [&](std::size_t j) {
        if (j >= changedKids.size()) return;
        const char* at = reinterpret_cast<const char*>(&row.slices[changedKids[j]]);
        __builtin_prefetch(at);
        __builtin_prefetch(at + sizeof(SliceDraws) - 1);
        __builtin_prefetch(&kids[changedKids[j]].box);
    };
    constexpr std::size_t kSliceAhead = 6, kNodeAhead = 2;
    for (std::size_t j = 0; j < kSliceAhead; ++j)
        sliceAhead(j);
    // Each changed child drawn last time lies in the row's draws; one that was not stays off the target.
    // The others' draws as they were: what is not marked is checked as a slice would be, their
    // pictures once each when the row's are kept (the changed children's among them, read too),
    // else note by note, their pictures kept for the next frame.
    const bool byMarks = rowPixels_ && notesByMarks_ && cullSubtrees_;
    PixelTally tally;
    bool counted = byMarks && w.walk != 0 && row.pixelsWalk == w.walk, tallied = byMarks;
    if (counted) tally = std::move(row.pixels);
    std::uint32_t records = w.records, notes = w.notes, rasters = w.rasters;
    for (std::size_t j = 0; j < changedKids.size(); ++j) {
        sliceAhead(j + kSliceAhead);
        const std::uint32_t k = changedKids[j];
        const SliceDraws s = row.drawsAt(k);
        if (s.walk != w.walk || s.node != children[k].get()) {
            if (!culledNow(k)) return false;
            continue;
        }
        // In the row's draws, in their order.
        if (s.records < records || s.notes < notes || s.rasters < rasters || s.recordsEnd > w.recordsEnd ||
            s.notesEnd > w.notesEnd || s.rastersEnd > w.rastersEnd ||
            !(counted ? rastersHold(rasters, s.rasters) : drawsHold(notes, s.notes, rasters, s.rasters)))
            return false;
        if (!counted && tallied) tallied = tally.add(lastNotes_.data(), notes, s.notes);
        records = s.recordsEnd;
        notes = s.notesEnd;
        rasters = s.rastersEnd;
    }
    if (counted ? !(rastersHold(rasters, w.rastersEnd) && tally.hold())
                : !drawsHold(notes, w.notesEnd, rasters, w.rastersEnd))
        return false;
    if (!counted && tallied) tallied = tally.add(lastNotes_.data(), notes, w.notesEnd);

    flushRun();
    const WalkPlace base = walkPlace();
    run_ = {w.records, w.recordsEnd, w.notes, w.notesEnd, w.rasters, w.rastersEnd};
    flushRun();
    // The changed children walked again, in their order, their draws put in place of their last ones.
    std::int64_t dr = 0, dn = 0, dw = 0;
    int culled = w.culled, culledSubtrees = w.culledSubtrees, walkedKids = 0;
    bool sliceable = true;
    for (std::size_t j = 0; j < kNodeAhead && j < changedKids.size(); ++j)
        prefetchNode(children[changedKids[j]].get());
    for (std::size_t j = 0; j < changedKids.size(); ++j) {
        if (j + kNodeAhead < changedKids.size()) prefetchNode(children[changedKids[j + kNodeAhead]].get());
        if (j + 1 < changedKids.size())
            if (const void* e = children[changedKids[j + 1]]->drawnRecord()) __builtin_prefetch(e);
        const std::uint32_t k = changedKids[j];
        const SliceDraws s = row.drawsAt(k);
        if (s.walk != w.walk || s.node != children[k].get()) continue;  // off the target still
        const std::uint32_t at = std::uint32_t(std::int64_t(s.records - w.records + base.records) + dr),
                            atEnd = at + (s.recordsEnd - s.records),
                            notesAt = std::uint32_t(std::int64_t(s.notes - w.notes + base.notes) + dn),
                            notesAtEnd = notesAt + (s.notesEnd - s.notes),
                            rastersAt =
                                std::uint32_t(std::int64_t(s.rasters - w.rasters + base.rasters) + dw),
                            rastersAtEnd = rastersAt + (s.rastersEnd - s.rasters);
        culled -= s.culled;
        culledSubtrees -= s.culledSubtrees;
        const WalkPlace from = walkPlace();
        // What its walk wrote past the row's end is put in place below: noted there, not past the end.
        const std::size_t spans = written_.size(), noteSpans = notesWritten_.size();
        SliceDraws now;
        if (culledNow(k)) {
            ++culled;
            ++culledSubtrees;
            ++stats_.culled;
            ++stats_.culledSubtrees;
            --row.drawnKids;
        } else {
            const DisplayObject& child = *children[k];
            const drawn::Mark mark = drawn::markOf(child);
            drawNode(child, m, ct);
            now = drawsSince(from, child, mark.serial);
            now.record = child.drawnRecord();
            sliceable = sliceable && now.walk != 0;
            culled += stats_.culled - from.culled;
            culledSubtrees += stats_.culledSubtrees - from.culledSubtrees;
            ++walkedKids;
        }
        const std::uint32_t made = std::uint32_t(records_.size() - from.records),
                            notesMade = std::uint32_t(stillNotes_.size() - from.notes),
                            rastersMade = std::uint32_t(walkedRasters_.size() - from.rasters);
        // As many as before: written over theirs; else every place from theirs on moves.
        written_.resize(spans);
        notesWritten_.resize(noteSpans);
        noteWritten(at, made == atEnd - at ? atEnd : records_.size());
        recordsHigh_ = std::max(recordsHigh_, records_.size());
        listedHigh_ = std::max(listedHigh_, listed_.size());
        spliceTail(records_, at, atEnd, from.records, spareRecords_);
        if (listing_) spliceTail(listed_, at, atEnd, from.records, spareListed_);
        addSpan(notesWritten_, notesAt, notesMade == notesAtEnd - notesAt ? notesAtEnd : stillNotes_.size());
        notesHigh_ = std::max(notesHigh_, stillNotes_.size());
        if (tallied) tallied = tally.add(stillNotes_.data(), from.notes, std::uint32_t(stillNotes_.size()));
        spliceTail(stillNotes_, notesAt, notesAtEnd, from.notes, spareNotes_);
        spliceTail(walkedRasters_, rastersAt, rastersAtEnd, from.rasters, spareRasters_);
        now.records = at;
        now.recordsEnd = at + made;
        now.notes = notesAt;
        now.notesEnd = notesAt + notesMade;
        now.rasters = rastersAt;
        now.rastersEnd = rastersAt + rastersMade;
        // Its slice: walk 0 when off the target now or not to be given again.
        patched.push_back({k, std::int64_t(made) - (atEnd - at),
                           std::int64_t(notesMade) - (notesAtEnd - notesAt),
                           std::int64_t(rastersMade) - (rastersAtEnd - rastersAt), now});
        dr += patched.back().records;
        dn += patched.back().notes;
        dw += patched.back().rasters;
    }
    // The others' slices follow their draws to where they lie now: all by as much while no changed
    // child gave more or fewer than before, which the row notes without rewriting them.
    const bool alike = std::all_of(patched.begin(), patched.end(), [](const Patched& p) {
        return p.records == 0 && p.notes == 0 && p.rasters == 0;
    });
    if (alike) {
        row.shift(w.walk, walks_, std::int64_t(base.records) - w.records, std::int64_t(base.notes) - w.notes,
                  std::int64_t(base.rasters) - w.rasters);
        for (const Patched& p : patched)
            row.put(p.index, p.slice);
    } else {
        row.settle();
        for (const Patched& p : patched)
            row.put(p.index, p.slice);
        std::int64_t sr = 0, sn = 0, sw = 0;
        std::size_t next = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (next < patched.size() && patched[next].index == i) {
                sr += patched[next].records;
                sn += patched[next].notes;
                sw += patched[next].rasters;
                ++next;
                continue;
            }
            SliceDraws& s = row.slices[i];
            if (s.walk != w.walk) continue;
            const auto move = [](std::uint32_t& v, std::uint32_t from, std::uint32_t to, std::int64_t shift) {
                v = std::uint32_t(std::int64_t(v - from + to) + shift);
            };
            move(s.records, w.records, base.records, sr);
            move(s.recordsEnd, w.records, base.records, sr);
            move(s.notes, w.notes, base.notes, sn);
            move(s.notesEnd, w.notes, base.notes, sn);
            move(s.rasters, w.rasters, base.rasters, sw);
            move(s.rastersEnd, w.rasters, base.rasters, sw);
            s.walk = walks_;
        }
    }
    stats_.culled += culled - (stats_.culled - base.culled);
    stats_.culledSubtrees += culledSubtrees - (stats_.culledSubtrees - base.culledSubtrees);
    stats_.reusedSubtrees += row.drawnKids - walkedKids;
    if (!sliceable || unsliceable_ != base.unsliceable || frameTemps_.size() != base.temps) {
        w = Slice{};
    } else {
        w.recordsEnd = std::uint32_t(std::int64_t(w.recordsEnd - w.records + base.records) + dr);
        w.records = base.records;
        w.notesEnd = std::uint32_t(std::int64_t(w.notesEnd - w.notes + base.notes) + dn);
        w.notes = base.notes;
        w.rastersEnd = std::uint32_t(std::int64_t(w.rastersEnd - w.rasters + base.rasters) + dw);
        w.rasters = base.rasters;
        w.culled = culled;
        w.culledSubtrees = culledSubtrees;
        w.walk = walks_;
        // Every change before this walk is in its draws now.
        w.generation = generation_;
    }
    if (counted) ++rowsByPictures_;
    row.pixels = std::move(tally);
    row.pixelsWalk = tallied && w.walk != 0 ? w.walk : 0;
    row.walk = walks_;
    ++patchedRows_;
    return true;
}

bool RenderContext::giveRowAgain(const DisplayObjectContainer& box, SliceRow& row, const Matrix& m,
                                 const ColorTransform& ct) {
    Slice& w = row.whole;
    if (row.rasterEpoch != rasterEpoch_ || w.node != &box || !sliceHolds(w, box, drawn::markOf(box), m, ct))
        return false;
    flushRun();
    const auto records = std::uint32_t(records_.size()), notes = std::uint32_t(stillNotes_.size()),
               rasters = std::uint32_t(walkedRasters_.size());
    run_ = {w.records, w.recordsEnd, w.notes, w.notesEnd, w.rasters, w.rastersEnd};
    flushRun();
    // The children's slices follow their draws to where they lie now.
    row.shift(w.walk, walks_, std::int64_t(records) - w.records, std::int64_t(notes) - w.notes,
              std::int64_t(rasters) - w.rasters);
    w.recordsEnd = w.recordsEnd - w.records + records;
    w.records = records;
    w.notesEnd = w.notesEnd - w.notes + notes;
    w.notes = notes;
    w.rastersEnd = w.rastersEnd - w.rasters + rasters;
    w.rasters = rasters;
    if (row.pixelsWalk == w.walk) row.pixelsWalk = walks_;
    w.walk = walks_;
    // Nothing in it changed before this walk either.
    w.generation = generation_;
    row.walk = walks_;
    stats_.culled += w.culled;
    stats_.culledSubtrees += w.culledSubtrees;
    stats_.reusedSubtrees += row.drawnKids;
    return true;
}

bool RenderContext::drawStageChanges(const Stage& stage, bool whole) {
    if (cullSubtrees_) drawn::refresh();
    std::uint64_t background = stage.backgroundColor();
    mix(background, std::uint64_t(std::uint32_t(width_)) << 32 | std::uint32_t(height_));
    const std::uint64_t count = drawn::changeCount();
    if (passStill_ && stillValid_ && !whole && target_ && shownValid_ && background == shownBackground_ &&
        count == stillCount_ && stillHolds()) {
        records_.swap(shown_);
        sameKeys_ = true;  // the shown list itself
        keepShown();
        records_.swap(shown_);
        stats_ = {};
        return false;
    }
    Matrix id;
    ColorTransform ct;
    // The last walk's draws, for the subtrees that give them again (shown_ holds its records).
    lastListed_.swap(listed_);
    lastListedClips_.swap(listedClips_);
    lastListedTints_.swap(listedTints_);
    listedTints_.clear();
    lastNotes_.swap(stillNotes_);
    lastRasters_.swap(walkedRasters_);
    mirrorShown();
    written_.clear();
    listedClips_.clear();
    listedMasks_.clear();
    indexNow_ = matchedInPlace_ = false;
    walkedRasters_.clear();
    // Listed only where a frame drawn in part can follow.
    listing_ = fromList_ && changedOnly_ && target_ && shownValid_ && !whole;
    // What the slices' draws depend on beside their nodes and inputs.
    const bool slicing = reuse_ && cullSubtrees_ && fromList_;
    std::uint64_t mode = background;
    mix(mode, std::uint64_t(listing_) | std::uint64_t(slicing) << 1);
    mix(mode, drawn::markOf(stage).epoch);
    // Bands hold for one context's walks in one mode: another's walk, or another mode, lets them
    // go, and this context's slices with them (moves since may have marked nothing).
    std::uint64_t bands = mode;
    mix(bands, std::uint64_t(wholePixels_) | std::uint64_t(softwareOneToOne_) << 1 |
                   std::uint64_t(target_ != nullptr) << 2 | std::uint64_t(movesOnPixels_) << 3);
    if (bandOwner_ != serial_ || bands != bandMode_ || !slicing) drawn::dropBands();
    bandOwner_ = serial_;
    bandMode_ = bands;
    mix(mode, drawn::bandEpoch());
    slicesUsable_ = slicing && slicing_ && mode == slicedMode_;
    slicing_ = slicing;
    slicedMode_ = mode;
    generation_ = drawn::beginWalk();
    ++walks_;
    if (!slicing) {
        slices_.clear();
    } else if (walks_ % 64 == 0) {
        // Those not met lately (gone, hidden, passed over) are no use.
        std::erase_if(slices_, [&](const auto& kv) { return kv.second.walk + 1 < walks_; });
    }
    run_ = {};
    recording_ = true;
    askBands();
    stillNotes_.clear();
    {
        struct Noting {
            explicit Noting(RenderContext* c) { noting_ = c; }
            ~Noting() { noting_ = nullptr; }
        } noting(passStill_ || slicing ? this : nullptr);
        for (auto& c : stage.children())
            drawNode(*c, id, ct);
    }
    stillValid_ = passStill_;
    stillCount_ = count;
    recording_ = false;
    bandAsked_.clear();
    const bool listed = listing_ && listed_.size() == records_.size();
    // A walk whose list went wrong gives no slices to the next one.
    if (listing_ && !listed) slicing_ = false;
    listing_ = false;
    const Stats walked = stats_;
    stats_ = {};
    sameKeys_ = false;
    bool full = whole || !target_ || !shownValid_ || background != shownBackground_ || !findChanges();
    const auto mirrored = [&] {
        mirrorWalk_ = walks_;
        listedMirrorWalk_ = listed && !listedRepointed_ ? walks_ : 0;
    };
    if (!full && damage_.empty()) {
        keepShown();
        shown_.swap(records_);
        mirrored();
        indexShown_ = indexNow_;
        return false;
    }
    full = full || !changedOnly_;
    // Drawn whole from the list where that costs less than the changed areas would.
    if (!full && listed && reuse_ && weighAreas_) {
        indexAreas();
        full = wholeIsCheaper();
        if (full) ++drawnWholeByCost_;
    }
    if (!full) {
        partialFault_ = false;
        const std::uint32_t bg = stage.backgroundColor();
        // Written straight into the screen where plain fills are: through SDL each of some 80 areas
        // is a command queued and run on its own.
        const bool own = ownsFills();
        const std::uint32_t under = own ? colourUnderAreas(bg, listed) : 0;
        if (own) {
            SDL_RenderFlush(renderer_);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, (bg >> 16) & 0xff, (bg >> 8) & 0xff, bg & 0xff, 255);
        }
        for (const Box& d : damage_) {
            currentDamage_ = &d;
            applyClip();
            SDL_Rect r{d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0};
            if (own)
                fillAreaOwn(r, under);
            else
                SDL_RenderFillRect(renderer_, &r);
        }
        currentDamage_ = nullptr;
        applyClip();
        if (listed) {
            drawListed();
            coverFolded_ = false;
            // What the one walk passed over.
            stats_.culled = walked.culled;
            stats_.culledSubtrees = walked.culledSubtrees;
            stats_.reusedSubtrees = walked.reusedSubtrees;
        } else {
            for (auto& c : stage.children())
                drawNode(*c, id, ct);
            applyClip();
        }
        const int areas = int(damage_.size());
        damage_.clear();
        // A picture that would not be the same drawn in part: the whole frame after all.
        full = partialFault_;
        if (!full) {
            keepShown();
            stats_.changedAreas = areas;
        }
    }
    if (full) {
        damage_.clear();
        keptValid_ = false;
        if (listed && reuse_) {
            const std::uint32_t bg = stage.backgroundColor();
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, (bg >> 16) & 0xff, (bg >> 8) & 0xff, bg & 0xff, 255);
            SDL_RenderClear(renderer_);
            stats_ = {};
            drawListed(true);
            stats_.culled = walked.culled;
            stats_.culledSubtrees = walked.culledSubtrees;
            stats_.reusedSubtrees = walked.reusedSubtrees;
        } else {
            drawStage(stage);
        }
    }
    shown_.swap(records_);
    mirrored();
    indexShown_ = indexNow_;
    shownBackground_ = background;
    shownValid_ = true;
    return true;
}

bool RenderContext::offTarget(const Rectangle& r) const {
    return !r.intersects(visibleArea());
}

bool RenderContext::oversized(const Rectangle& r) const {
    constexpr double kMaxSide = 16384, kMinPixels = 4096.0 * 4096;
    double limit = std::max(4.0 * width_ * height_, kMinPixels);
    return !(r.width <= kMaxSide && r.height <= kMaxSide && r.width * r.height <= limit);
}

bool RenderContext::pushClip(const Rectangle& r) {
    Rectangle c = r;
    if (!clips_.empty()) c = c.intersection(clips_.back());
    c = c.intersection(Rectangle(0, 0, width_, height_));
    clips_.push_back(c);
    if (c.isEmpty()) return false;
    if (!recording_) applyClip();
    return true;
}

void RenderContext::popClip() {
    clips_.pop_back();
    if (!recording_) applyClip();
}

void RenderContext::drawNode(const DisplayObject& node, const Matrix& parent, const ColorTransform& parentCt,
                             bool ownTransform) {
    if (ownTransform && (!node.visible() || node.isMask())) return;
    ColorTransform ct = parentCt;
    Matrix m = parent;
    if (ownTransform) {
        if (!node.colorTransform().isIdentity()) {
            ColorTransform own = node.colorTransform();
            own.alphaMultiplier *= node.alpha();
            ct.concat(own);
        } else {
            ct.alphaMultiplier *= node.alpha();
        }
        m = node.localMatrix().concatenated(parent);
    }
    if (ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0) {
        ++stats_.culled;
        return;
    }
    const bool banding = !bandAsked_.empty() && ownTransform && recording_ &&
                         run_.records == run_.recordsEnd && bandAsked(&node);
    const std::size_t bandFrom = records_.size(), bandTemps = frameTemps_.size();
    const std::uint64_t bandUnsliceable = unsliceable_;
    // A filter's or a mask's cache may draw the subtree without its nodes drawing themselves.
    if (noting_ && ownTransform && !node.plainAppearance()) {
        if (!node.filtersRef().empty() || node.mask()) noteSubtree(node);
        if (node.mask()) noteSubtree(*node.mask());
    }
    // Scroll rectangles clip to their box; a rectangular mask too, other masks cut exactly.
    // A bitmap draw of a node ignores its own placement, clipping and filters.
    int pushed = 0;
    bool open = true, cut = false;
    Matrix maskToTarget;
    if (ownTransform && node.scrollRect()) {
        ++pushed;
        open = pushClip(m.transformRect(*node.scrollRect()));
    }
    if (ownTransform && open && node.mask()) {
        ++unsliceable_;  // the mask may change apart from the subtree
        const DisplayObject& mask = *node.mask();
        maskToTarget =
            mask.concatenatedMatrix().concatenated(node.concatenatedMatrix().inverted()).concatenated(m);
        Rectangle box;
        if (rectangularMask(mask, maskToTarget, box)) {
            ++pushed;
            open = pushClip(box);
        } else {
            cut = true;
        }
    }
    // A node that cannot draw (a size past the bitmap limit, no memory) is skipped, logged, so
    // the rest of the frame still shows.
    if (open) {
        try {
            if (cut)
                drawMasked(node, m, ct, maskToTarget);
            else if (ownTransform && !node.filtersRef().empty())
                drawFiltered(node, m, ct);
            else
                node.render(*this, m, ct);
        } catch (const std::exception& e) {
            DisplayLog::error(std::string("cannot draw ") + node.name() + ": " + e.what());
        }
    }
    while (pushed-- > 0)
        popClip();
    if (banding && run_.records == run_.recordsEnd)
        findBand(node, parent, m, bandFrom, bandUnsliceable, bandTemps);
}

void RenderContext::drawChildren(const DisplayObjectContainer& box, const Matrix& m,
                                 const ColorTransform& ct) {
    const auto& children = box.children();
    const std::vector<drawn::ChildBox>* kids = nullptr;
    if (cullSubtrees_ && children.size() >= 32 && m.b == 0 && m.c == 0 && m.a != 0 && m.d != 0)
        kids = drawn::childBoxesOf(box);
    if (!kids) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (fromList_ && i + 1 < children.size()) prefetchNode(children[i + 1].get());
            drawNode(*children[i], m, ct);
        }
        return;
    }
    // What can show, in the container's space (room for SDL's cutting to whole pixels).
    const Rectangle view = visibleArea();
    const Rectangle local =
        m.inverted().transformRect(Rectangle(view.x - 2, view.y - 2, view.width + 4, view.height + 4));
    // Drawing where the frame changed, a child none of whose pictures can meet a changed area draws
    // nothing: its box on the target, with the room above (wider than the pixel of room each
    // picture's box is given), against each area.
    const bool changedOnly = passUnchanged_ && !recording_ && !damage_.empty() && !currentDamage_;
    const auto meetsChange = [&](const Rectangle& b) {
        const double xa = m.a * b.x + m.tx, xb = m.a * b.right() + m.tx;
        const double ya = m.d * b.y + m.ty, yb = m.d * b.bottom() + m.ty;
        const double x0 = std::min(xa, xb) - 2, x1 = std::max(xa, xb) + 2;
        const double y0 = std::min(ya, yb) - 2, y1 = std::max(ya, yb) + 2;
        for (const Box& d : damage_) {
            if (sortedAreas_ && d.y0 >= y1) break;  // the rest lie below it
            if (x0 < d.x1 && d.x0 < x1 && y0 < d.y1 && d.y0 < y1) return true;
        }
        return false;
    };
    bool reordered = false;
    // Those whose boxes meet what shows, when kept (set before the first child is looked for).
    const std::vector<std::uint32_t>* meeting = nullptr;
    std::size_t met = 0;
    // The first child from `i` on that is drawn.
    const auto nextDrawn = [&](std::size_t i) {
        if (meeting) {
            for (; met < meeting->size(); ++met) {
                const std::size_t k = (*meeting)[met];
                if (k < i) continue;
                if (changedOnly && !meetsChange((*kids)[k].box)) {
                    ++stats_.unchangedSubtrees;
                    continue;
                }
                if ((*kids)[k].node != children[k].get()) reordered = true;
                ++met;
                return k;
            }
            return children.size();
        }
        for (; i < children.size(); ++i) {
            const auto& c = children[i];
            if (i < kids->size() && (*kids)[i].node == c.get()) {
                const Rectangle& b = (*kids)[i].box;
                if (b.isEmpty() || !b.intersects(local)) {
                    ++stats_.culled;
                    ++stats_.culledSubtrees;
                    continue;
                }
                if (changedOnly && !meetsChange(b)) {
                    ++stats_.unchangedSubtrees;
                    continue;
                }
            } else {
                reordered = true;
            }
            break;
        }
        return i;
    };
    // The slices of its children by place; none for a container met twice in a walk.
    std::vector<Slice>* row = nullptr;
    SliceRow* whole = nullptr;
    if (slicing_ && recording_ && noSlices_ == 0) {
        SliceRow& r = slices_[&box];
        if (r.walk != walks_) {
            const bool given = giveRowAgain(box, r, m, ct) || patchRow(box, r, *kids, local, m, ct);
            drawn::keepMarkedChildren(box);
            if (given) return;
            r.settle();
            r.walk = walks_;
            r.slices.resize(children.size());
            row = &r.slices;
            whole = &r;
        }
    }
    if (whole) flushRun();
    const WalkPlace from = walkPlace();
    int drawnKids = 0;
    const std::size_t n = children.size();
    if (cullByList_) meeting = drawn::childrenMeeting(box, local);
    if (meeting) {
        const int passed = int(n - meeting->size());
        stats_.culled += passed;
        stats_.culledSubtrees += passed;
    }
    std::size_t i = nextDrawn(0), next = i < n ? nextDrawn(i + 1) : n;
    if (fromList_ && next < n) prefetchNode(children[next].get());
    while (i < n) {
        const std::size_t after = next < n ? nextDrawn(next + 1) : n;
        // The nodes lie apart in memory: the one after next read while this one draws, and what
        // the next one's slice reads of it (its entry, its first picture) once its node is in.
        // With the slices' records read, a node is read only when its record says it is walked:
        // the record of the one after next asked for, the next one's node once its record is in.
        const bool byRecords = row && readRecords_;
        if (byRecords && after < n) {
            const Slice& s = (*row)[after];
            if (s.record && s.walk + 1 == walks_ && s.node == children[after].get())
                __builtin_prefetch(s.record);
            else
                prefetchNode(children[after].get());
        } else if (fromList_ && after < n) {
            prefetchNode(children[after].get());
        }
        if (byRecords && next < n) {
            const Slice& s = (*row)[next];
            if (s.record && s.walk + 1 == walks_ && s.node == children[next].get() &&
                drawn::changedSince(s.record, s.generation))
                prefetchNode(children[next].get());
        }
        if (row && next < n) {
            if (!byRecords)
                if (const void* e = children[next]->drawnRecord()) __builtin_prefetch(e);
            const Slice& s = (*row)[next];
            if (s.notes < s.notesEnd && s.notesEnd <= lastNotes_.size()) {
                const StillNote& first = lastNotes_[s.notes];
                if (first.watched && notesByMarks_ && cullSubtrees_) {
                    if (first.data) __builtin_prefetch(first.data);
                } else {
                    prefetchNode(first.node);
                }
            }
        }
        if (row)
            drawChild(*children[i], &(*row)[i], m, ct);
        else if (slicing_ && recording_)
            drawChild(*children[i], nullptr, m, ct);
        else
            drawNode(*children[i], m, ct);
        ++drawnKids;
        i = next;
        next = after;
    }
    if (row) flushRun();
    if (whole) {
        whole->whole = reordered ? Slice{} : sliceSince(from, box, drawn::markOf(box).serial, m, ct);
        whole->drawnKids = drawnKids;
        whole->rasterEpoch = rasterEpoch_;
    }
    // Kept in the former order: measured again in this one for the next frame.
    if (reordered) drawn::contentChanged(&box);
}

bool RenderContext::rectangularMask(const DisplayObject& mask, const Matrix& toTarget, Rectangle& out) const {
    if (toTarget.b != 0 || toTarget.c != 0) return false;
    const Graphics* g = nullptr;
    if (auto* sh = dynamic_cast<const Shape*>(&mask)) g = &sh->graphics();
    if (auto* sp = dynamic_cast<const Sprite*>(&mask); sp && sp->numChildren() == 0) g = &sp->graphics();
    Rectangle r;
    std::uint32_t argb = 0;
    if (!g || !g->isSingleRect(r, argb)) return false;
    out = toTarget.transformRect(r);
    return true;
}

void RenderContext::drawMasked(const DisplayObject& node, const Matrix& m, const ColorTransform& ct,
                               const Matrix& maskToTarget) {
    const DisplayObject& mask = *node.mask();
    Rectangle area =
        maskToTarget.transformRect(mask.localBounds()).intersection(Rectangle(0, 0, width_, height_));
    if (!clips_.empty()) area = area.intersection(clips_.back());
    if (area.isEmpty()) return;
    int x0 = int(std::floor(area.x)), y0 = int(std::floor(area.y));
    int w = std::min(int(std::ceil(area.right())) - x0, 4096),
        h = std::min(int(std::ceil(area.bottom())) - y0, 4096);
    if (w <= 0 || h <= 0) return;

    // Which pixels the mask's shape covers; masks seldom change, so this is kept.
    std::uint64_t sig = signature(mask);
    for (double v :
         {maskToTarget.a, maskToTarget.b, maskToTarget.c, maskToTarget.d, maskToTarget.tx, maskToTarget.ty})
        mixD(sig, v);
    mix(sig, std::uint64_t(w) << 32 | std::uint32_t(h));
    if (recording_) {
        // Drawn as one picture: its own pictures and the mask's shape folded into one record.
        const std::size_t from = records_.size();
        ++noSlices_;  // its records are folded into one below
        try {
            node.render(*this, m, ct);
        } catch (...) {
            --noSlices_;
            throw;
        }
        --noSlices_;
        std::uint64_t folded = sig;
        mix(folded, sceneMix(mask, true));
        for (std::size_t i = from; i < records_.size(); ++i)
            mix(folded, records_[i].signature);
        recordsHigh_ = std::max(recordsHigh_, records_.size());
        listedHigh_ = std::max(listedHigh_, listed_.size());
        records_.resize(from);
        if (listing_) listed_.resize(from);
        for (double v : {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier,
                         ct.redOffset, ct.greenOffset, ct.blueOffset, ct.alphaOffset})
            mixD(folded, v);
        if (record(Rectangle(x0, y0, w, h), folded) && listing_) {
            listedMasks_.push_back(maskToTarget);
            listed_.push_back(ListedDraw{ListedDraw::Kind::masked, false, listedClip(),
                                         std::uint32_t(listedMasks_.size() - 1), &node, Rectangle(), m,
                                         listedTint(ct)});
        }
        if (auto it = masks_.find(&node); it != masks_.end()) it->second.lastUsed = frame_;
        return;
    }
    if (!damage_.empty()) {
        const Box box = boxOn(Rectangle(x0, y0, w, h));
        if (std::none_of(damage_.begin(), damage_.end(), [&](const Box& d) { return d.overlaps(box); }))
            return;
    }
    MaskEntry temp;
    bool cacheable = !weakOf(node).expired();
    MaskEntry& e = cacheable ? masks_[&node] : temp;
    if (!cacheable || e.owner.lock().get() != &node || e.signature != sig) {
        e.owner = weakOf(node);
        e.signature = sig;
        e.cover.assign(std::size_t(w) * h, 0);
        Matrix inv = maskToTarget.inverted();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                e.cover[std::size_t(y) * w + x] =
                    mask.hitTestLocal(inv.transformPoint({x0 + x + 0.5, y0 + y + 0.5}));
    }
    e.lastUsed = frame_;

    auto content = std::make_shared<BitmapData>(w, h, true, 0);
    drawToBitmap(*content, node, m.concatenated(Matrix(1, 0, 0, 1, -x0, -y0)), ct, std::nullopt, true);
    auto& px = content->mutablePixels();
    for (std::size_t i = 0; i < px.size(); ++i)
        if (!e.cover[i]) px[i] = 0;
    frameTemps_.push_back(content);
    drawBitmap(*content, content->rect(), Matrix(1, 0, 0, 1, x0, y0), ColorTransform(), false);
}

SDL_Texture* RenderContext::textureFor(const BitmapData& bmp, const std::weak_ptr<const BitmapData>& weak,
                                       bool smoothing) {
    auto& e = textures_[&bmp];
    bool sameOwner = sameLiveOwner(e.owner, weak);
    if (e.texture && (!sameOwner || e.version != bmp.version())) {
        int tw = 0, th = 0;
        SDL_QueryTexture(e.texture, nullptr, nullptr, &tw, &th);
        if (!sameOwner || tw != bmp.width() || th != bmp.height()) {
            SDL_DestroyTexture(e.texture);
            e.texture = nullptr;
            textureBytes_ -= e.bytes;
            e.bytes = 0;
        }
    }
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      bmp.width(), bmp.height());
        if (!e.texture) {
            DisplayLog::error(std::string("cannot create texture: ") + SDL_GetError());
            textures_.erase(&bmp);
            ++entriesGone_;
            return nullptr;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        e.version = 0;
        e.smoothing = !smoothing;
        e.bytes = std::size_t(bmp.width()) * std::size_t(bmp.height()) * 4;
        textureBytes_ += e.bytes;
    }
    e.owner = weak;
    // Kept for no live owner (a picture not shared): the next sweep lets it go.
    if (weak.expired()) sweepDue_ = true;
    if (e.version != bmp.version()) {
        upload(e.texture, bmp);
        e.version = bmp.version();
        ++stats_.uploads;
    }
    if (e.smoothing != smoothing) {
        SDL_SetTextureScaleMode(e.texture, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        e.smoothing = smoothing;
    }
    e.lastUsed = frame_;
    return e.texture;
}

void RenderContext::drawBitmap(const BitmapData& bmp, const Rectangle& src, const Matrix& m,
                               const ColorTransform& ct, bool smoothing, std::uint64_t identity) {
    if (bmp.disposed() || bmp.width() == 0) return;
    Rectangle onTarget = boxOfPlaced(m, src);
    if (offTarget(onTarget)) {
        ++stats_.culled;
        return;
    }
    if (recording_) {
        std::uint64_t sig = identity != 0 ? identity : identityOf(bmp);
        mix(sig, bmp.version());
        for (double v : {src.x, src.y, src.width, src.height})
            mixD(sig, v);
        // Most pictures are drawn untinted: one word for that instead of a chain of eight.
        if (ct.isIdentity())
            mix(sig, 0x706c61696eull);
        else
            for (double v : {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier,
                             ct.redOffset, ct.greenOffset, ct.blueOffset, ct.alphaOffset})
                mixD(sig, v);
        // On a software screen drawn 1:1, SDL draws a picture placed without turn or flip in the
        // whole-pixel rectangle it cuts from the float one, whichever way it is drawn here: a
        // placement moved within the same rectangle (an icon bobbing by less than a pixel, zoomed
        // out) gives the same pixels, and is not a change.
        const float fx = float(m.tx + src.x * m.a), fy = float(m.ty + src.y * m.d);
        const float fw = float(src.width * m.a), fh = float(src.height * m.d);
        bool cut = false;
        if (wholePixels_ && softwareOneToOne_ && target_ && m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0 &&
            std::abs(fx) < 1e8f && std::abs(fy) < 1e8f && fw < 1e8f && fh < 1e8f && !oversized(onTarget)) {
            mix(sig, 0x77686f6c65ull);
            // Each pair spread over the word first: mixed in one by one, small whole numbers give
            // the same signature at two places often enough (a picture gone from one place seen at
            // another where it came).
            mix(sig, spread(std::uint64_t(std::uint32_t(int(fx))) << 32 | std::uint32_t(int(fy))));
            mix(sig, spread(std::uint64_t(std::uint32_t(int(fw))) << 32 | std::uint32_t(int(fh))));
            cut = boxOnPixels_;
        } else {
            for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
                mixD(sig, v);
        }
        mix(sig, smoothing);
        // The key its scaled copy would have, so that a frame that does not draw it keeps the copy.
        ScaledKey key{nullptr, 0, 0, 0, 0, 0, 0, false};
        if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0 && !ct.hasOffsets() && ct.redMultiplier <= 1 &&
            ct.greenMultiplier <= 1 && ct.blueMultiplier <= 1 && src.width * m.a < 1e8 &&
            src.height * m.d < 1e8)
            key = ScaledKey{&bmp,
                            int(src.x),
                            int(src.y),
                            int(src.width),
                            int(src.height),
                            int(float(src.width * m.a)),
                            int(float(src.height * m.d)),
                            smoothing};
        if (!record(onTarget, sig, &bmp, key)) return;
        if (cut) cutToPixels(records_.back().box, fx, fy, fw, fh);
        if (listing_)
            listed_.push_back(ListedDraw{ListedDraw::Kind::picture, smoothing, listedClip(), 0, &bmp, src, m,
                                         listedTint(ct)});
        return;
    }
    eachChanged(onTarget, [&] { drawBitmapNow(bmp, src, m, ct, smoothing, onTarget); });
}

void RenderContext::drawBitmapNow(const BitmapData& bmp, const Rectangle& src, const Matrix& m,
                                  const ColorTransform& ct, bool smoothing, const Rectangle& onTarget,
                                  const void* listedAs) {
    if (listedAs && listedAs == copyMemo_.draw) {
        // The same listed draw in its next changed area: the copy and its place as found for the
        // first (nothing they hang on changes between the areas).
        const SDL_Rect at{copyMemo_.x, copyMemo_.y, copyMemo_.w, copyMemo_.h};
        drawScaledCopy(copyMemo_.entry->copy, at, copyMemo_.plainBlit, ct, &copyMemo_.entry->spans);
        return;
    }
    const BitmapData* use = &bmp;
    ColorTransform mods = ct;
    if (ct.hasOffsets() || ct.redMultiplier > 1 || ct.greenMultiplier > 1 || ct.blueMultiplier > 1) {
        // SDL can only multiply; colour offsets need a transformed copy, kept while nothing changes.
        TintEntry& e = tints_[&bmp];
        auto owner = weakOf(bmp);
        if (owner.expired() || e.owner.lock().get() != &bmp || e.version != bmp.version() || !(e.ct == ct) ||
            !e.copy) {
            e.owner = owner;
            e.version = bmp.version();
            e.ct = ct;
            e.copy = bmp.clone();
            e.copy->colorTransform(e.copy->rect(), ct);
        }
        e.lastUsed = frame_;
        use = e.copy.get();
        if (owner.expired()) {
            frameTemps_.push_back(e.copy);
            tints_.erase(&bmp);
            ++entriesGone_;
        }
        mods = ColorTransform();
    }
    if (oversized(onTarget)) {
        drawResampled(*use, src, m, mods);
        return;
    }
    if ((m.b != 0 || m.c != 0) && drawTurned(*use, src, m, mods)) return;
    SDL_Rect at{};
    bool crossesEdge = false;
    KeptCopy* kept = nullptr;
    if (listedAs && use == &bmp && copyKept_) {
        const auto place = std::size_t(static_cast<const ListedDraw*>(listedAs) - listed_.data());
        if (place >= keptCopies_.size()) keptCopies_.resize(listed_.size());
        kept = &keptCopies_[place];
    }
    if (keepScaled_ && target_)
        if (const ScaledEntry* copy = scaledCopy(*use, src, m, smoothing, at, crossesEdge, kept)) {
            if (listedAs && use == &bmp && copyOnce_)
                copyMemo_ = CopyMemo{listedAs, copy, at.x, at.y, at.w, at.h, crossesEdge || smoothing};
            drawScaledCopy(copy->copy, at, crossesEdge || smoothing, mods, &copy->spans);
            return;
        }
    auto weak = weakOf(*use);
    bool weakOk = !weak.expired();
    SDL_Texture* tex = nullptr;
    if (drawVisiblePart(*use, src, m, smoothing, mods)) return;
    if (drawOwnPixels(*use, weak, src, m, mods, smoothing)) return;
    if (weakOk) {
        tex = textureFor(*use, weak, smoothing);
    } else {
        // Not shared: upload for this draw only.
        tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, use->width(),
                                use->height());
        if (tex) {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            upload(tex, *use);
        }
    }
    if (!tex) return;
    drawTextured(tex, src, m, mods);
    if (!weakOk) SDL_DestroyTexture(tex);
}

const RenderContext::ScaledEntry* RenderContext::scaledCopy(const BitmapData& bmp, const Rectangle& src,
                                                            const Matrix& m, bool smoothing, SDL_Rect& at,
                                                            bool& crossesEdge, KeptCopy* kept) {
    if (m.b != 0 || m.c != 0 || !(m.a > 0) || !(m.d > 0)) return nullptr;
    if (!wholeNumber(src.x) || !wholeNumber(src.y) || !wholeNumber(src.width) || !wholeNumber(src.height) ||
        src.width <= 0 || src.height <= 0)
        return nullptr;
    // The rectangle SDL's software renderer makes of the float one: each part cut to an integer.
    const float fx = float(m.tx + src.x * m.a), fy = float(m.ty + src.y * m.d);
    const float fw = float(src.width * m.a), fh = float(src.height * m.d);
    if (!(std::abs(fx) < 1e8f && std::abs(fy) < 1e8f && fw < 1e8f && fh < 1e8f)) return nullptr;
    const int x = int(fx), y = int(fy), w = int(fw), h = int(fh);
    at = SDL_Rect{x, y, w, h};
    if (w <= 0 || h <= 0 || (w == int(src.width) && h == int(src.height))) return nullptr;
    const std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
    if (bytes > kScaledBudget / 4) return nullptr;
    // SDL scales a picture crossing the target's edge to its whole size first and then copies
    // it, which is what the copy does; inside the target it scales straight onto it, the same
    // pixels unless a clip cuts the picture (the cut moves where the samples fall).
    crossesEdge = x < 0 || y < 0 || x + w > width_ || y + h > height_;
    if (!crossesEdge && !clips_.empty()) {
        const Rectangle& c = clips_.back();
        const int cx = int(std::floor(c.x)), cy = int(std::floor(c.y));
        const int cr = int(std::ceil(c.right())), cb = int(std::ceil(c.bottom()));
        if (x < cx || y < cy || x + w > cr || y + h > cb) return nullptr;
    }
    const ScaledKey key{&bmp, int(src.x), int(src.y), int(src.width), int(src.height), w, h, smoothing};
    if (kept && kept->node && kept->drops == scaledDrops_ && kept->node->first == key) {
        // The node the map would find; taken here only where the map's way would return it as is.
        auto& e = const_cast<ScaledEntry&>(kept->node->second);
        if (e.copy && e.version == bmp.version() && !e.owner.expired()) {
            e.lastUsed = frame_;
            return &e;
        }
    }
    auto [it, fresh] = scaled_.try_emplace(key);
    ScaledEntry& e = it->second;
    // An entry whose owner lives is this very picture's (two live pictures have two addresses):
    // asked so, a picture drawn needs no weak reference of its own made.
    const bool sameOwner = !fresh && !e.owner.expired();
    if (!sameOwner || e.version != bmp.version()) {
        auto weak = weakOf(bmp);
        if (weak.expired()) {
            // Not shared: no copy kept for it.
            if (fresh) scaled_.erase(it);
            return nullptr;
        }
        if (e.copy) {
            SDL_FreeSurface(e.copy);
            scaledBytes_ -= e.bytes;
        }
        e = ScaledEntry{weak, bmp.version(), nullptr, frame_, frame_, 0, {}};
    }
    e.lastUsed = frame_;
    if (kept) *kept = KeptCopy{&*it, scaledDrops_};
    if (e.copy) return &e;
    // Made on the second frame that asks for it: a size that changes every frame (a zoom under
    // way) is scaled as it is drawn.
    // Drawn in part, SDL's own scaling would be cut by the changed area, so the copy is made now.
    if (e.firstAsked == frame_ && damage_.empty()) return nullptr;
    while (scaledBytes_ + bytes > kScaledBudget && !scaled_.empty()) {
        auto oldest = scaled_.end();
        for (auto j = scaled_.begin(); j != scaled_.end(); ++j)
            if (j != it && j->second.copy &&
                (oldest == scaled_.end() || j->second.lastUsed < oldest->second.lastUsed))
                oldest = j;
        if (oldest == scaled_.end()) break;
        dropScaled(oldest);
    }
    // Scaled by SDL itself, on a software renderer of the copy's size, as it scales when drawing.
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool made = false;
    if (!smoothing && to && bmp.indexed() && key.sx >= 0 && key.sy >= 0 && key.sx + key.sw <= bmp.width() &&
        key.sy + key.sh <= bmp.height()) {
        // The same stretch read from the palette bytes: no whole 32-bit picture for a moment.
        stretchPart(bmp, SDL_Rect{key.sx, key.sy, key.sw, key.sh}, to);
        made = true;
    }
    SDL_Surface* from = made || bmp.indexed() ? nullptr : surfaceOver(bmp);
    if (!made && !smoothing && from && to) {
        // Unsmoothed, the software renderer's copy of a texture onto the whole of a surface is this
        // very blit of the texture's pixels: done from the picture's own pixels, with no texture
        // (a second copy of the whole picture: 56 MB for the island at zoom-out).
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
        SDL_Rect s{key.sx, key.sy, key.sw, key.sh};
        SDL_Rect d{0, 0, w, h};
        made = SDL_BlitScaled(from, &s, to, &d) == 0;
        SDL_FreeSurface(from);
        from = nullptr;
    }
    SDL_Renderer* r = !made && to ? SDL_CreateSoftwareRenderer(to) : nullptr;
    SDL_Texture* t = nullptr;
    if (r && !made && bmp.indexed()) {
        // Palette bytes uploaded a band at a time: the texture is the only 32-bit copy.
        t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bmp.width(),
                              bmp.height());
        if (t) upload(t, bmp);
    } else if (r && from) {
        t = SDL_CreateTextureFromSurface(r, from);
    }
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(t, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        SDL_Rect s{key.sx, key.sy, key.sw, key.sh};
        made = SDL_RenderCopy(r, t, &s, nullptr) == 0 && SDL_RenderFlush(r) == 0;
    }
    if (t) SDL_DestroyTexture(t);
    if (r) SDL_DestroyRenderer(r);
    if (from) SDL_FreeSurface(from);
    if (!made) {
        if (to) SDL_FreeSurface(to);
        dropScaled(it);
        return nullptr;
    }
    SDL_SetSurfaceBlendMode(to, SDL_BLENDMODE_BLEND);
    ++stats_.uploads;
    e.copy = to;
    e.spans = spansOf(to);
    e.bytes =
        bytes + e.spans.rowStart.size() * sizeof(std::uint32_t) + e.spans.spans.size() * sizeof(CopySpan);
    scaledBytes_ += e.bytes;
    return &e;
}

RenderContext::CopySpans RenderContext::spansOf(const SDL_Surface* copy) {
    return spansOf(static_cast<const std::uint32_t*>(copy->pixels), copy->w, copy->h, copy->pitch);
}

RenderContext::CopySpans RenderContext::spansOf(const std::uint32_t* pixels, int w, int h, int pitch) {
    // A clear gap this short is blended with the rest (four clear texels cost a test), an opaque
    // run this short too (its copy would cost a call).
    constexpr int kClearGap = 8, kOpaqueRun = 8;
    CopySpans out;
    out.rowStart.reserve(std::size_t(h) + 1);
    for (int y = 0; y < h; ++y) {
        out.rowStart.push_back(std::uint32_t(out.spans.size()));
        const auto* px = reinterpret_cast<const std::uint32_t*>(
            reinterpret_cast<const std::uint8_t*>(pixels) + std::ptrdiff_t(y) * pitch);
        const auto alpha = [&](int x) { return px[x] >> 24; };
        int x = 0;
        while (x < w) {
            while (x < w && alpha(x) == 0)
                ++x;
            if (x == w) break;
            // A run of texels that show, up to a clear gap of kClearGap or the row's end.
            int end = x + 1;
            for (int j = x + 1; j < w && j - end < kClearGap; ++j)
                if (alpha(j) != 0) end = j + 1;
            int mixed = x;
            for (int j = x; j < end;) {
                if (alpha(j) != 255) {
                    ++j;
                    continue;
                }
                int k = j;
                while (k < end && alpha(k) == 255)
                    ++k;
                if (k - j >= kOpaqueRun) {
                    if (mixed < j) out.spans.push_back(CopySpan{mixed, j, false});
                    out.spans.push_back(CopySpan{j, k, true});
                    mixed = k;
                }
                j = k;
            }
            if (mixed < end) out.spans.push_back(CopySpan{mixed, end, false});
            x = end;
        }
    }
    out.rowStart.push_back(std::uint32_t(out.spans.size()));
    return out;
}

namespace {

// SDL's software renderer draws a textured triangle thus (SDL_triangle.c, 2.26): corners cut to
// whole pixels and held with one bit of fraction, edge functions at each pixel's centre, the
// top-left rule, the texel at the barycentric mix of the corners' texel indices divided down, and
// its generic blend. This is the same for straight ARGB8888 on both sides and one colour,
// stepping the divisions instead of making two per pixel.
struct TurnPoint {
    int x, y;
};

int cross(const TurnPoint& a, const TurnPoint& b, int cx, int cy) {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

bool topLeft(const TurnPoint& a, const TurnPoint& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// A quotient and remainder stepped by a constant: floor(n / d) along a line, exact.
struct Stepped {
    std::int64_t q, r, dq, dr, d;
    Stepped(std::int64_t n, std::int64_t step, std::int64_t div) : d(div) {
        q = n >= 0 ? n / d : -((-n + d - 1) / d);
        r = n - q * d;
        dq = step >= 0 ? step / d : -((-step + d - 1) / d);
        dr = step - dq * d;
    }
    // Without a branch: whether the remainder carries is as good as random along a turned row.
    void next() {
        r += dr;
        const std::int64_t carry = -std::int64_t(r >= d);
        q += dq - carry;
        r -= d & carry;
    }
};

// Narrows [lo, hi) to the x where w + x * dx >= 0; false when no x is.
bool insideSpan(std::int64_t w, std::int64_t dx, std::int64_t& lo, std::int64_t& hi) {
    if (dx == 0) return w >= 0;
    if (dx > 0) {
        // x >= ceil(-w / dx)
        const std::int64_t n = -w;
        const std::int64_t first = n >= 0 ? (n + dx - 1) / dx : -((-n) / dx);
        lo = std::max(lo, first);
    } else {
        // x <= floor(w / -dx)
        const std::int64_t d = -dx;
        const std::int64_t last = w >= 0 ? w / d : -((-w + d - 1) / d);
        hi = std::min(hi, last + 1);
    }
    return true;
}

struct TurnPaint {
    const std::uint32_t* pixels;
    int pitch;  // in pixels
    int rows;
    std::uint32_t modR, modG, modB, modA;
    bool modColour, modAlpha;
    const std::uint8_t* filled;  // per 8 x 8 block: any texel not fully transparent; nullptr: all
    int blockColumns;
    // Every texel not fully transparent has its centre within [inner, outer] of (centreX, centreY)
    // less a texel's margin; radii false: no such bound is known.
    bool radii;
    double centreX, centreY, inner, outer;
    bool four;  // blend four pixels at once where the walk fits in 32 bits
};

// The walk of four pixels side by side, stepped four pixels at a time: each lane's texel index
// (row * pitch + column) and its two remainders, exactly as Stepped would give them.
struct FourLanes {
    std::int32_t index[4], ru[4], rv[4];
    std::int32_t dIndex, dru, drv, area, pitch;
    // False when the walk does not fit in 32 bits (the caller walks one pixel at a time).
    bool start(std::int64_t nu, std::int64_t nv, std::int64_t stepX, std::int64_t stepY, std::int64_t div,
               std::int64_t cols, std::int64_t texels) {
        if (div >= (std::int64_t(1) << 30) || texels >= (std::int64_t(1) << 30)) return false;
        Stepped u(nu, stepX, div), v(nv, stepY, div);
        const Stepped u4(0, 4 * stepX, div), v4(0, 4 * stepY, div);
        const std::int64_t d = u4.dq + v4.dq * cols;
        if (d <= -(std::int64_t(1) << 30) || d >= (std::int64_t(1) << 30)) return false;
        for (int i = 0; i < 4; ++i, u.next(), v.next()) {
            index[i] = std::int32_t(v.q * cols + u.q);
            ru[i] = std::int32_t(u.r);
            rv[i] = std::int32_t(v.r);
        }
        dIndex = std::int32_t(d);
        dru = std::int32_t(u4.dr);
        drv = std::int32_t(v4.dr);
        area = std::int32_t(div);
        pitch = std::int32_t(cols);
        return true;
    }
};

// SDL's blend for four pixels, the same integer steps without a branch: with a transparent texel
// it gives back what is there, with an opaque one the texel, as blendPixel does. x / 255 for
// x <= 255 * 255 is (x * 0x8081) >> 23, exactly.
#if defined(__SSE2__) && defined(__x86_64__)
constexpr bool kBlendFour = true;

inline __m128i div255(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(std::int16_t(0x8081))), 7);
}

inline __m128i blendHalf(__m128i s, __m128i d, __m128i mod, bool modded) {
    if (modded) s = div255(_mm_mullo_epi16(s, mod));
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
    // The alpha lane keeps the texel's alpha whole: sa + (255 - sa) * da / 255.
    const __m128i keep = _mm_max_epi16(a, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    const __m128i k = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return _mm_add_epi16(div255(_mm_mullo_epi16(s, keep)), div255(_mm_mullo_epi16(k, d)));
}

inline __m128i modLanes(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return _mm_set_epi16(std::int16_t(a), std::int16_t(r), std::int16_t(g), std::int16_t(b), std::int16_t(a),
                         std::int16_t(r), std::int16_t(g), std::int16_t(b));
}

// Four straight texels over four pixels.
inline __m128i blendFourPixels(__m128i s, __m128i d, __m128i mod, bool modded) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = blendHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod, modded);
    const __m128i high = blendHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod, modded);
    return _mm_packus_epi16(low, high);
}

// `from` over `to` four pixels at a time through `four(texels, pixels)`: four transparent texels
// leave the pixels as they are and, where `copyOpaque`, four opaque ones are the texels; both skip
// the arithmetic. Four or more with a few left over: the last four blended from the pixels as they
// are before the loop and stored after it, where the loop's last four and they share pixels, the
// same. Returns the first pixel left: n, or fewer than four before it.
template <class Four>
int eachFourOfRow(const std::uint32_t* from, std::uint32_t* to, int n, bool copyOpaque, Four&& four) {
    const __m128i alpha = _mm_set1_epi32(std::int32_t(0xff000000u)), zero = _mm_setzero_si128();
    const bool lastFour = n >= 4 && n % 4 != 0;
    __m128i last = zero;
    if (lastFour)
        last = four(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + n - 4)),
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + n - 4)));
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i sa = _mm_and_si128(s, alpha);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xffff) continue;
        auto* const at = reinterpret_cast<__m128i*>(to + x);
        if (copyOpaque && _mm_movemask_epi8(_mm_cmpeq_epi32(sa, alpha)) == 0xffff) {
            _mm_storeu_si128(at, s);
            continue;
        }
        _mm_storeu_si128(at, four(s, _mm_loadu_si128(at)));
    }
    if (lastFour) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + n - 4), last);
        return n;
    }
    return x;
}

// Blends `from` over `to` four pixels at a time, the last few too; returns how many it did (all).
// With something modulated an opaque texel is blended too.
int blendRowFour(const std::uint32_t* from, std::uint32_t* to, int n, std::uint32_t modR, std::uint32_t modG,
                 std::uint32_t modB, std::uint32_t modA, bool modded) {
    const __m128i mod = modLanes(modR, modG, modB, modA);
    int x = eachFourOfRow(from, to, n, !modded,
                          [&](__m128i s, __m128i d) { return blendFourPixels(s, d, mod, modded); });
    // The last one to three through a copy padded with transparent texels (each blends to what is
    // there), only those written back.
    if (const int rest = n - x; rest > 0) {
        // Moved one by one: a copy whose size is known only here is a library call, dearer than
        // the blend.
        alignas(16) std::uint32_t s[4] = {0, 0, 0, 0}, d[4] = {0, 0, 0, 0};
        switch (rest) {
            case 3:
                s[2] = from[x + 2], d[2] = to[x + 2];
                [[fallthrough]];
            case 2:
                s[1] = from[x + 1], d[1] = to[x + 1];
                [[fallthrough]];
            default:
                s[0] = from[x], d[0] = to[x];
        }
        const __m128i out = blendFourPixels(_mm_load_si128(reinterpret_cast<const __m128i*>(s)),
                                            _mm_load_si128(reinterpret_cast<const __m128i*>(d)), mod, modded);
        _mm_store_si128(reinterpret_cast<__m128i*>(d), out);
        switch (rest) {
            case 3:
                to[x + 2] = d[2];
                [[fallthrough]];
            case 2:
                to[x + 1] = d[1];
                [[fallthrough]];
            default:
                to[x] = d[0];
        }
        x = n;
    }
    return x;
}

// SDL's fill of an ARGB8888 surface: opaque, the colour; else its blend (the colour weighted by
// its alpha once, then each channel c * (255 - a) / 255 plus it, the alpha lane likewise).
void fillRowsFour(std::uint32_t* row, int n, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                  std::uint32_t a) {
    const std::uint32_t k = 255 - a;
    const __m128i keep = _mm_set1_epi16(std::int16_t(k));
    const __m128i add = _mm_set_epi16(std::int16_t(a), std::int16_t(r * a / 255), std::int16_t(g * a / 255),
                                      std::int16_t(b * a / 255), std::int16_t(a), std::int16_t(r * a / 255),
                                      std::int16_t(g * a / 255), std::int16_t(b * a / 255));
    const __m128i zero = _mm_setzero_si128();
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        auto* const at = reinterpret_cast<__m128i*>(row + x);
        const __m128i d = _mm_loadu_si128(at);
        const __m128i lo = _mm_add_epi16(div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep)), add);
        const __m128i hi = _mm_add_epi16(div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep)), add);
        _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
    }
    for (; x < n; ++x)
        row[x] = fillPixel(row[x], r, g, b, a);
}

void blitRow(const std::uint32_t* from, std::uint32_t* to, int n) {
    const __m128i alpha = _mm_set1_epi32(std::int32_t(0xff000000u)), zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255), alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const auto half = [&](__m128i sh, __m128i dh) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sh, 0xff), 0xff);
        sh = _mm_or_si128(sh, alphaLane);  // the alpha lane weighs 255
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sh, a), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(dh, _mm_sub_epi16(full, a)), 8));
    };
    const auto four = [&](__m128i s, __m128i d) {
        const __m128i sa = _mm_and_si128(s, alpha);
        const __m128i clear = _mm_cmpeq_epi32(sa, zero), opaque = _mm_cmpeq_epi32(sa, alpha);
        const __m128i mixed = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                               half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
        // The two ends as they are: the texel where opaque, what is there where clear.
        const __m128i out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, mixed));
        return _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
    };
    for (int x = eachFourOfRow(from, to, n, true, four); x < n; ++x)
        to[x] = blitPixel(from[x], to[x]);
}

// Blends pixels [from, to) of `out`, four at a time, from the texels the lanes walk; returns the
// first pixel left (fewer than four).
std::int64_t blendFour(const TurnPaint& p, FourLanes& w, std::uint32_t* out, std::int64_t from,
                       std::int64_t to) {
    const std::uint32_t* const pixels = p.pixels;
    const bool modded = p.modColour || p.modAlpha;
    const __m128i mod = modLanes(p.modR, p.modG, p.modB, p.modA);
    __m128i index = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w.index));
    __m128i ru = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w.ru));
    __m128i rv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w.rv));
    const __m128i dIndex = _mm_set1_epi32(w.dIndex), dru = _mm_set1_epi32(w.dru), drv = _mm_set1_epi32(w.drv);
    const __m128i area = _mm_set1_epi32(w.area), last = _mm_set1_epi32(w.area - 1),
                  pitch = _mm_set1_epi32(w.pitch);
    std::int64_t x = from;
    for (; x + 4 <= to; x += 4) {
        const auto lo = std::uint64_t(_mm_cvtsi128_si64(index)),
                   hi = std::uint64_t(_mm_cvtsi128_si64(_mm_unpackhi_epi64(index, index)));
        const __m128i s = _mm_set_epi32(
            std::int32_t(pixels[std::uint32_t(hi >> 32)]), std::int32_t(pixels[std::uint32_t(hi)]),
            std::int32_t(pixels[std::uint32_t(lo >> 32)]), std::int32_t(pixels[std::uint32_t(lo)]));
        auto* const at = reinterpret_cast<__m128i*>(out + x);
        const __m128i d = _mm_loadu_si128(at);
        _mm_storeu_si128(at, blendFourPixels(s, d, mod, modded));
        // Each remainder carries at most once (both below the area): a column on, a row down.
        ru = _mm_add_epi32(ru, dru);
        const __m128i cu = _mm_cmpgt_epi32(ru, last);
        ru = _mm_sub_epi32(ru, _mm_and_si128(cu, area));
        rv = _mm_add_epi32(rv, drv);
        const __m128i cv = _mm_cmpgt_epi32(rv, last);
        rv = _mm_sub_epi32(rv, _mm_and_si128(cv, area));
        index = _mm_add_epi32(_mm_sub_epi32(_mm_add_epi32(index, dIndex), cu), _mm_and_si128(cv, pitch));
    }
    return x;
}
#else
// Other targets (and 32-bit x86) walk one pixel at a time: the same lanes in plain integers
// measured slower here than the one-pixel walk with its early outs.
constexpr bool kBlendFour = false;

void fillRowsFour(std::uint32_t* row, int n, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                  std::uint32_t a) {
    for (int x = 0; x < n; ++x)
        row[x] = fillPixel(row[x], r, g, b, a);
}

void blitRow(const std::uint32_t* from, std::uint32_t* to, int n) {
    for (int x = 0; x < n; ++x)
        to[x] = blitPixel(from[x], to[x]);
}

std::int64_t blendFour(const TurnPaint&, FourLanes&, std::uint32_t*, std::int64_t from, std::int64_t) {
    return from;
}

int blendRowFour(const std::uint32_t*, std::uint32_t*, int, std::uint32_t, std::uint32_t, std::uint32_t,
                 std::uint32_t, bool) {
    return 0;
}
#endif

// The texel walk along a row is t(x) = at + x * per, and a pixel takes the texel floor(t(x)),
// whose centre lies within 0.71 of t(x). Narrows [lo, hi) to the x where |t(x) - c| may reach
// `outer`, and gives in [holeLo, holeHi) the x where it stays below `inner` (both a texel wider
// than they need be, so rounding never cuts a pixel that shows); false when no x is left.
bool radialSpan(const TurnPaint& p, double atU, double atV, double perU, double perV, std::int64_t& lo,
                std::int64_t& hi, std::int64_t& holeLo, std::int64_t& holeHi) {
    holeLo = holeHi = lo;
    const double ou = atU - p.centreX, ov = atV - p.centreY;
    const double a = perU * perU + perV * perV, b = ou * perU + ov * perV, c = ou * ou + ov * ov;
    if (a < 1e-12) return c <= p.outer * p.outer;
    const auto roots = [&](double r, double& x1, double& x2) {
        const double disc = b * b - a * (c - r * r);
        if (disc < 0) return false;
        const double q = std::sqrt(disc);
        x1 = std::clamp((-b - q) / a, -1e9, 1e9);
        x2 = std::clamp((-b + q) / a, -1e9, 1e9);
        return true;
    };
    double x1, x2;
    if (!roots(p.outer, x1, x2)) return false;
    lo = std::max(lo, std::int64_t(std::floor(x1)));
    hi = std::min(hi, std::int64_t(std::ceil(x2)) + 1);
    if (lo >= hi) return false;
    if (p.inner > 0 && roots(p.inner, x1, x2)) {
        holeLo = std::clamp(std::int64_t(std::ceil(x1)) + 1, lo, hi);
        holeHi = std::clamp(std::int64_t(std::floor(x2)), holeLo, hi);
    } else {
        holeLo = holeHi = lo;
    }
    return true;
}

void blitTriangle(const TurnPaint& painted, TurnPoint s0, TurnPoint s1, TurnPoint s2, TurnPoint d0,
                  TurnPoint d1, TurnPoint d2, SDL_Surface* dst, const SDL_Rect& clip) {
    int area = cross(d0, d1, d2.x, d2.y);
    if (area == 0) return;
    // A copy of our own, which the screen's stores cannot alias: its fields stay in registers.
    const TurnPaint paint = painted;
    const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
    const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
    SDL_Rect box{minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
    {
        const int sMaxX = std::max({s0.x, s1.x, s2.x}), sMinX = std::min({s0.x, s1.x, s2.x});
        const int sMaxY = std::max({s0.y, s1.y, s2.y}), sMinY = std::min({s0.y, s1.y, s2.y});
        if (sMaxX > sMinX)
            for (TurnPoint* s : {&s0, &s1, &s2})
                if (s->x == sMaxX) --s->x;
        if (sMaxY > sMinY)
            for (TurnPoint* s : {&s0, &s1, &s2})
                if (s->y == sMaxY) --s->y;
    }
    const SDL_Rect whole{0, 0, dst->w, dst->h};
    SDL_IntersectRect(&box, &whole, &box);
    SDL_IntersectRect(&box, &clip, &box);
    if (box.w <= 0 || box.h <= 0) return;
    const bool clockwise = area > 0;
    area = std::abs(area);
    int d2d1y = (d1.y - d2.y) * 2, d0d2y = (d2.y - d0.y) * 2, d1d0y = (d0.y - d1.y) * 2;
    int d1d2x = (d2.x - d1.x) * 2, d2d0x = (d0.x - d2.x) * 2, d0d1x = (d1.x - d0.x) * 2;
    const int px = box.x * 2 + 1, py = box.y * 2 + 1;
    int w0row = cross(d1, d2, px, py), w1row = cross(d2, d0, px, py), w2row = cross(d0, d1, px, py);
    if (!clockwise) {
        for (int* v : {&d2d1y, &d0d2y, &d1d0y, &d1d2x, &d2d0x, &d0d1x, &w0row, &w1row, &w2row})
            *v = -*v;
    }
    const int b0 = topLeft(d1, d2, clockwise) ? 0 : -1, b1 = topLeft(d2, d0, clockwise) ? 0 : -1,
              b2 = topLeft(d0, d1, clockwise) ? 0 : -1;
    const std::int64_t s20x = s0.x - s2.x, s21x = s1.x - s2.x, s20y = s0.y - s2.y, s21y = s1.y - s2.y;
    const std::int64_t stepX = std::int64_t(d2d1y) * s20x + std::int64_t(d0d2y) * s21x;
    const std::int64_t stepY = std::int64_t(d2d1y) * s20y + std::int64_t(d0d2y) * s21y;
    // A turned walk crosses texel rows at every step, which the hardware does not fetch ahead:
    // the texels a few rows down are asked for while this row is drawn (only a hint, so the
    // floating steps need not be exact).
    constexpr int kAhead = 4;
    const double texelX = double(stepX) / area, texelY = double(stepY) / area;
    const double aheadX = kAhead * double(std::int64_t(d1d2x) * s20x + std::int64_t(d2d0x) * s21x) / area,
                 aheadY = kAhead * double(std::int64_t(d1d2x) * s20y + std::int64_t(d2d0x) * s21y) / area;
    const auto fixed = [](double v) { return std::int64_t(std::clamp(v, -1e6, 1e6) * 65536); };
    const std::int64_t fx = fixed(texelX), fy = fixed(texelY);
    auto* rowPtr = static_cast<std::uint8_t*>(dst->pixels) + std::ptrdiff_t(box.y) * dst->pitch;
    for (int y = 0; y < box.h; ++y, rowPtr += dst->pitch) {
        const int w0 = w0row, w1 = w1row, w2 = w2row;
        w0row += d1d2x;
        w1row += d2d0x;
        w2row += d0d1x;
        // The row's pixels inside all three edges, found at once instead of tested one by one.
        std::int64_t lo = 0, hi = box.w;
        if (!insideSpan(w0 + b0, d2d1y, lo, hi) || !insideSpan(w1 + b1, d0d2y, lo, hi) ||
            !insideSpan(w2 + b2, d1d0y, lo, hi) || lo >= hi)
            continue;
        const std::int64_t nu = std::int64_t(w0) * s20x + std::int64_t(w1) * s21x + std::int64_t(s2.x) * area,
                           nv = std::int64_t(w0) * s20y + std::int64_t(w1) * s21y + std::int64_t(s2.y) * area;
        std::int64_t holeLo = lo, holeHi = lo;
        if (paint.radii &&
            !radialSpan(paint, double(nu) / area, double(nv) / area, texelX, texelY, lo, hi, holeLo, holeHi))
            continue;
        auto* row = reinterpret_cast<std::uint32_t*>(rowPtr) + box.x;
        const auto cols = std::uint64_t(paint.pitch), rows = std::uint64_t(paint.rows);
        const auto span = [&](std::int64_t from, std::int64_t to) {
            if (from >= to) return;
            // Held in locals: the screen's stores (unsigned ints) could otherwise alias the
            // captured fields and have them read again at every pixel.
            const std::uint32_t* const pixels = paint.pixels;
            const std::uint8_t* const filled = paint.filled;
            const auto pitch = std::size_t(paint.pitch), blocks = std::size_t(paint.blockColumns);
            const std::uint32_t mr = paint.modR, mg = paint.modG, mb = paint.modB, ma = paint.modA;
            const bool mc = paint.modColour, mAlpha = paint.modAlpha;
            std::uint32_t* const out = row;
            if (kBlendFour && paint.four && to - from >= 4) {
                FourLanes lanes;
                if (lanes.start(nu + from * stepX, nv + from * stepY, stepX, stepY, area, std::int64_t(pitch),
                                std::int64_t(pitch) * paint.rows))
                    from = blendFour(paint, lanes, out, from, to);
                if (from >= to) return;
            }
            Stepped u(nu + from * stepX, stepX, area);
            Stepped v(nv + from * stepY, stepY, area);
            std::int64_t pu = fixed(double(u.q) + aheadX), pv = fixed(double(v.q) + aheadY);
            for (std::int64_t x = from; x < to; ++x, u.next(), v.next(), pu += fx, pv += fy) {
                // A texel of an empty block blends to what is there: not read at all.
                if (filled && !filled[std::size_t(v.q >> 3) * blocks + std::size_t(u.q >> 3)]) continue;
                if (std::uint64_t(pu >> 16) < cols && std::uint64_t(pv >> 16) < rows)
                    __builtin_prefetch(pixels + std::size_t(pv >> 16) * cols + std::size_t(pu >> 16));
                out[x] = blendPixel(pixels[std::size_t(v.q) * pitch + std::size_t(u.q)], out[x], mr, mg, mb,
                                    ma, mc, mAlpha);
            }
        };
        span(lo, holeLo);
        span(std::max(lo, holeHi), hi);
    }
}

}  // namespace

const RenderContext::CoverEntry* RenderContext::coverOf(const BitmapData& bmp) {
    auto owner = weakOf(bmp);
    if (owner.expired()) return nullptr;
    CoverEntry& e = covers_[&bmp];
    if (e.owner.lock().get() != &bmp || e.version != bmp.version() || e.filled.empty()) {
        e.owner = owner;
        e.version = bmp.version();
        const int w = bmp.width(), h = bmp.height();
        e.columns = (w + 7) / 8;
        e.filled.assign(std::size_t(e.columns) * std::size_t((h + 7) / 8), 0);
        e.nearest = 0;
        e.farthest = -1;
        const std::uint32_t* px = bmp.pixels().data();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (px[std::size_t(y) * std::size_t(w) + std::size_t(x)] >> 24) {
                    e.filled[std::size_t(y / 8) * std::size_t(e.columns) + std::size_t(x / 8)] = 1;
                    const double r = std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0);
                    if (e.farthest < 0) {
                        e.nearest = e.farthest = r;
                    } else {
                        e.nearest = std::min(e.nearest, r);
                        e.farthest = std::max(e.farthest, r);
                    }
                }
    }
    e.lastUsed = frame_;
    return &e;
}

bool RenderContext::drawTurned(const BitmapData& bmp, const Rectangle& src, const Matrix& m,
                               const ColorTransform& ct) {
    if (!drawTurned_ || !target_ || !softwareOneToOne_ ||
        target_->format->format != SDL_PIXELFORMAT_ARGB8888 || target_->w != width_ ||
        target_->h != height_ || bmp.width() <= 0 || bmp.height() <= 0)
        return false;
    // The very corners and texel indices drawTextured hands SDL.
    Point p[4] = {m.transformPoint({src.x, src.y}), m.transformPoint({src.right(), src.y}),
                  m.transformPoint({src.right(), src.bottom()}), m.transformPoint({src.x, src.bottom()})};
    for (const Point& q : p)
        if (!std::isfinite(q.x) || !std::isfinite(q.y) || std::abs(q.x) > 8000 || std::abs(q.y) > 8000)
            return false;
    const int tw = bmp.width(), th = bmp.height();
    const float u0 = float(src.x / tw), v0 = float(src.y / th), u1 = float(src.right() / tw),
                v1 = float(src.bottom() / th);
    for (float t : {u0, v0, u1, v1})
        if (!(t >= 0 && t <= 1)) return false;
    const auto texel = [&](float u, float v) { return TurnPoint{int(u * float(tw)), int(v * float(th))}; };
    const auto corner = [](const Point& q) { return TurnPoint{int(float(q.x)) * 2, int(float(q.y)) * 2}; };
    TurnPoint s[4] = {texel(u0, v0), texel(u1, v0), texel(u1, v1), texel(u0, v1)};
    TurnPoint d[4] = {corner(p[0]), corner(p[1]), corner(p[2]), corner(p[3])};
    for (const TurnPoint& t : s)
        if (t.x < 0 || t.y < 0 || t.x > tw || t.y > th) return false;
    ++stats_.drawn;
    SDL_RenderFlush(renderer_);
    SDL_Rect clip = clipNow();
    const bool lock = SDL_MUSTLOCK(target_);
    if (lock && SDL_LockSurface(target_) != 0) return true;
    TurnPaint paint{bmp.pixels().data(),
                    tw,
                    th,
                    channel(ct.redMultiplier),
                    channel(ct.greenMultiplier),
                    channel(ct.blueMultiplier),
                    channel(ct.alphaMultiplier),
                    false,
                    false,
                    nullptr,
                    0,
                    false,
                    0,
                    0,
                    0,
                    0,
                    blendFour_};
    if (const CoverEntry* cover = skipEmpty_ || skipRadii_ ? coverOf(bmp) : nullptr) {
        if (skipEmpty_) {
            paint.filled = cover->filled.data();
            paint.blockColumns = cover->columns;
        }
        if (skipRadii_) {
            paint.radii = true;
            paint.centreX = tw / 2.0;
            paint.centreY = th / 2.0;
            paint.inner = cover->nearest - 1;
            paint.outer = cover->farthest + 1;
        }
    }
    paint.modColour = paint.modR != 255 || paint.modG != 255 || paint.modB != 255;
    paint.modAlpha = paint.modA != 255;
    blitTriangle(paint, s[0], s[1], s[2], d[0], d[1], d[2], target_, clip);
    blitTriangle(paint, s[0], s[2], s[3], d[0], d[2], d[3], target_, clip);
    if (lock) SDL_UnlockSurface(target_);
    return true;
}

void RenderContext::drawScaledCopy(SDL_Surface* copy, const SDL_Rect& at, bool plainBlit,
                                   const ColorTransform& ct, const CopySpans* spans) {
    ++stats_.scaledCopies;
    ++stats_.drawn;
    SDL_RenderFlush(renderer_);
    SDL_Rect clip = clipNow();
    const std::uint32_t modR = channel(ct.redMultiplier), modG = channel(ct.greenMultiplier),
                        modB = channel(ct.blueMultiplier), modA = channel(ct.alphaMultiplier);
    if (plainBlit) {
        // Across the target's edge, and when smoothing, SDL scales into a picture of its own and
        // copies that onto the target with a plain blit, cut to the clip.
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        if (blitOwn_ && modR == 255 && modG == 255 && modB == 255 && modA == 255 &&
            copy->format->format == SDL_PIXELFORMAT_ARGB8888 &&
            target_->format->format == SDL_PIXELFORMAT_ARGB8888 &&
            SDL_GetSurfaceBlendMode(copy, &mode) == 0 && mode == SDL_BLENDMODE_BLEND) {
            // The blit's own cut: the whole copy at `at`, inside the clip and the target.
            const SDL_Rect whole{at.x, at.y, copy->w, copy->h}, screen{0, 0, target_->w, target_->h};
            SDL_Rect area;
            if (cutTo(clip, screen, area) && cutTo(whole, area, area))
                blitOwn(static_cast<const std::uint8_t*>(copy->pixels), copy->pitch, at.x, at.y, area,
                        spansToDrawBy(spans, copy->h));
            return;
        }
        SDL_Rect kept;
        SDL_GetClipRect(target_, &kept);
        SDL_SetClipRect(target_, &clip);
        SDL_SetSurfaceColorMod(copy, std::uint8_t(modR), std::uint8_t(modG), std::uint8_t(modB));
        SDL_SetSurfaceAlphaMod(copy, std::uint8_t(modA));
        SDL_Rect d = at;
        SDL_BlitSurface(copy, nullptr, target_, &d);
        SDL_SetClipRect(target_, &kept);
        return;
    }
    // Inside the target SDL blends the nearest texels while it scales, with its generic blend: the
    // same here, from the scaled pixels. The part in the clip as SDL_IntersectRect cuts it.
    const int ax0 = std::max(at.x, clip.x), ay0 = std::max(at.y, clip.y);
    const int ax1 = std::min(at.x + at.w, clip.x + clip.w), ay1 = std::min(at.y + at.h, clip.y + clip.h);
    if (at.w <= 0 || at.h <= 0 || clip.w <= 0 || clip.h <= 0 || ax1 <= ax0 || ay1 <= ay0) return;
    const SDL_Rect area{ax0, ay0, ax1 - ax0, ay1 - ay0};
    const bool lock = SDL_MUSTLOCK(target_);
    if (lock && SDL_LockSurface(target_) != 0) return;
    const bool modColour = modR != 255 || modG != 255 || modB != 255, modAlpha = modA != 255;
    const bool modded = modColour || modAlpha;
    // Pixels [x0, x1) of a row from the copy's row (both in the target's columns).
    const auto blend = [&](const std::uint32_t* from, std::uint32_t* row, int x0, int x1) {
        int x = x0;
        if (kBlendFour && blendRows_)
            x += blendRowFour(from + x, row + x, x1 - x0, modR, modG, modB, modA, modded);
        for (; x < x1; ++x)
            row[x] = blendPixel(from[x], row[x], modR, modG, modB, modA, modColour, modAlpha);
    };
    const bool bySpans = spansToDrawBy(spans, copy->h) != nullptr;
    // The rows' places held here: written through pointers, the loop would read them again.
    const auto* const copyPixels = static_cast<const std::uint8_t*>(copy->pixels);
    auto* const targetPixels = static_cast<std::uint8_t*>(target_->pixels);
    const std::ptrdiff_t copyPitch = copy->pitch, targetPitch = target_->pitch;
    const int x0 = area.x, x1 = area.x + area.w, y1 = area.y + area.h;
    for (int y = area.y; y < y1; ++y) {
        const auto* from =
            reinterpret_cast<const std::uint32_t*>(copyPixels + std::ptrdiff_t(y - at.y) * copyPitch) - at.x;
        auto* row = reinterpret_cast<std::uint32_t*>(targetPixels + std::ptrdiff_t(y) * targetPitch);
        if (!bySpans) {
            blend(from, row, x0, x1);
            continue;
        }
        // A clear texel blends to what is there and, with nothing modulated, an opaque one is the
        // texel: the clear runs are passed over and the opaque ones copied.
        const auto blendPart = [&](int a, int b) { blend(from, row, a, b); };
        eachSpanPart(
            *spans, std::size_t(y - at.y), at.x, x0, x1,
            [&](int a, int b) {
                if (modded)
                    blendPart(a, b);
                else
                    copyRun(row + a, from + a, b - a);
            },
            blendPart);
    }
    if (lock) SDL_UnlockSurface(target_);
}

void RenderContext::blitOwn(const std::uint8_t* pixels, std::ptrdiff_t pitch, int atX, int atY,
                            const SDL_Rect& area, const CopySpans* spans) {
    const bool lock = SDL_MUSTLOCK(target_);
    if (lock && SDL_LockSurface(target_) != 0) return;
    auto* const targetPixels = static_cast<std::uint8_t*>(target_->pixels);
    const std::ptrdiff_t targetPitch = target_->pitch;
    const int x0 = area.x, x1 = area.x + area.w, y1 = area.y + area.h;
    for (int y = area.y; y < y1; ++y) {
        // Both indexed by the target's columns.
        const auto* from =
            reinterpret_cast<const std::uint32_t*>(pixels + std::ptrdiff_t(y - atY) * pitch) - atX;
        auto* row = reinterpret_cast<std::uint32_t*>(targetPixels + std::ptrdiff_t(y) * targetPitch);
        if (!spans) {
            blitRow(from + x0, row + x0, x1 - x0);
            continue;
        }
        eachSpanPart(
            *spans, std::size_t(y - atY), atX, x0, x1,
            [&](int a, int b) { copyRun(row + a, from + a, b - a); },
            [&](int a, int b) { blitRow(from + a, row + a, b - a); });
    }
    if (lock) SDL_UnlockSurface(target_);
}

bool RenderContext::drawOwnPixels(const BitmapData& bmp, const std::weak_ptr<const BitmapData>& weak,
                                  const Rectangle& src, const Matrix& m, const ColorTransform& ct,
                                  bool smoothing) {
    if (!ownPixels_ || !target_ || !softwareOneToOne_ ||
        target_->format->format != SDL_PIXELFORMAT_ARGB8888 || target_->w != width_ || target_->h != height_)
        return false;
    if (m.b != 0 || m.c != 0 || !(m.a > 0) || !(m.d > 0)) return false;
    // SDL cuts a source rectangle that leaves the texture without moving the destination.
    if (src.x < 0 || src.y < 0 || src.right() > bmp.width() || src.bottom() > bmp.height() ||
        !(src.width > 0) || !(src.height > 0))
        return false;
    const SDL_Rect s{int(src.x), int(src.y), int(src.width), int(src.height)};
    if (s.w < 1 || s.h < 1) return false;
    // The rectangle SDL's software renderer makes of the float one, as drawTextured hands it.
    const SDL_FRect fd{float(m.tx + src.x * m.a), float(m.ty + src.y * m.d), float(src.width * m.a),
                       float(src.height * m.d)};
    if (!(std::abs(fd.x) < 1e8f && std::abs(fd.y) < 1e8f && fd.w < 65536.f && fd.h < 65536.f)) return false;
    const SDL_Rect d{int(fd.x), int(fd.y), int(fd.w), int(fd.h)};
    const bool scaled = d.w != s.w || d.h != s.h;
    // Smoothed scaling is done by SDL's own linear stretch, which only its renderer reaches.
    if (scaled && smoothing) return false;
    const bool crossesEdge = d.x < 0 || d.y < 0 || d.x + d.w > width_ || d.y + d.h > height_;
    if (scaled && crossesEdge && std::int64_t(d.w) * d.h > std::int64_t(width_) * height_) return false;
    ++stats_.drawn;
    const SDL_FRect whole{0, 0, float(width_), float(height_)};
    if (!meetsF(fd, whole)) return true;
    if (scaled && !crossesEdge && currentDamage_) {
        const Box& a = *currentDamage_;
        if (!(d.x - 1 >= a.x0 && d.y - 1 >= a.y0 && d.x + d.w + 1 <= a.x1 && d.y + d.h + 1 <= a.y1))
            partialFault_ = true;
    }
    if (bmp.indexed()) return drawOwnIndexed(bmp, s, d, scaled, crossesEdge, ct);
    SDL_Surface* view = nullptr;
    const bool shared = !weak.expired();
    ViewEntry* entry = nullptr;
    if (shared) {
        ViewEntry& e = views_[&bmp];
        if (!e.view || !sameLiveOwner(e.owner, weak) || e.pixels != bmp.pixels().data() ||
            e.width != bmp.width() || e.height != bmp.height()) {
            if (e.view) SDL_FreeSurface(e.view);
            e = ViewEntry{weak, nullptr, bmp.pixels().data(), bmp.width(), bmp.height(), frame_};
        }
        view = e.view;
        e.lastUsed = frame_;
        entry = &e;
    }
    if (!view) {
        view = surfaceOver(bmp);
        if (!view) {
            if (shared) views_.erase(&bmp);
            --stats_.drawn;
            return false;
        }
        if (entry) entry->view = view;
    }
    SDL_RenderFlush(renderer_);
    SDL_Rect clip = clipNow();
    const auto modR = channel(ct.redMultiplier), modG = channel(ct.greenMultiplier),
               modB = channel(ct.blueMultiplier), modA = channel(ct.alphaMultiplier);
    const auto modulate = [](SDL_Surface* surface, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                             std::uint8_t a, SDL_BlendMode blend) {
        SDL_SetSurfaceColorMod(surface, r, g, b);
        SDL_SetSurfaceAlphaMod(surface, a);
        SDL_SetSurfaceBlendMode(surface, blend);
    };
    SDL_Rect from = s, to = d;
    if (!scaled && ownFills_ && entry && modR == 255 && modG == 255 && modB == 255 && modA == 255) {
        // Every texel opaque or clear (a backdrop, the sea): SDL's blend copies the one and leaves
        // the other, so the rows are copied here without its blitter.
        ViewEntry& e = *entry;
        if (e.solidVersion != bmp.version()) {
            e.solidVersion = bmp.version();
            e.solid = std::all_of(bmp.pixels().begin(), bmp.pixels().end(), [](std::uint32_t p) {
                const std::uint32_t a = p >> 24;
                return a == 0 || a == 255;
            });
            e.spans = spansOf(bmp.pixels().data(), bmp.width(), bmp.height(), bmp.width() * 4);
        }
        SDL_Rect area;
        const SDL_Rect screen{0, 0, width_, height_};
        const bool shows = cutTo(clip, screen, area) && cutTo(d, area, area);
        if (e.solid && shows) {
            const bool lock = SDL_MUSTLOCK(target_);
            if (lock && SDL_LockSurface(target_) != 0) return true;
            const std::uint32_t* pixels = bmp.pixels().data();
            const bool bySpans = spansToDrawBy(&e.spans, bmp.height()) != nullptr;
            // Texel columns [x0, x1) of `in` onto `out`, both indexed by texel column.
            const auto copyShowing = [](const std::uint32_t* in, std::uint32_t* out, int x0, int x1) {
                for (int x = x0; x < x1; ++x)
                    if (in[x] >> 24) out[x] = in[x];
            };
            for (int y = area.y; y < area.y + area.h; ++y) {
                const int ty = s.y + y - d.y, tx = s.x + area.x - d.x;
                const std::uint32_t* in = pixels + std::size_t(ty) * std::size_t(bmp.width());
                // Pixel area.x of the row is texel column tx.
                auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target_->pixels) +
                                                             std::ptrdiff_t(y) * target_->pitch) +
                            (area.x - tx);
                if (!bySpans) {
                    copyShowing(in, out, tx, tx + area.w);
                    continue;
                }
                // The opaque runs copied at once, the clear ones passed over.
                eachSpanPart(
                    e.spans, std::size_t(ty), 0, tx, tx + area.w,
                    [&](int x0, int x1) { copyRun(out + x0, in + x0, x1 - x0); },
                    [&](int x0, int x1) { copyShowing(in, out, x0, x1); });
            }
            if (lock) SDL_UnlockSurface(target_);
            return true;
        }
        if (e.solid) return true;  // nothing of it inside the clip
        if (blitOwn_) {
            // Texels partly see-through: SDL's blit of them, its opaque runs copied, clear ones passed.
            if (shows)
                blitOwn(reinterpret_cast<const std::uint8_t*>(bmp.pixels().data()),
                        std::ptrdiff_t(bmp.width()) * 4, d.x - s.x, d.y - s.y, area,
                        spansToDrawBy(&e.spans, bmp.height()));
            return true;
        }
    }
    SDL_Rect kept;
    SDL_GetClipRect(target_, &kept);
    SDL_SetClipRect(target_, &clip);
    if (!scaled) {
        modulate(view, modR, modG, modB, modA, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(view, &from, target_, &to);
    } else if (!crossesEdge) {
        modulate(view, modR, modG, modB, modA, SDL_BLENDMODE_BLEND);
        SDL_BlitScaled(view, &from, target_, &to);
    } else if (SDL_Surface* tmp = SDL_CreateRGBSurfaceWithFormat(0, d.w, d.h, 32, SDL_PIXELFORMAT_ARGB8888)) {
        // Across the edge SDL scales into a picture of the destination's size, then blits that.
        modulate(view, 255, 255, 255, 255, SDL_BLENDMODE_NONE);
        SDL_Rect all{0, 0, d.w, d.h};
        SDL_BlitScaled(view, &from, tmp, &all);
        modulate(tmp, modR, modG, modB, modA, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(tmp, nullptr, target_, &to);
        SDL_FreeSurface(tmp);
    }
    SDL_SetClipRect(target_, &kept);
    if (!shared) SDL_FreeSurface(view);
    return true;
}

SDL_Surface* RenderContext::scratch(int w, int h) {
    if (!scratch_ || scratch_->w < w || scratch_->h < h) {
        if (scratch_) SDL_FreeSurface(scratch_);
        scratch_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, width_), std::max(h, height_), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
        if (!scratch_) return nullptr;
    }
    return SDL_CreateRGBSurfaceWithFormatFrom(scratch_->pixels, w, h, 32, scratch_->pitch,
                                              SDL_PIXELFORMAT_ARGB8888);
}

bool RenderContext::drawOwnIndexed(const BitmapData& bmp, const SDL_Rect& s, const SDL_Rect& d, bool scaled,
                                   bool crossesEdge, const ColorTransform& ct) {
    SDL_Rect asked = clipNow(), clip{0, 0, 0, 0}, shows;
    const SDL_Rect whole{0, 0, width_, height_};
    const bool any = cutTo(asked, whole, clip) && cutTo(d, clip, shows);
    // Inside the target SDL scales straight onto it and a clip cutting the picture moves where the
    // samples fall: that one is left to the texture.
    if (scaled && !crossesEdge && any && !SDL_RectEquals(&shows, &d)) {
        --stats_.drawn;
        return false;
    }
    if (!any) return true;
    const bool inside = s.x >= 0 && s.y >= 0 && s.x + s.w <= bmp.width() && s.y + s.h <= bmp.height();
    // Only what shows, unscaled: a part of the screen's size instead of the whole picture; scaled
    // (never larger than the screen here), the stretch SDL would make into the destination's size.
    SDL_Surface* part = nullptr;
    SDL_Rect to = d;
    if (inside && !scaled) {
        part = scratch(shows.w, shows.h);
        if (part) copyPart(bmp, SDL_Rect{s.x + shows.x - d.x, s.y + shows.y - d.y, shows.w, shows.h}, part);
        to = shows;
    } else if (inside) {
        part = scratch(d.w, d.h);
        if (part) stretchPart(bmp, s, part);
    }
    if (!part) {
        --stats_.drawn;
        return false;
    }
    SDL_RenderFlush(renderer_);
    SDL_Rect kept;
    SDL_GetClipRect(target_, &kept);
    SDL_SetClipRect(target_, &clip);
    SDL_SetSurfaceColorMod(part, channel(ct.redMultiplier), channel(ct.greenMultiplier),
                           channel(ct.blueMultiplier));
    SDL_SetSurfaceAlphaMod(part, channel(ct.alphaMultiplier));
    SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(part, nullptr, target_, &to);
    SDL_SetClipRect(target_, &kept);
    SDL_FreeSurface(part);
    return true;
}

bool RenderContext::drawVisiblePart(const BitmapData& bmp, const Rectangle& src, const Matrix& m,
                                    bool smoothing, const ColorTransform& ct) {
    if (!visiblePart_ || smoothing || !target_ || !softwareOneToOne_ ||
        target_->format->format != SDL_PIXELFORMAT_ARGB8888 || target_->w != width_ || target_->h != height_)
        return false;
    if (m.b != 0 || m.c != 0 || !(m.a > 0) || !(m.d > 0)) return false;
    if (src.x != std::floor(src.x) || src.y != std::floor(src.y) || src.width != std::floor(src.width) ||
        src.height != std::floor(src.height) || src.x < 0 || src.y < 0 || src.right() > bmp.width() ||
        src.bottom() > bmp.height() || src.width < 1 || src.height < 1)
        return false;
    // The rectangle SDL makes of the float one, as in scaledCopy.
    const float fx = float(m.tx + src.x * m.a), fy = float(m.ty + src.y * m.d);
    const float fw = float(src.width * m.a), fh = float(src.height * m.d);
    if (!(std::abs(fx) < 1e8f && std::abs(fy) < 1e8f && fw < 65536.f && fh < 65536.f)) return false;
    const SDL_Rect at{int(fx), int(fy), int(fw), int(fh)};
    const int sw = int(src.width), sh = int(src.height);
    if (at.w <= 0 || at.h <= 0 || (at.w == sw && at.h == sh)) return false;
    // Only a picture larger than the screen across its edge: SDL would scale it into a picture the
    // size of its whole destination and copy the part that shows.
    const bool crossesEdge = at.x < 0 || at.y < 0 || at.x + at.w > width_ || at.y + at.h > height_;
    if (!crossesEdge || std::int64_t(at.w) * at.h <= std::int64_t(width_) * height_) return false;
    SDL_Rect clip = clipNow();
    SDL_Rect part;
    if (!SDL_IntersectRect(&at, &clip, &part)) return true;
    // That part sampled as SDL's nearest stretch samples the whole (16.16 steps from half a step).
    const std::uint32_t incx = (std::uint32_t(sw) << 16) / std::uint32_t(at.w),
                        incy = (std::uint32_t(sh) << 16) / std::uint32_t(at.h);
    visibleCols_.resize(std::size_t(part.w));
    for (int x = 0; x < part.w; ++x)
        visibleCols_[std::size_t(x)] =
            int((incx / 2 + std::uint32_t(part.x - at.x + x) * incx) >> 16) + int(src.x);
    if (!visiblePartSurface_ || visiblePartSurface_->w < part.w || visiblePartSurface_->h < part.h) {
        if (visiblePartSurface_) SDL_FreeSurface(visiblePartSurface_);
        visiblePartSurface_ = SDL_CreateRGBSurfaceWithFormat(
            0, std::max(part.w, width_), std::max(part.h, height_), 32, SDL_PIXELFORMAT_ARGB8888);
        if (!visiblePartSurface_) return false;
    }
    const bool indexed = bmp.indexed();
    const std::uint32_t* pixels = indexed ? nullptr : bmp.pixels().data();
    for (int y = 0; y < part.h; ++y) {
        const int sy = int((incy / 2 + std::uint32_t(part.y - at.y + y) * incy) >> 16) + int(src.y);
        const std::size_t rowAt = std::size_t(sy) * std::size_t(bmp.width());
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(visiblePartSurface_->pixels) +
                                                     std::ptrdiff_t(y) * visiblePartSurface_->pitch);
        if (indexed) {
            const std::uint8_t* from = bmp.indices().data() + rowAt;
            const std::uint32_t* colours = bmp.palette().data();
            for (int x = 0; x < part.w; ++x)
                row[x] = colours[from[visibleCols_[std::size_t(x)]]];
        } else {
            const std::uint32_t* from = pixels + rowAt;
            for (int x = 0; x < part.w; ++x)
                row[x] = from[visibleCols_[std::size_t(x)]];
        }
    }
    // Cut to the part: the blit then copies it as SDL copies its whole scaled picture.
    SDL_Surface* view =
        SDL_CreateRGBSurfaceWithFormatFrom(visiblePartSurface_->pixels, part.w, part.h, 32,
                                           visiblePartSurface_->pitch, SDL_PIXELFORMAT_ARGB8888);
    if (!view) return false;
    SDL_SetSurfaceBlendMode(view, SDL_BLENDMODE_BLEND);
    drawScaledCopy(view, part, true, ct);
    --stats_.scaledCopies;
    ++stats_.visibleParts;
    SDL_FreeSurface(view);
    return true;
}

void RenderContext::dropScaled(std::unordered_map<ScaledKey, ScaledEntry, ScaledKeyHash>::iterator it) {
    if (it->second.copy) {
        SDL_FreeSurface(it->second.copy);
        scaledBytes_ -= it->second.bytes;
    }
    scaled_.erase(it);
    ++scaledDrops_;
}

void RenderContext::drawResampled(const BitmapData& bmp, const Rectangle& src, const Matrix& m,
                                  const ColorTransform& ct) {
    Rectangle area = m.transformRect(src).intersection(visibleArea());
    if (!(area.width > 0 && area.height > 0 && std::isfinite(area.x) && std::isfinite(area.y))) return;
    int x0 = int(std::floor(area.x)), y0 = int(std::floor(area.y));
    int w = std::min(int(std::ceil(area.right())) - x0, width_),
        h = std::min(int(std::ceil(area.bottom())) - y0, height_);
    if (w <= 0 || h <= 0 || long(w) * h > BitmapData::kMaxPixels) return;
    // Nearest texel under each pixel's centre: at such a scale a texel covers many pixels.
    auto out = std::make_shared<BitmapData>(w, h, true, 0);
    auto& px = out->mutablePixels();
    const Matrix inv = m.inverted();
    const std::uint32_t opaque = bmp.transparent() ? 0 : 0xFF000000u;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Point p = inv.transformPoint({x0 + x + 0.5, y0 + y + 0.5});
            if (!(p.x >= src.x && p.x < src.right() && p.y >= src.y && p.y < src.bottom())) continue;
            px[std::size_t(y) * w + x] = bmp.getPixel32(int(p.x), int(p.y)) | opaque;
        }
    frameTemps_.push_back(out);
    drawBitmap(*out, out->rect(), Matrix(1, 0, 0, 1, x0, y0), ct, false);
}

void RenderContext::drawTextured(SDL_Texture* tex, const Rectangle& src, const Matrix& m,
                                 const ColorTransform& ct) {
    SDL_SetTextureColorMod(tex, channel(ct.redMultiplier), channel(ct.greenMultiplier),
                           channel(ct.blueMultiplier));
    SDL_SetTextureAlphaMod(tex, channel(ct.alphaMultiplier));
    SDL_Rect s{int(src.x), int(src.y), int(src.width), int(src.height)};
    Point p[4] = {m.transformPoint({src.x, src.y}), m.transformPoint({src.right(), src.y}),
                  m.transformPoint({src.right(), src.bottom()}), m.transformPoint({src.x, src.bottom()})};
    for (const Point& q : p)
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) return;
    ++stats_.drawn;
    sdlClip();
    if (m.b == 0 && m.c == 0) {
        // Axis-aligned: the fast path of every renderer.
        double w = src.width * m.a, h = src.height * m.d;
        SDL_FRect d{float(m.tx + src.x * m.a), float(m.ty + src.y * m.d), float(std::abs(w)),
                    float(std::abs(h))};
        int flip = SDL_FLIP_NONE;
        if (w < 0) {
            d.x -= d.w;
            flip |= SDL_FLIP_HORIZONTAL;
        }
        if (h < 0) {
            d.y -= d.h;
            flip |= SDL_FLIP_VERTICAL;
        }
        if (flip == SDL_FLIP_NONE && currentDamage_) {
            // Inside the target SDL scales straight onto it, its samples placed by the clip: not
            // the same picture when the changed area cuts it.
            const int x = int(d.x), y = int(d.y), dw = int(d.w), dh = int(d.h);
            const Box& a = *currentDamage_;
            if ((dw != s.w || dh != s.h) && x >= 0 && y >= 0 && x + dw <= width_ && y + dh <= height_ &&
                !(x - 1 >= a.x0 && y - 1 >= a.y0 && x + dw + 1 <= a.x1 && y + dh + 1 <= a.y1))
                partialFault_ = true;
        }
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(renderer_, tex, &s, &d);
        else
            SDL_RenderCopyExF(renderer_, tex, &s, &d, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // General affine: two triangles.
    int tw = 1, th = 1;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    SDL_Color col{channel(ct.redMultiplier), channel(ct.greenMultiplier), channel(ct.blueMultiplier),
                  channel(ct.alphaMultiplier)};
    float u0 = float(src.x / tw), v0 = float(src.y / th), u1 = float(src.right() / tw),
          v1 = float(src.bottom() / th);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_Vertex v[4] = {{{float(p[0].x), float(p[0].y)}, col, {u0, v0}},
                       {{float(p[1].x), float(p[1].y)}, col, {u1, v0}},
                       {{float(p[2].x), float(p[2].y)}, col, {u1, v1}},
                       {{float(p[3].x), float(p[3].y)}, col, {u0, v1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    if (currentDamage_) partialFault_ = true;
    SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
}

void RenderContext::drawGraphics(const DisplayObject* owner, const Graphics& g, const Matrix& m,
                                 const ColorTransform& ct) {
    // Its changes then mark the owner (empty ones too: drawn into later, they show), so that its
    // subtree's draws are not taken again.
    if (recording_) {
        if (owner)
            drawn::noteGraphicsOwner(*owner, g);
        else
            ++unsliceable_;
    }
    // Linked to a raster of this very revision: measured when that was made (a walked view's
    // shapes are met again every frame its icon bobs).
    Graphics::RasterLink& link = g.rasterLink();
    RasterEntry* linked = fromList_ && owner && link.context == serial_ && link.epoch == rasterEpoch_
                              ? static_cast<RasterEntry*>(link.entry)
                              : nullptr;
    const bool measured = linked && linked->measured && linked->revision == g.revision();
    if (!measured && (g.empty() || g.invisible())) return;
    const Rectangle bounds = measured ? linked->bounds : g.bounds();
    if (offTarget(m.transformRect(bounds))) {
        ++stats_.culled;
        return;
    }
    Rectangle r;
    std::uint32_t argb = 0;
    const bool single = measured ? linked->single && g.isSingleRect(r, argb) : g.isSingleRect(r, argb);
    if (m.b == 0 && m.c == 0 && !ct.hasOffsets() && single) {
        Rectangle t = m.transformRect(r).intersection(visibleArea());
        if (t.isEmpty()) return;
        double a = ((argb >> 24) / 255.0) * ct.alphaMultiplier;
        const std::uint8_t cr = channel(((argb >> 16) & 0xff) / 255.0 * ct.redMultiplier),
                           cg = channel(((argb >> 8) & 0xff) / 255.0 * ct.greenMultiplier),
                           cb = channel((argb & 0xff) / 255.0 * ct.blueMultiplier), ca = channel(a);
        const std::uint32_t rgba =
            std::uint32_t(cr) << 24 | std::uint32_t(cg) << 16 | std::uint32_t(cb) << 8 | ca;
        if (recording_) {
            std::uint64_t sig = rgba;
            for (double v : {t.x, t.y, t.width, t.height})
                mixD(sig, v);
            if (record(t, sig) && listing_)
                listed_.push_back(ListedDraw{ListedDraw::Kind::fill, false, listedClip(), rgba, nullptr, t,
                                             Matrix(), Tint{&kNoTint}});
            return;
        }
        fillNow(t, rgba);
        return;
    }
    const double s = Graphics::rasterScale(m);
    RasterEntry* entry = nullptr;
    RasterEntry temp;
    if (linked) {
        // Linked by this context to its own entry, not erased since: the same owner, shared.
        entry = linked;
        if (entry->revision != g.revision() || entry->scale != s) {
            entry->revision = g.revision();
            entry->scale = s;
            entry->bitmap = g.rasterize(s, entry->area);
            entry->identity = 0;
        }
        entry->lastUsed = frame_;
    } else if (owner && !weakOf(*owner).expired()) {
        entry = &rasters_[owner];
        if (entry->owner.lock().get() != owner || entry->revision != g.revision() || entry->scale != s) {
            entry->owner = weakOf(*owner);
            entry->revision = g.revision();
            entry->scale = s;
            entry->bitmap = g.rasterize(s, entry->area);
            entry->identity = 0;
        }
        entry->lastUsed = frame_;
        if (fromList_) {
            link.context = serial_;
            link.epoch = rasterEpoch_;
            link.entry = entry;
        }
    } else {
        temp.bitmap = g.rasterize(s, temp.area);
        entry = &temp;
        if (temp.bitmap) frameTemps_.push_back(temp.bitmap);
    }
    if (!measured) {
        entry->measured = true;
        entry->bounds = bounds;
        entry->single = single;
    }
    if (!entry->bitmap) return;
    if (recording_ && owner && entry != &temp) walkedRasters_.push_back(&g);
    Matrix place(entry->area.width / entry->bitmap->width(), 0, 0,
                 entry->area.height / entry->bitmap->height(), entry->area.x, entry->area.y);
    // A number of its own for each raster made, never given twice: no look-up by its address.
    std::uint64_t identity = 0;
    if (rasterIds_ && entry != &temp) {
        if (entry->identity == 0) entry->identity = ++nextIdentity_;
        identity = entry->identity;
    }
    drawBitmap(*entry->bitmap, entry->bitmap->rect(), place.concatenated(m), ct, true, identity);
}

void RenderContext::drawFiltered(const DisplayObject& node, const Matrix& m, const ColorTransform& ct) {
    ++unsliceable_;  // drawn from a cache of its own
    // Filters work on the node drawn at its on-screen scale without rotation, then placed.
    double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    if (sx <= 0 || sy <= 0) return;
    Rectangle local = node.localBounds();
    if (local.isEmpty()) return;
    int pad = 0;
    for (auto& f : node.filtersRef())
        pad += f->extent();
    std::uint64_t sig = signature(node);
    mixD(sig, sx);
    mixD(sig, sy);
    for (auto& f : node.filtersRef())
        mix(sig, std::hash<std::string>()(f->cacheKey()));
    FilterEntry* e = nullptr;
    FilterEntry temp;
    bool cacheable = !weakOf(node).expired();
    if (cacheable)
        e = &filtered_[&node];
    else
        e = &temp;
    if (!cacheable || e->owner.lock().get() != &node || e->signature != sig || !e->bitmap) {
        Rectangle scaled(local.x * sx, local.y * sy, local.width * sx, local.height * sy);
        double fw = std::ceil(scaled.width) + 2 * pad, fh = std::ceil(scaled.height) + 2 * pad;
        if (!(fw <= 4096 && fh <= 4096 && fw * fh <= BitmapData::kMaxPixels && std::isfinite(scaled.x) &&
              std::isfinite(scaled.y))) {
            node.render(*this, m, ct);
            return;
        }
        int w = int(fw), h = int(fh);
        auto src = std::make_shared<BitmapData>(std::max(w, 1), std::max(h, 1), true, 0);
        Matrix toBmp(sx, 0, 0, sy, pad - std::floor(scaled.x), pad - std::floor(scaled.y));
        drawToBitmap(*src, node, toBmp, ColorTransform(), std::nullopt, true);
        // Blending onto the clear bitmap leaves every part-covered pixel's colour multiplied by its
        // coverage; the filters read straight colour, so without this the edges of a text turn dark
        // and its stroke swallows them.
        for (auto& p : src->mutablePixels()) {
            const std::uint32_t a = p >> 24;
            if (a == 0 || a == 255) continue;
            const auto up = [a](std::uint32_t c) {
                return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
            };
            p = (a << 24) | (up((p >> 16) & 0xff) << 16) | (up((p >> 8) & 0xff) << 8) | up(p & 0xff);
        }
        auto out = src;
        for (auto& f : node.filtersRef()) {
            auto next = std::make_shared<BitmapData>(out->width(), out->height(), true, 0);
            f->apply(*out, out->rect(), *next, {0, 0});
            out = next;
        }
        e->owner = weakOf(node);
        e->signature = sig;
        e->bitmap = out;
        // Bitmap space back to node space; m then takes it to the target.
        e->placement = toBmp.inverted();
    }
    e->lastUsed = frame_;
    if (!cacheable) frameTemps_.push_back(e->bitmap);
    Matrix place = e->placement.concatenated(m);
    // One bitmap pixel to one target pixel: a fractional position would resample the whole
    // picture and blur a text and its stroke, so it goes onto the pixel grid unsmoothed.
    const bool unit = std::abs(place.a - 1) < 1e-6 && std::abs(place.d - 1) < 1e-6 &&
                      std::abs(place.b) < 1e-9 && std::abs(place.c) < 1e-9;
    if (unit) {
        place.tx = std::round(place.tx);
        place.ty = std::round(place.ty);
    }
    drawBitmap(*e->bitmap, e->bitmap->rect(), place, ct, !unit);
}

void RenderContext::drawToBitmap(BitmapData& target, const DisplayObject& source, const Matrix& m,
                                 const ColorTransform& ct, const std::optional<Rectangle>& clip, bool) {
    if (target.disposed() || target.width() == 0) return;
    auto& px = target.mutablePixels();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), target.width(), target.height(), 32,
                                                              target.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        DisplayLog::error(std::string("cannot draw into bitmap: ") + SDL_GetError());
        return;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        DisplayLog::error(std::string("cannot draw into bitmap: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return;
    }
    {
        RenderContext ctx(r, target.width(), target.height());
        ctx.setTarget(surface);
        ctx.beginFrame();
        int pushed = clip ? 1 : 0;
        if (clip && !ctx.pushClip(*clip)) pushed = -1;
        if (pushed >= 0) ctx.drawNode(source, m, ct, false);
        SDL_RenderPresent(r);
        ctx.endFrame();
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    if (!target.transparent())
        for (auto& p : px)
            p |= 0xFF000000u;
}

}  // namespace platform::display
