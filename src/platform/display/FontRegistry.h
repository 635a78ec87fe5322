#pragma once
// Fonts by registered name (the game's embedded fonts) over SDL2_ttf, with a glyph cache.
// A name that was never registered draws with the fallback font, which covers Chinese.

#include <array>
#include <cstdint>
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

    static FontRegistry& instance();
    ~FontRegistry();

    // false (logged) when the file or bytes are not a font.
    bool registerFont(const std::string& name, const std::string& path);
    bool registerFontBytes(const std::string& name, std::vector<std::uint8_t> bytes);
    // The bytes are shared, not copied: a package keeps its font entry alive with the registry.
    bool registerFontBytes(const std::string& name, std::shared_ptr<const std::vector<std::uint8_t>> bytes);
    bool has(const std::string& name) const { return sources_.contains(name); }
    void setFallback(const std::string& path) { fallbackPath_ = path; }
    static const char* defaultFallbackPath();

    // nullptr only when not even the fallback opens.
    TTF_Font* font(const std::string& name, int size, bool bold, bool italic);
    // The glyph's measures; its picture comes from glyphImage.
    const Glyph& glyph(TTF_Font* font, char32_t cp);
    // White on transparent; nullptr for blanks and glyphs the font cannot draw.
    SDL_Surface* glyphImage(TTF_Font* font, char32_t cp);
    Metrics metrics(TTF_Font* font);

  private:
    FontRegistry();
    struct Source {
        std::string path;
        std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    };
    TTF_Font* open(const Source& src, int size);
    TTF_Font* lookUp(const std::string& name, int size, int style);
    // A font file's bytes, read once; nullptr when it cannot be read.
    std::shared_ptr<const std::vector<std::uint8_t>> fileBytes(const std::string& path);

    bool ttfReady_ = false;
    std::map<std::string, Source> sources_;
    std::map<std::string, std::shared_ptr<const std::vector<std::uint8_t>>> files_;
    std::string fallbackPath_;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> open_;
    // The last fonts asked for: a layout asks for its face once, and the layouts of a frame ask
    // for a few faces again and again. Dropped when a name is registered (it may then open another).
    struct LastFont {
        bool known = false;
        std::string name;
        int size = 0, style = 0;
        TTF_Font* font = nullptr;
    };
    std::array<LastFont, 4> lastFonts_;
    std::size_t nextLastFont_ = 0;
    // A font's glyphs, the ASCII ones also by code, so that measuring a text of digits and Latin
    // letters reads no table.
    struct FontGlyphs {
        std::unordered_map<char32_t, Glyph> all;
        std::array<Glyph*, 128> ascii{};
    };
    std::unordered_map<TTF_Font*, FontGlyphs> glyphs_;
    // The font whose glyphs were measured last (entries of glyphs_ stay where they are).
    TTF_Font* lastGlyphFont_ = nullptr;
    FontGlyphs* lastGlyphs_ = nullptr;
};

}  // namespace platform::display
