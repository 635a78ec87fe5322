#pragma once
// Our on-disk resource package: named pictures (PNG/JPEG), timeline clips made of those pictures
// with frame labels, and fonts by registered name. Symbols are looked up by class name.
//
// Layout (big-endian): "DRPK", u16 version (1), u32 entry count, then per entry
//   u8 kind (1 picture, 2 clip, 3 font), u16 name length + UTF-8 name, u32 payload length, payload.
// Clip payload: u16 frames, per frame u16 layers, per layer (name, f32 x, f32 y);
//   u16 labels, per label (name, u16 frame from 1).
// Every count and length is checked against what remains before anything is allocated.

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::display {

class BitmapData;
class DisplayObject;

class ResourcePackageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ResourcePackage {
  public:
    enum class Kind : std::uint8_t { Bitmap = 1, Clip = 2, Font = 3 };
    struct Layer {
        std::string bitmap;
        float x = 0, y = 0;
    };
    struct Clip {
        std::vector<std::vector<Layer>> frames;
        std::vector<std::pair<std::string, int>> labels;
    };

    static constexpr std::uint16_t kVersion = 1;
    static constexpr std::uint32_t kMaxEntries = 65536;
    static constexpr std::uint16_t kMaxFrames = 10000;
    static constexpr std::uint16_t kMaxLayers = 256;
    // The most bytes a package file may have: over ten times the largest shipped (the font, 5 MiB).
    static constexpr std::size_t kMaxFileBytes = 64u * 1024 * 1024;

    // nullptr (and a logged error naming `what`) for data that is not a valid package.
    static std::shared_ptr<ResourcePackage> parse(const std::uint8_t* data, std::size_t size,
                                                  const std::string& what = "package");
    static std::shared_ptr<ResourcePackage> load(const std::string& path);
    // Throws ResourcePackageError with the reason.
    static std::shared_ptr<ResourcePackage> parseOrThrow(const std::uint8_t* data, std::size_t size);

    std::vector<std::string> names() const;
    bool hasDefinition(const std::string& name) const { return entries_.contains(name); }
    // Kind of a symbol; throws ResourcePackageError when absent.
    Kind kind(const std::string& name) const;

    // The picture, decoded once and shared while anyone holds it; a broken picture gives the
    // placeholder box (logged).
    std::shared_ptr<BitmapData> bitmapData(const std::string& name);
    // Decoded pictures held by nothing but the package (a clone sharing the pixels holds them) are
    // kept up to this many bytes; past it, at the next decode, the least recently asked go
    // (decoded again when asked).
    static constexpr std::size_t kIdleDecodedBudget = std::size_t(4) << 20;
    void setIdleDecodedBudget(std::size_t bytes) { idleBudget_ = bytes; }
    std::size_t idleDecodedBytes() const;
    // A new node for a symbol: a Bitmap for pictures, a MovieClip for clips; nullptr (logged) when
    // the name is unknown or names a font.
    std::shared_ptr<DisplayObject> createInstance(const std::string& name);
    const Clip* clip(const std::string& name) const;
    // Registers every font of the package under its name (once: the bytes go to the registry);
    // returns how many were accepted.
    int registerFonts();

  private:
    struct Entry {
        Kind kind;
        std::vector<std::uint8_t> payload;  // empty for a font
        Clip clip;
        std::shared_ptr<BitmapData> decoded;
        std::uint64_t lastAsked = 0;
        // A font's bytes until registerFonts hands them to the font registry.
        std::shared_ptr<const std::vector<std::uint8_t>> font;
    };
    void trimIdle(const Entry& keep);

    std::map<std::string, Entry, std::less<>> entries_;
    std::uint64_t asks_ = 0;
    std::size_t idleBudget_ = kIdleDecodedBudget;
};

}  // namespace platform::display
