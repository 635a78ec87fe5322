#pragma once
// Fonts by registered name (the game's embedded fonts) over SDL2_ttf, with a glyph cache.
// A name that was never registered draws with the fallback font, which covers Chinese.
// Every size of a font's style is drawn by one open font, set to the size a glyph not yet known
// is measured or drawn at: an open font holds its own copy of the file's tables.

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace platform::display {

class FontRegistry {
  public:
    struct Glyph {
        int advance = 0;
        SDL_Surface* image = nullptr;  // white on transparent, once glyphImage drew it
        int minX = 0;
        bool drawable = false;  // not a blank: glyphImage draws it
    };
    struct Metrics {
        int ascent = 0, descent = 0, height = 0;
    };
    // A font at one size and style; its metrics are taken once.
    struct Font {
        TTF_Font* open = nullptr;  // shared by the style's sizes
        int size = 0;
        Metrics metrics;
    };

    static FontRegistry& instance();
    ~FontRegistry();

    // false (logged) when the file or bytes are not a font.
    bool registerFont(const std::string& name, const std::string& path);
    bool registerFontBytes(const std::string& name, std::vector<std::uint8_t> bytes);
    // The bytes are shared, not copied: a package hands its font entry over to the registry (which
    // reads a font file it has open instead, when that holds the very same bytes).
    bool registerFontBytes(const std::string& name, std::shared_ptr<const std::vector<std::uint8_t>> bytes);
    bool has(const std::string& name) const { return sources_.contains(name); }
    void setFallback(const std::string& path) { fallbackPath_ = path; }
    static const char* defaultFallbackPath();

    // nullptr only when not even the fallback opens.
    const Font* font(const std::string& name, int size, bool bold, bool italic);
    // The glyph's measures; its picture comes from glyphImage.
    const Glyph& glyph(const Font* font, char32_t cp);
    // White on transparent; nullptr for blanks and glyphs the font cannot draw.
    SDL_Surface* glyphImage(const Font* font, char32_t cp);
    Metrics metrics(const Font* font);

  private:
    FontRegistry();
    // A font's bytes, read-only: a package's own in memory, or a font file kept open and read
    // where the engine asks (it copies the tables it keeps; a glyph's outline is read when the
    // glyph is first measured or drawn), so that the file takes none of the process's memory.
    // `keep` holds the memory or the open file.
    struct Bytes {
        std::shared_ptr<const void> keep;
        const std::uint8_t* data = nullptr;  // in memory; nullptr for a file
        int file = -1;
        std::size_t size = 0;
        explicit operator bool() const { return keep && size > 0 && (data || file >= 0); }
    };
    struct Source {
        std::string path;
        Bytes bytes;
    };
    bool registerSource(const std::string& name, Source s, const char* what);
    TTF_Font* open(const Source& src, int size);
    const Font* lookUp(const std::string& name, int size, int style);
    // The open font of a registered name's source (or, for "", the fallback file as it is set now)
    // and style, made at `size`; nullptr when it does not open.
    TTF_Font* shared(const std::string& key, int style, int size);
    // The font's open font, set to its size.
    TTF_Font* sized(const Font& font);
    // A font file, opened once; empty when it cannot be read.
    Bytes fileBytes(const std::string& path);
    // A font file already open that holds exactly these bytes (a package carrying the fallback
    // font, say); empty when none does.
    Bytes sameFile(const std::vector<std::uint8_t>& bytes) const;

    bool ttfReady_ = false;
    std::map<std::string, Source> sources_;
    std::map<std::string, Bytes> files_;
    std::string fallbackPath_;
    std::map<std::tuple<std::string, int, int>, std::unique_ptr<Font>> open_;
    struct Shared {
        TTF_Font* font = nullptr;
        Bytes bytes;  // what it reads, kept while it is open
        int size = 0;
    };
    // By whether it is the fallback, the name or fallback path, and the style.
    std::map<std::tuple<bool, std::string, int>, Shared> shared_;
    // Those of a name registered again: the sizes asked for before keep drawing with them.
    std::list<Shared> retired_;
    std::unordered_map<TTF_Font*, Shared*> sharedOf_;
    // The last fonts asked for: a layout asks for its face once, and the layouts of a frame ask
    // for a few faces again and again. Dropped when a name is registered (it may then open another).
    struct LastFont {
        bool known = false;
        std::string name;
        int size = 0, style = 0;
        const Font* font = nullptr;
    };
    std::array<LastFont, 4> lastFonts_;
    std::size_t nextLastFont_ = 0;
    // A font's glyphs, the ASCII ones also by code, so that measuring a text of digits and Latin
    // letters reads no table.
    struct FontGlyphs {
        std::unordered_map<char32_t, Glyph> all;
        std::array<Glyph*, 128> ascii{};
    };
    std::unordered_map<const Font*, FontGlyphs> glyphs_;
    // The font whose glyphs were measured last (entries of glyphs_ stay where they are).
    const Font* lastGlyphFont_ = nullptr;
    FontGlyphs* lastGlyphs_ = nullptr;
};

}  // namespace platform::display
