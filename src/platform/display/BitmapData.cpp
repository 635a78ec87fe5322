#include "platform/display/BitmapData.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "platform/display/BitmapFilter.h"
#include "platform/display/DisplayLog.h"
#include "platform/display/RenderContext.h"

namespace platform::display {

namespace {

void checkSize(int w, int h) {
    if (w < 1 || h < 1 || w > BitmapData::kMaxSide || h > BitmapData::kMaxSide ||
        static_cast<long>(w) * h > BitmapData::kMaxPixels)
        throw BitmapDataError("Invalid BitmapData size " + std::to_string(w) + "x" + std::to_string(h));
}

}  // namespace

std::uint32_t BitmapData::blend(std::uint32_t dst, std::uint32_t src, double coverage) {
    std::uint32_t sa8 = src >> 24;
    if (sa8 == 255 && coverage >= 1) return src;
    double as = sa8 / 255.0 * std::clamp(coverage, 0.0, 1.0);
    if (as <= 0) return dst;
    double ad = (dst >> 24) / 255.0;
    double ao = as + ad * (1 - as);
    std::uint32_t out = static_cast<std::uint32_t>(ao * 255 + 0.5) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        double cs = (src >> shift) & 0xff, cd = (dst >> shift) & 0xff;
        out |= static_cast<std::uint32_t>(std::clamp((cs * as + cd * ad * (1 - as)) / ao + 0.5, 0.0, 255.0))
               << shift;
    }
    return out;
}

namespace {

std::atomic<std::uint64_t> picturesGone{0};

}  // namespace

BitmapData::Counted::~Counted() {
    picturesGone.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t BitmapData::goneCount() {
    return picturesGone.load(std::memory_order_relaxed);
}

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : width_(width), height_(height), transparent_(transparent) {
    checkSize(width, height);
    if (!transparent_) fillColor |= 0xFF000000u;
    store_->pixels.assign(static_cast<std::size_t>(width) * height, fillColor);
}

namespace {

bool fits(long w, long h) {
    return w <= BitmapData::kMaxSide && h <= BitmapData::kMaxSide && w * h <= BitmapData::kMaxPixels;
}

// The size a picture declares, read from its header before any decoder runs, so that a picture
// claiming a huge size is refused instead of being decoded row by row. {0, 0} when unknown.
std::pair<long, long> declaredSize(const std::uint8_t* b, std::size_t n) {
    auto be16 = [&](std::size_t i) { return static_cast<long>(b[i]) << 8 | b[i + 1]; };
    auto be32 = [&](std::size_t i) { return be16(i) << 16 | be16(i + 2); };
    if (n >= 24 && b[0] == 0x89 && b[1] == 'P' && b[12] == 'I' && b[13] == 'H' && b[14] == 'D' &&
        b[15] == 'R')
        return {be32(16), be32(20)};
    if (n >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
        for (std::size_t i = 2; i + 9 < n;) {
            if (b[i] != 0xFF) return {0, 0};
            std::uint8_t m = b[i + 1];
            if (m == 0xFF) {
                ++i;
                continue;
            }
            bool frame = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
            if (frame) return {be16(i + 7), be16(i + 5)};
            if (m == 0xD8 || (m >= 0xD0 && m <= 0xD7) || m == 0x01) {
                i += 2;
                continue;
            }
            i += 2 + static_cast<std::size_t>(be16(i + 2));
        }
    }
    return {0, 0};
}

// A PNG whose chunks run past its bytes or that lacks its end chunk is refused before the
// decoder sees it: some such pictures make the decoder spin instead of failing.
bool wholePng(const std::uint8_t* b, std::size_t n) {
    if (n < 8 || b[0] != 0x89 || b[1] != 'P') return true;  // not a PNG: other checks apply
    for (std::size_t i = 8; i + 12 <= n;) {
        std::size_t len = static_cast<std::size_t>(b[i]) << 24 | static_cast<std::size_t>(b[i + 1]) << 16 |
                          static_cast<std::size_t>(b[i + 2]) << 8 | b[i + 3];
        if (len > n - i - 12) return false;
        if (b[i + 4] == 'I' && b[i + 5] == 'E' && b[i + 6] == 'N' && b[i + 7] == 'D') return true;
        i += 12 + len;
    }
    return false;
}

// While a decoder runs on this thread, no single block it asks SDL for may be larger than the
// largest accepted picture needs: a size the header checks did not see (the decoder may read
// the stream its own way) then fails the decode instead of reserving gigabytes.
thread_local std::size_t decodeBlockCap = 0;
constexpr std::size_t kDecodeBlockCap = std::size_t(BitmapData::kMaxPixels) * 4 + (std::size_t(1) << 20);

struct SdlMemory {
    std::atomic<SDL_malloc_func> malloc{nullptr};
    std::atomic<SDL_calloc_func> calloc{nullptr};
    std::atomic<SDL_realloc_func> realloc{nullptr};
};
SdlMemory& chained() {
    static SdlMemory m;
    return m;
}
bool overCap(std::size_t n) {
    return decodeBlockCap != 0 && n > decodeBlockCap;
}
void* cappedMalloc(std::size_t n) {
    return overCap(n) ? nullptr : chained().malloc.load()(n);
}
void* cappedCalloc(std::size_t count, std::size_t n) {
    return overCap(n && count > SIZE_MAX / n ? SIZE_MAX : count * n) ? nullptr
                                                                     : chained().calloc.load()(count, n);
}
void* cappedRealloc(void* p, std::size_t n) {
    return overCap(n) ? nullptr : chained().realloc.load()(p, n);
}

// Puts the capped allocators in front of whatever SDL uses now (again, if someone replaced them).
void installDecodeCap() {
    SDL_malloc_func m = nullptr;
    SDL_calloc_func c = nullptr;
    SDL_realloc_func r = nullptr;
    SDL_free_func f = nullptr;
    SDL_GetMemoryFunctions(&m, &c, &r, &f);
    if (m == cappedMalloc) return;
    chained().malloc = m;
    chained().calloc = c;
    chained().realloc = r;
    SDL_SetMemoryFunctions(cappedMalloc, cappedCalloc, cappedRealloc, f);
}

class DecodeCapScope {
  public:
    DecodeCapScope() {
        installDecodeCap();
        decodeBlockCap = kDecodeBlockCap;
    }
    ~DecodeCapScope() { decodeBlockCap = 0; }
    DecodeCapScope(const DecodeCapScope&) = delete;
    DecodeCapScope& operator=(const DecodeCapScope&) = delete;
};

// The plain PNGs (8-bit RGB or RGBA, no transparent colour key: every picture the game draws)
// are decoded by libpng straight into the bitmap's own pixels, so that a large picture is held
// once while it decodes instead of three times (the decoder's surface, its converted copy and
// the bitmap). Other PNGs take the general path below.
struct PngSource {
    const std::uint8_t* bytes;
    std::size_t size, at;
};

void readPngBytes(png_structp png, png_bytep out, png_size_t n) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    if (n > src->size - src->at) png_error(png, "truncated PNG");
    std::memcpy(out, src->bytes + src->at, n);
    src->at += n;
}

void pngFailed(png_structp png, png_const_charp message) {
    static_cast<std::string*>(png_get_error_ptr(png))->assign(message);
    png_longjmp(png, 1);
}

void pngWarned(png_structp, png_const_charp) {}

enum class PngRead { Done, NotPlain, Failed };

struct PngOut {
    std::vector<std::uint32_t>& pixels;
    std::vector<std::uint8_t>& indices;
    std::vector<std::uint32_t>& palette;
};

// A palette PNG (any depth, colour key as alpha of its entries) keeps one byte a pixel: what the
// general path would make of each entry, a quarter of the memory.
PngRead readPalettePng(png_structp png, png_infop info, png_uint_32 w, png_uint_32 h, int depth,
                       PngOut& out) {
    png_colorp colours = nullptr;
    int count = 0;
    if (!png_get_PLTE(png, info, &colours, &count) || count < 1 || count > 256) return PngRead::NotPlain;
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_get_tRNS(png, info, &alphas, &alphaCount, nullptr);
    // Entries past the palette read as clear, so no byte of a hostile file reaches outside it.
    out.palette.assign(256, 0);
    for (int i = 0; i < count; ++i) {
        const std::uint32_t a = alphas && i < alphaCount ? alphas[i] : 0xFF;
        out.palette[std::size_t(i)] = a << 24 | std::uint32_t(colours[i].red) << 16 |
                                      std::uint32_t(colours[i].green) << 8 | colours[i].blue;
    }
    if (depth < 8) png_set_packing(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t(w)) return PngRead::NotPlain;
    out.indices.assign(std::size_t(w) * h, 0);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < h; ++y)
            png_read_row(png, out.indices.data() + std::size_t(y) * w, nullptr);
    out.pixels = {};
    return PngRead::Done;
}

// libpng leaves this frame by longjmp on a fault, so nothing here has a destructor; the pixels
// are the caller's bitmap's own. Rows are read one by one into their place (passes of an interlaced picture
// combine in the same rows).
PngRead readPlainPng(png_structp png, png_infop info, PngSource& src, PngOut& out, int& width, int& height) {
    if (setjmp(png_jmpbuf(png))) return PngRead::Failed;
    png_set_user_limits(png, BitmapData::kMaxSide, BitmapData::kMaxSide);
    png_set_read_fn(png, &src, readPngBytes);
    png_read_info(png, info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, type = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &type, nullptr, nullptr, nullptr);
    if (type == PNG_COLOR_TYPE_PALETTE) {
        if (!fits(w, h)) png_error(png, "size too large");
        const PngRead read = readPalettePng(png, info, w, h, depth, out);
        width = int(w);
        height = int(h);
        return read;
    }
    if (depth != 8 || (type != PNG_COLOR_TYPE_RGBA && type != PNG_COLOR_TYPE_RGB) ||
        png_get_valid(png, info, PNG_INFO_tRNS))
        return PngRead::NotPlain;
    if (!fits(w, h)) png_error(png, "size too large");
    // Bytes B, G, R, A: one 32-bit ARGB word each on this machine.
    png_set_bgr(png);
    if (type == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t(w) * 4) return PngRead::NotPlain;
    out.pixels.resize(std::size_t(w) * h);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < h; ++y)
            png_read_row(png, reinterpret_cast<png_bytep>(out.pixels.data() + std::size_t(y) * w), nullptr);
    width = int(w);
    height = int(h);
    return PngRead::Done;
}

}  // namespace

std::shared_ptr<BitmapData> BitmapData::decode(const std::uint8_t* bytes, std::size_t size,
                                               const std::string& what) {
    if (!bytes || size == 0 || size > 0x7fffffff) {
        DisplayLog::error("cannot decode " + what + ": no data");
        return nullptr;
    }
    if (auto [w, h] = declaredSize(bytes, size); !fits(w, h)) {
        DisplayLog::error("cannot decode " + what + ": size " + std::to_string(w) + "x" + std::to_string(h) +
                          " is too large");
        return nullptr;
    }
    if (!wholePng(bytes, size)) {
        DisplayLog::error("cannot decode " + what + ": truncated PNG");
        return nullptr;
    }
    if constexpr (std::endian::native == std::endian::little) {
        if (size >= 8 && !png_sig_cmp(bytes, 0, 8)) {
            std::string why = "not a PNG";
            PngSource src{bytes, size, 0};
            auto out = std::make_shared<BitmapData>(1, 1, true, 0);
            int w = 0, h = 0;
            png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &why, pngFailed, pngWarned);
            png_infop info = png ? png_create_info_struct(png) : nullptr;
            PngOut into{out->store_->pixels, out->store_->indices, out->store_->palette};
            const PngRead read = info ? readPlainPng(png, info, src, into, w, h) : PngRead::Failed;
            png_destroy_read_struct(&png, &info, nullptr);
            if (read == PngRead::Done) {
                out->width_ = w;
                out->height_ = h;
                return out;
            }
            if (read == PngRead::Failed) {
                DisplayLog::error("cannot decode " + what + ": " + why);
                return nullptr;
            }
        }
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (!rw) {
        DisplayLog::error("cannot decode " + what + ": " + SDL_GetError());
        return nullptr;
    }
    // Only the formats the game's pictures use; other decoders never see outside bytes. GIF is
    // not among them: no picture of the game is one, and the library's GIF decoder frees memory
    // it does not own on hostile frames.
    SDL_Surface* raw = nullptr;
    {
        DecodeCapScope cap;
        if (IMG_isPNG(rw))
            raw = IMG_LoadPNG_RW(rw);
        else if (IMG_isJPG(rw))
            raw = IMG_LoadJPG_RW(rw);
        else
            SDL_SetError("not a PNG or JPEG picture");
    }
    SDL_RWclose(rw);
    if (!raw) {
        DisplayLog::error("cannot decode " + what + ": " + IMG_GetError());
        return nullptr;
    }
    std::shared_ptr<BitmapData> out;
    if (raw->w < 1 || raw->h < 1 || raw->w > kMaxSide || raw->h > kMaxSide ||
        static_cast<long>(raw->w) * raw->h > kMaxPixels) {
        DisplayLog::error("cannot decode " + what + ": size " + std::to_string(raw->w) + "x" +
                          std::to_string(raw->h) + " is too large");
    } else if (SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0)) {
        out = std::make_shared<BitmapData>(s->w, s->h, true, 0);
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                               y * s->pitch);
            std::copy(row, row + s->w, out->store_->pixels.begin() + static_cast<std::ptrdiff_t>(y) * s->w);
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    } else {
        DisplayLog::error("cannot decode " + what + ": " + SDL_GetError());
    }
    SDL_FreeSurface(raw);
    return out;
}

std::shared_ptr<BitmapData> BitmapData::load(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        DisplayLog::error("cannot open picture " + path);
        return nullptr;
    }
    Sint64 n = SDL_RWsize(rw);
    std::vector<std::uint8_t> bytes;
    if (n > 0 && n < (1 << 28)) {
        bytes.resize(static_cast<std::size_t>(n));
        bytes.resize(SDL_RWread(rw, bytes.data(), 1, bytes.size()));
    }
    SDL_RWclose(rw);
    return decode(bytes.data(), bytes.size(), path);
}

std::shared_ptr<BitmapData> BitmapData::placeholder(int width, int height) {
    width = std::clamp(width, 1, 2048);
    height = std::clamp(height, 1, 2048);
    auto b = std::make_shared<BitmapData>(width, height, true, 0xC0808080u);
    // A darker frame and diagonal so it reads as "missing" rather than as a grey panel.
    for (int x = 0; x < width; ++x) {
        b->setPixel32(x, 0, 0xFF404040u);
        b->setPixel32(x, height - 1, 0xFF404040u);
    }
    for (int y = 0; y < height; ++y) {
        b->setPixel32(0, y, 0xFF404040u);
        b->setPixel32(width - 1, y, 0xFF404040u);
        b->setPixel32(y * width / height, y, 0xFF404040u);
    }
    return b;
}

void BitmapData::expandIndices() const {
    Store& s = *store_;
    std::vector<std::uint32_t> px(s.indices.size());
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = s.palette[s.indices[i]];
    s.pixels = std::move(px);
    s.indices = {};
    s.palette = {};
}

void BitmapData::writable() {
    // Copied before expanding: a shared palette picture stays bytes for the others.
    if (store_.use_count() > 1) store_ = std::make_shared<Store>(*store_);
    expand();
}

void BitmapData::readRow(int x, int y, int n, std::uint32_t* out) const {
    const std::size_t at = static_cast<std::size_t>(y) * width_ + x;
    if (store_->indices.empty()) {
        std::copy_n(store_->pixels.data() + at, n, out);
        return;
    }
    const std::uint8_t* from = store_->indices.data() + at;
    const std::uint32_t* colours = store_->palette.data();
    for (int i = 0; i < n; ++i)
        out[i] = colours[from[i]];
}

void BitmapData::dispose() {
    disposed_ = true;
    store_ = std::make_shared<Store>();
    width_ = height_ = 0;
    touch();
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (!inside(x, y)) return 0;
    if (!store_->indices.empty())
        return store_->palette[store_->indices[static_cast<std::size_t>(y) * width_ + x]];
    return store_->pixels[static_cast<std::size_t>(y) * width_ + x];
}

void BitmapData::setPixel(int x, int y, std::uint32_t rgb) {
    if (!inside(x, y)) return;
    writable();
    auto& p = store_->pixels[static_cast<std::size_t>(y) * width_ + x];
    p = (p & 0xFF000000u) | (rgb & 0xFFFFFF);
    touch();
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (!inside(x, y)) return;
    if (!transparent_) argb |= 0xFF000000u;
    writable();
    store_->pixels[static_cast<std::size_t>(y) * width_ + x] = argb;
    touch();
}

void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb) {
    if (disposed_) return;
    if (!transparent_) argb |= 0xFF000000u;
    Rectangle c = Rectangle(std::round(r.x), std::round(r.y), std::round(r.width), std::round(r.height))
                      .intersection(rect());
    if (c.isEmpty()) return;
    writable();
    for (int y = int(c.y); y < int(c.bottom()); ++y)
        std::fill_n(store_->pixels.begin() + static_cast<std::ptrdiff_t>(y) * width_ + int(c.x), int(c.width),
                    argb);
    touch();
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                            bool mergeAlpha) {
    if (disposed_ || source.disposed_) return;
    Rectangle sr = Rectangle(std::round(sourceRect.x), std::round(sourceRect.y), std::round(sourceRect.width),
                             std::round(sourceRect.height))
                       .intersection(source.rect());
    if (sr.isEmpty()) return;
    writable();
    int dx0 = int(std::round(destPoint.x)) + int(sr.x - std::round(sourceRect.x));
    int dy0 = int(std::round(destPoint.y)) + int(sr.y - std::round(sourceRect.y));
    // Copy through a buffer so that a bitmap copying onto itself reads the old pixels.
    std::vector<std::uint32_t> rowBuf(static_cast<std::size_t>(sr.width));
    std::vector<std::vector<std::uint32_t>> rows;
    for (int y = 0; y < int(sr.height); ++y) {
        int sy = int(sr.y) + y, dy = dy0 + y;
        if (dy < 0 || dy >= height_) continue;
        source.readRow(int(sr.x), sy, int(sr.width), rowBuf.data());
        for (int x = 0; x < int(sr.width); ++x) {
            int dx = dx0 + x;
            if (dx < 0 || dx >= width_) continue;
            std::uint32_t s = rowBuf[static_cast<std::size_t>(x)];
            if (!source.transparent_) s |= 0xFF000000u;
            auto& d = store_->pixels[static_cast<std::size_t>(dy) * width_ + dx];
            d = mergeAlpha ? blend(d, s) : s;
            if (!transparent_) d |= 0xFF000000u;
        }
    }
    touch();
}

namespace {

// The smoothed colour of four neighbours p (top left, top right, bottom left, bottom right) at
// the fractions fx, fy between them, mixed by alpha.
std::uint32_t mixBilinear(const std::uint32_t (&p)[4], double fx, double fy) {
    // Four equal neighbours mix to themselves (the weights' rounding stays far below half a
    // level): the inside of an enlarged picture.
    if (p[0] == p[1] && p[0] == p[2] && p[0] == p[3]) return (p[0] >> 24) ? p[0] : 0;
    // Each alpha level's fraction, worked out as the division would (the same doubles).
    static const auto levels = [] {
        std::array<double, 256> l{};
        for (std::uint32_t i = 0; i < 256; ++i)
            l[i] = i / 255.0;
        return l;
    }();
    double w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    double acc[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        double a = levels[p[i] >> 24] * w[i];
        acc[0] += a;
        acc[1] += ((p[i] >> 16) & 0xff) * a;
        acc[2] += ((p[i] >> 8) & 0xff) * a;
        acc[3] += (p[i] & 0xff) * a;
    }
    if (acc[0] <= 0) return 0;
    auto c = [](double v) { return static_cast<std::uint32_t>(std::clamp(v + 0.5, 0.0, 255.0)); };
    return (c(acc[0] * 255) << 24) | (c(acc[1] / acc[0]) << 16) | (c(acc[2] / acc[0]) << 8) |
           c(acc[3] / acc[0]);
}

// Where a destination column (or row) samples the source along one axis.
struct Tap {
    int near = 0, far = 0;  // the clamped neighbours (smoothed) or the pixel itself in near
    double f = 0;           // the fraction between them
};

void drawAxisAligned(std::uint32_t* pixels, int width, bool transparent, const BitmapData& source,
                     const Matrix& inv, const ColorTransform* ct, const std::optional<Rectangle>& clipRect,
                     bool smoothing, int xs, int xe, int ys, int ye) {
    // Without rotation or skew a column samples the same source column on every row, and a row the
    // same source row in every column: each is worked out once, with the very arithmetic of the
    // general loop (the skew terms are zero), so that the pixels come out the same.
    const int sw = source.width(), sh = source.height();
    auto taps = [&](int from, int to, bool columns, std::vector<Tap>& out, std::vector<char>& used) {
        out.assign(static_cast<std::size_t>(to - from), Tap{});
        used.assign(static_cast<std::size_t>(to - from), 0);
        for (int i = from; i < to; ++i) {
            const double pos = i + 0.5;
            if (clipRect && !(columns ? pos >= clipRect->x && pos < clipRect->x + clipRect->width
                                      : pos >= clipRect->y && pos < clipRect->y + clipRect->height))
                continue;
            const Point s =
                columns ? inv.transformPoint({pos, ys + 0.5}) : inv.transformPoint({xs + 0.5, pos});
            const double v = columns ? s.x : s.y;
            const int side = columns ? sw : sh;
            if (v < 0 || v >= side) continue;
            Tap& t = out[static_cast<std::size_t>(i - from)];
            if (!smoothing) {
                t.near = int(std::floor(v));
            } else {
                const double at = v - 0.5;
                const int n = int(std::floor(at));
                t.f = at - n;
                t.near = std::clamp(n, 0, side - 1);
                t.far = std::clamp(n + 1, 0, side - 1);
            }
            used[static_cast<std::size_t>(i - from)] = 1;
        }
    };
    std::vector<Tap> cols, rows;
    std::vector<char> colUsed, rowUsed;
    taps(xs, xe, true, cols, colUsed);
    taps(ys, ye, false, rows, rowUsed);
    std::vector<std::uint32_t> upper(static_cast<std::size_t>(sw)), lower(static_cast<std::size_t>(sw));
    int upperRow = -1, lowerRow = -1;
    for (int y = ys; y < ye; ++y) {
        if (!rowUsed[static_cast<std::size_t>(y - ys)]) continue;
        const Tap& r = rows[static_cast<std::size_t>(y - ys)];
        if (upperRow != r.near) source.readRow(0, upperRow = r.near, sw, upper.data());
        if (smoothing && lowerRow != r.far) source.readRow(0, lowerRow = r.far, sw, lower.data());
        std::uint32_t* out = pixels + static_cast<std::size_t>(y) * width;
        for (int x = xs; x < xe; ++x) {
            if (!colUsed[static_cast<std::size_t>(x - xs)]) continue;
            const Tap& c = cols[static_cast<std::size_t>(x - xs)];
            std::uint32_t colour;
            if (!smoothing) {
                colour = upper[static_cast<std::size_t>(c.near)];
            } else {
                const std::uint32_t p[4] = {
                    upper[static_cast<std::size_t>(c.near)], upper[static_cast<std::size_t>(c.far)],
                    lower[static_cast<std::size_t>(c.near)], lower[static_cast<std::size_t>(c.far)]};
                colour = mixBilinear(p, c.f, r.f);
            }
            if (!source.transparent()) colour |= 0xFF000000u;
            if (ct) colour = ct->apply(colour);
            auto& d = out[x];
            d = BitmapData::blend(d, colour);
            if (!transparent) d |= 0xFF000000u;
        }
    }
}

}  // namespace

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, const ColorTransform* ct,
                      const std::optional<Rectangle>& clipRect, bool smoothing) {
    if (disposed_ || source.disposed_) return;
    Matrix inv = matrix;
    if (!inv.invert()) return;
    Rectangle area = matrix.transformRect(source.rect()).intersection(rect());
    if (clipRect) area = area.intersection(*clipRect);
    if (area.isEmpty()) return;
    int x0 = int(std::floor(area.x)), y0 = int(std::floor(area.y));
    int x1 = int(std::ceil(area.right())), y1 = int(std::ceil(area.bottom()));
    writable();
    const int xs = std::max(x0, 0), xe = std::min(x1, width_), ys = std::max(y0, 0),
              ye = std::min(y1, height_);
    if (xs >= xe || ys >= ye) return touch();
    // A bitmap drawn onto itself reads pixels the loop has already written: the general loop.
    if (inv.b == 0 && inv.c == 0 && &source != this) {
        drawAxisAligned(store_->pixels.data(), width_, transparent_, source, inv, ct, clipRect, smoothing, xs,
                        xe, ys, ye);
        return touch();
    }
    auto sample = [&](double sx, double sy) -> std::uint32_t {
        if (!smoothing) return source.getPixel32(int(std::floor(sx)), int(std::floor(sy)));
        sx -= 0.5;
        sy -= 0.5;
        int ix = int(std::floor(sx)), iy = int(std::floor(sy));
        double fx = sx - ix, fy = sy - iy;
        auto px = [&](int x, int y) {
            return source.getPixel32(std::clamp(x, 0, source.width_ - 1),
                                     std::clamp(y, 0, source.height_ - 1));
        };
        const std::uint32_t p[4] = {px(ix, iy), px(ix + 1, iy), px(ix, iy + 1), px(ix + 1, iy + 1)};
        return mixBilinear(p, fx, fy);
    };
    for (int y = ys; y < ye; ++y) {
        for (int x = xs; x < xe; ++x) {
            if (clipRect && !clipRect->contains(x + 0.5, y + 0.5)) continue;
            Point s = inv.transformPoint({x + 0.5, y + 0.5});
            if (s.x < 0 || s.y < 0 || s.x >= source.width_ || s.y >= source.height_) continue;
            std::uint32_t c = sample(s.x, s.y);
            if (!source.transparent_) c |= 0xFF000000u;
            if (ct) c = ct->apply(c);
            auto& d = store_->pixels[static_cast<std::size_t>(y) * width_ + x];
            d = blend(d, c);
            if (!transparent_) d |= 0xFF000000u;
        }
    }
    touch();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, const ColorTransform* ct,
                      const std::optional<Rectangle>& clipRect, bool smoothing) {
    if (disposed_) return;
    RenderContext::drawToBitmap(*this, source, matrix, ct ? *ct : ColorTransform(), clipRect, smoothing);
    touch();
}

void BitmapData::colorTransform(const Rectangle& r, const ColorTransform& ct) {
    if (disposed_) return;
    Rectangle c = r.intersection(rect());
    writable();
    for (int y = int(c.y); y < int(c.bottom()); ++y)
        for (int x = int(c.x); x < int(c.right()); ++x) {
            auto& p = store_->pixels[static_cast<std::size_t>(y) * width_ + x];
            p = ct.apply(p);
            if (!transparent_) p |= 0xFF000000u;
        }
    touch();
}

void BitmapData::applyFilter(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                             const BitmapFilter& filter) {
    if (disposed_ || source.disposed_) return;
    writable();
    filter.apply(source, sourceRect, *this, destPoint);
    touch();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    if (disposed_) throw BitmapDataError("BitmapData was disposed");
    // Made at one pixel and then given the shared block: a held picture is not allocated twice.
    auto b = std::make_shared<BitmapData>(1, 1, transparent_, 0);
    b->width_ = width_;
    b->height_ = height_;
    b->store_ = store_;
    return b;
}

std::shared_ptr<BitmapData> BitmapData::part(int x, int y, int w, int h) const {
    if (disposed_) throw BitmapDataError("BitmapData was disposed");
    if (x < 0 || y < 0 || w < 1 || h < 1 || x > width_ - w || y > height_ - h)
        throw BitmapDataError("part outside the picture");
    auto b = std::make_shared<BitmapData>(1, 1, transparent_, 0);
    b->width_ = w;
    b->height_ = h;
    const Store& from = *store_;
    Store& to = *b->store_;
    const auto rows = [&](const auto& source, auto& target) {
        target.resize(std::size_t(w) * std::size_t(h));
        for (int r = 0; r < h; ++r)
            std::copy_n(source.data() + std::size_t(y + r) * width_ + x, w,
                        target.data() + std::size_t(r) * w);
    };
    if (from.indices.empty()) {
        rows(from.pixels, to.pixels);
    } else {
        to.pixels = {};
        rows(from.indices, to.indices);
        to.palette = from.palette;
    }
    return b;
}

void BitmapData::tile(const BitmapData& t) {
    if (disposed_ || t.disposed_ || t.width_ == 0 || t.height_ == 0) return;
    writable();
    const std::vector<std::uint32_t>& from = t.pixels();
    std::vector<std::uint32_t>& to = store_->pixels;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            to[static_cast<std::size_t>(y) * width_ + x] =
                from[static_cast<std::size_t>(y % t.height_) * t.width_ + (x % t.width_)];
    touch();
}

}  // namespace platform::display
