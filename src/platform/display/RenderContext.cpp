#include "platform/display/RenderContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BitmapFilter.h"
#include "platform/display/DisplayLog.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace platform::display {

namespace {

constexpr std::uint64_t kEvictAfterFrames = 120;

std::uint8_t channel(double v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
}

void mix(std::uint64_t& h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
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

template <typename T>
std::weak_ptr<const T> weakOf(const T& obj) {
    auto s = const_cast<T&>(obj).weak_from_this().lock();
    if (!s) return {};
    return std::static_pointer_cast<const T>(s);
}

}  // namespace

RenderContext::RenderContext(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height) {}

RenderContext::~RenderContext() {
    for (auto& [k, e] : textures_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

void RenderContext::setSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void RenderContext::beginFrame() {
    ++frame_;
    stats_ = {};
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void RenderContext::endFrame() {
    frameTemps_.clear();
    for (auto it = textures_.begin(); it != textures_.end();) {
        bool dead = it->second.owner.expired() || frame_ - it->second.lastUsed > kEvictAfterFrames;
        if (dead) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(rasters_, [&](const auto& kv) {
        return kv.second.owner.expired() || frame_ - kv.second.lastUsed > kEvictAfterFrames;
    });
    std::erase_if(tints_, [&](const auto& kv) {
        return kv.second.owner.expired() || frame_ - kv.second.lastUsed > kEvictAfterFrames;
    });
    std::erase_if(masks_, [&](const auto& kv) {
        return kv.second.owner.expired() || frame_ - kv.second.lastUsed > kEvictAfterFrames;
    });
    std::erase_if(filtered_, [&](const auto& kv) {
        return kv.second.owner.expired() || frame_ - kv.second.lastUsed > kEvictAfterFrames;
    });
}

void RenderContext::drawStage(const Stage& stage) {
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
    return view;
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
    SDL_Rect sr{int(std::floor(c.x)), int(std::floor(c.y)), int(std::ceil(c.right()) - std::floor(c.x)),
                int(std::ceil(c.bottom()) - std::floor(c.y))};
    SDL_RenderSetClipRect(renderer_, &sr);
    return true;
}

void RenderContext::popClip() {
    clips_.pop_back();
    if (clips_.empty() || clips_.back().isEmpty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rectangle& c = clips_.back();
    SDL_Rect sr{int(std::floor(c.x)), int(std::floor(c.y)), int(std::ceil(c.right()) - std::floor(c.x)),
                int(std::ceil(c.bottom()) - std::floor(c.y))};
    SDL_RenderSetClipRect(renderer_, &sr);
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
    bool sameOwner = !e.owner.expired() && e.owner.lock().get() == &bmp;
    if (e.texture && (!sameOwner || e.version != bmp.version())) {
        int tw = 0, th = 0;
        SDL_QueryTexture(e.texture, nullptr, nullptr, &tw, &th);
        if (!sameOwner || tw != bmp.width() || th != bmp.height()) {
            SDL_DestroyTexture(e.texture);
            e.texture = nullptr;
        }
    }
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      bmp.width(), bmp.height());
        if (!e.texture) {
            DisplayLog::error(std::string("cannot create texture: ") + SDL_GetError());
            textures_.erase(&bmp);
            return nullptr;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        e.version = 0;
        e.smoothing = !smoothing;
    }
    e.owner = weak;
    if (e.version != bmp.version()) {
        SDL_UpdateTexture(e.texture, nullptr, bmp.pixels().data(), bmp.width() * 4);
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
                               const ColorTransform& ct, bool smoothing) {
    if (bmp.disposed() || bmp.width() == 0) return;
    Rectangle onTarget = m.transformRect(src);
    if (offTarget(onTarget)) {
        ++stats_.culled;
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
        }
        mods = ColorTransform();
    }
    if (oversized(onTarget)) {
        drawResampled(*use, src, m, mods);
        return;
    }
    auto weak = weakOf(*use);
    bool weakOk = !weak.expired();
    SDL_Texture* tex = nullptr;
    if (weakOk) {
        tex = textureFor(*use, weak, smoothing);
    } else {
        // Not shared: upload for this draw only.
        tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, use->width(),
                                use->height());
        if (tex) {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            SDL_UpdateTexture(tex, nullptr, use->pixels().data(), use->width() * 4);
        }
    }
    if (!tex) return;
    drawTextured(tex, src, m, mods);
    if (!weakOk) SDL_DestroyTexture(tex);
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
    SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
}

void RenderContext::drawGraphics(const DisplayObject* owner, const Graphics& g, const Matrix& m,
                                 const ColorTransform& ct) {
    if (g.empty() || g.invisible()) return;
    Rectangle bounds = g.bounds();
    if (offTarget(m.transformRect(bounds))) {
        ++stats_.culled;
        return;
    }
    Rectangle r;
    std::uint32_t argb = 0;
    if (m.b == 0 && m.c == 0 && !ct.hasOffsets() && g.isSingleRect(r, argb)) {
        Rectangle t = m.transformRect(r).intersection(visibleArea());
        if (t.isEmpty()) return;
        double a = ((argb >> 24) / 255.0) * ct.alphaMultiplier;
        // An opaque fill covers what is below: copying is the same picture as blending, and cheaper
        // (the sea fills the whole screen every frame).
        SDL_SetRenderDrawBlendMode(renderer_, channel(a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, channel(((argb >> 16) & 0xff) / 255.0 * ct.redMultiplier),
                               channel(((argb >> 8) & 0xff) / 255.0 * ct.greenMultiplier),
                               channel((argb & 0xff) / 255.0 * ct.blueMultiplier), channel(a));
        SDL_FRect fr{float(t.x), float(t.y), float(t.width), float(t.height)};
        SDL_RenderFillRectF(renderer_, &fr);
        ++stats_.drawn;
        return;
    }
    // Rasterise at the on-screen scale (in steps, so small zooms reuse the raster).
    double s = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    s = std::clamp(std::ceil(s * 4) / 4, 0.25, 4.0);
    RasterEntry* entry = nullptr;
    RasterEntry temp;
    if (owner && !weakOf(*owner).expired()) {
        entry = &rasters_[owner];
        if (entry->owner.lock().get() != owner || entry->revision != g.revision() || entry->scale != s) {
            entry->owner = weakOf(*owner);
            entry->revision = g.revision();
            entry->scale = s;
            entry->bitmap = g.rasterize(s, entry->area);
        }
        entry->lastUsed = frame_;
    } else {
        temp.bitmap = g.rasterize(s, temp.area);
        entry = &temp;
        if (temp.bitmap) frameTemps_.push_back(temp.bitmap);
    }
    if (!entry->bitmap) return;
    Matrix place(entry->area.width / entry->bitmap->width(), 0, 0,
                 entry->area.height / entry->bitmap->height(), entry->area.x, entry->area.y);
    drawBitmap(*entry->bitmap, entry->bitmap->rect(), place.concatenated(m), ct, true);
}

void RenderContext::drawFiltered(const DisplayObject& node, const Matrix& m, const ColorTransform& ct) {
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
