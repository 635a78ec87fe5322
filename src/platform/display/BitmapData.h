#pragma once
// A block of 32-bit ARGB pixels (straight alpha), shared between the bitmaps that show it. A
// picture decoded from a palette file keeps one byte a pixel and its palette until something needs
// its 32-bit pixels: pixels() then expands it for good (drawing reads the bytes where it can).
// A clone shares its original's pixels until either is written.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform::display {

class BitmapFilter;
class DisplayObject;

// An invalid size or use of a disposed bitmap.
class BitmapDataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class BitmapData : public std::enable_shared_from_this<BitmapData> {
  public:
    // The largest picture accepted, as on the phone: 8191 on a side and 16,777,215 pixels.
    static constexpr int kMaxSide = 8191;
    static constexpr long kMaxPixels = 16777215;
    // The most bytes a picture file may have: one at the pixel limit stored without compression,
    // and 1 MiB for its chunks. Downloads of pictures stop past this.
    static constexpr std::size_t kMaxFileBytes = std::size_t(kMaxPixels) * 4 + 1024 * 1024;

    // Throws BitmapDataError for sizes outside 1..kMaxSide or more than kMaxPixels.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    static std::shared_ptr<BitmapData> create(int width, int height, bool transparent = true,
                                              std::uint32_t fillColor = 0xFFFFFFFF) {
        return std::make_shared<BitmapData>(width, height, transparent, fillColor);
    }
    // Decodes PNG or JPEG bytes; nullptr (and a logged error naming `what`) when they do not decode.
    static std::shared_ptr<BitmapData> decode(const std::uint8_t* bytes, std::size_t size,
                                              const std::string& what = "picture");
    static std::shared_ptr<BitmapData> load(const std::string& path);
    // The grey box drawn in place of a picture that is missing or broken.
    static std::shared_ptr<BitmapData> placeholder(int width = 32, int height = 32);

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }
    bool disposed() const { return disposed_; }
    // Frees the pixels; the size reads as 0 afterwards and drawing shows nothing.
    void dispose();

    std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t rgb);
    void setPixel32(int x, int y, std::uint32_t argb);
    void fillRect(const Rectangle& r, std::uint32_t argb);
    // Copies a rectangle of `source` to destPoint; mergeAlpha blends instead of replacing.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                    bool mergeAlpha = false);
    // Draws a node (with its children) or a bitmap through a matrix, optionally clipped.
    void draw(const DisplayObject& source, const Matrix& matrix = {}, const ColorTransform* ct = nullptr,
              const std::optional<Rectangle>& clipRect = std::nullopt, bool smoothing = false);
    void draw(const BitmapData& source, const Matrix& matrix = {}, const ColorTransform* ct = nullptr,
              const std::optional<Rectangle>& clipRect = std::nullopt, bool smoothing = false);
    void colorTransform(const Rectangle& r, const ColorTransform& ct);
    // Applies a filter to a rectangle of `source`, writing at destPoint.
    void applyFilter(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                     const BitmapFilter& filter);
    std::shared_ptr<BitmapData> clone() const;
    // A new bitmap of the w x h pixels at x, y (inside this one), in the form these are held: a
    // palette picture's part keeps its bytes and palette.
    std::shared_ptr<BitmapData> part(int x, int y, int w, int h) const;
    // Fills the whole bitmap with copies of `tile` starting at its top-left corner.
    void tile(const BitmapData& tile);

    // Straight-alpha "source over": src (scaled by coverage 0..1) on top of dst.
    static std::uint32_t blend(std::uint32_t dst, std::uint32_t src, double coverage = 1.0);

    void lock() {}
    void unlock() { touch(); }

    const std::vector<std::uint32_t>& pixels() const {
        expand();
        return store_->pixels;
    }
    std::vector<std::uint32_t>& mutablePixels() {
        writable();
        touch();
        return store_->pixels;
    }
    // One byte a pixel (row by row) and 256 ARGB colours, while the picture is held that way.
    bool indexed() const { return !store_->indices.empty(); }
    const std::vector<std::uint8_t>& indices() const { return store_->indices; }
    const std::vector<std::uint32_t>& palette() const { return store_->palette; }
    // n ARGB pixels of row y from column x into out, from either form (the span must lie inside).
    void readRow(int x, int y, int n, std::uint32_t* out) const;
    // The bytes the pixels take now, and whether a clone (or its original) holds the same ones.
    std::size_t pixelBytes() const {
        return store_->pixels.size() * 4 + store_->indices.size() + store_->palette.size() * 4;
    }
    bool sharesPixels() const { return store_.use_count() > 1; }
    // Bumped on every change so that drawing caches know to upload again.
    std::uint64_t version() const { return version_; }
    void touch() { ++version_; }
    // How many pictures the process has destroyed: a cache keyed by pictures finds nothing of
    // theirs gone while this stays the same.
    static std::uint64_t goneCount();

  private:
    bool inside(int x, int y) const { return !disposed_ && x >= 0 && y >= 0 && x < width_ && y < height_; }
    void expand() const {
        if (!store_->indices.empty()) expandIndices();
    }
    void expandIndices() const;
    // Before a write: pixels of its own (a shared block is copied, in the form it has) at 32 bits.
    void writable();

    int width_, height_;
    bool transparent_;
    bool disposed_ = false;
    // Either pixels or indices (with palette) holds the picture; expanding changes no pixel, so a
    // const reader may do it, for every bitmap sharing the block.
    struct Store {
        std::vector<std::uint32_t> pixels;
        std::vector<std::uint8_t> indices;
        std::vector<std::uint32_t> palette;
    };
    std::shared_ptr<Store> store_ = std::make_shared<Store>();
    std::uint64_t version_ = 1;
    // Counts the picture's end without a destructor of the class's own (copies and moves stay as
    // they are).
    struct Counted {
        Counted() = default;
        Counted(const Counted&) = default;
        Counted& operator=(const Counted&) = default;
        ~Counted();
    };
    [[no_unique_address]] Counted counted_;
};

}  // namespace platform::display
