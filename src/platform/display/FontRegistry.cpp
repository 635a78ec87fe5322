#include "platform/display/FontRegistry.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>

#include "platform/display/DisplayLog.h"

namespace platform::display {

FontRegistry& FontRegistry::instance() {
    static FontRegistry r;
    return r;
}

const char* FontRegistry::defaultFallbackPath() {
    return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}

FontRegistry::FontRegistry() : fallbackPath_(defaultFallbackPath()) {
    ttfReady_ = TTF_WasInit() || TTF_Init() == 0;
    if (!ttfReady_) DisplayLog::error(std::string("cannot start the font engine: ") + TTF_GetError());
}

FontRegistry::~FontRegistry() {
    for (auto& [f, gl] : glyphs_)
        for (auto& [cp, g] : gl.all)
            if (g.image) SDL_FreeSurface(g.image);
    // TTF may already be shut down at exit; fonts are freed by the process ending then.
    if (TTF_WasInit())
        for (auto& [k, f] : open_)
            if (f) TTF_CloseFont(f);
}

bool FontRegistry::registerFont(const std::string& name, const std::string& path) {
    auto bytes = fileBytes(path);
    if (!bytes) {
        DisplayLog::error("font " + name + ": cannot open " + path);
        return false;
    }
    Source s{path, std::move(bytes)};
    TTF_Font* probe = open(s, 12);
    if (!probe) {
        DisplayLog::error("font " + name + ": " + path + " is not a font");
        return false;
    }
    TTF_CloseFont(probe);
    sources_[name] = s;
    lastFonts_ = {};
    return true;
}

bool FontRegistry::registerFontBytes(const std::string& name, std::vector<std::uint8_t> bytes) {
    return registerFontBytes(name, std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)));
}

bool FontRegistry::registerFontBytes(const std::string& name,
                                     std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    if (!bytes) {
        DisplayLog::error("font " + name + ": no data");
        return false;
    }
    Source s{"", std::move(bytes)};
    TTF_Font* probe = open(s, 12);
    if (!probe) {
        DisplayLog::error("font " + name + ": data is not a font");
        return false;
    }
    TTF_CloseFont(probe);
    sources_[name] = s;
    lastFonts_ = {};
    return true;
}

std::shared_ptr<const std::vector<std::uint8_t>> FontRegistry::fileBytes(const std::string& path) {
    if (auto it = files_.find(path); it != files_.end()) return it->second;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return nullptr;
    const auto size = static_cast<std::streamoff>(in.tellg());
    if (size <= 0 || size > 0x7fffffff) return nullptr;
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes->data()), size)) return nullptr;
    // Every size and style of a font file opens from this one copy.
    files_.emplace(path, bytes);
    return bytes;
}

TTF_Font* FontRegistry::open(const Source& src, int size) {
    if (!ttfReady_) return nullptr;
    // Opened from memory: read from a file, every glyph would seek and read it again.
    const auto bytes = src.bytes ? src.bytes : fileBytes(src.path);
    if (!bytes || bytes->empty() || bytes->size() > 0x7fffffff) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    return rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
}

TTF_Font* FontRegistry::font(const std::string& name, int size, bool bold, bool italic) {
    size = std::clamp(size, 1, 512);
    int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    for (const LastFont& last : lastFonts_)
        if (last.known && last.size == size && last.style == style && last.name == name) return last.font;
    TTF_Font* found = lookUp(name, size, style);
    lastFonts_[nextLastFont_] = {true, name, size, style, found};
    nextLastFont_ = (nextLastFont_ + 1) % lastFonts_.size();
    return found;
}

TTF_Font* FontRegistry::lookUp(const std::string& name, int size, int style) {
    std::string key = sources_.contains(name) ? name : std::string();
    auto k = std::make_tuple(key, size, style);
    if (auto it = open_.find(k); it != open_.end()) return it->second;
    TTF_Font* f = nullptr;
    if (!key.empty()) f = open(sources_[key], size);
    if (!f) f = open(Source{fallbackPath_, nullptr}, size);
    if (!f) {
        DisplayLog::error("no font available for " + name + " (fallback " + fallbackPath_ + ")");
        open_[k] = nullptr;
        return nullptr;
    }
    TTF_SetFontStyle(f, style);
    open_[k] = f;
    return f;
}

const FontRegistry::Glyph& FontRegistry::glyph(TTF_Font* font, char32_t cp) {
    if (font != lastGlyphFont_ || !lastGlyphs_) {
        lastGlyphs_ = &glyphs_[font];
        lastGlyphFont_ = font;
    }
    FontGlyphs& cache = *lastGlyphs_;
    if (cp < cache.ascii.size())
        if (Glyph* known = cache.ascii[cp]) return *known;
    if (auto it = cache.all.find(cp); it != cache.all.end()) return it->second;
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    // Outside the basic plane SDL_ttf 2.0 falls back to the 32-bit calls.
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) == 0) {
        g.advance = adv;
        g.minX = minx;
        g.drawable = cp > 32 && cp != 0x3000;
    } else {
        g.advance = TTF_FontHeight(font) / 2;
    }
    Glyph& made = cache.all.emplace(cp, g).first->second;
    if (cp < cache.ascii.size()) cache.ascii[cp] = &made;
    return made;
}

SDL_Surface* FontRegistry::glyphImage(TTF_Font* font, char32_t cp) {
    // Drawn when first shown: laying out a long text measures glyphs it may never show.
    auto& g = const_cast<Glyph&>(glyph(font, cp));
    if (g.drawable && !g.image) {
        SDL_Color white{255, 255, 255, 255};
        g.image = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), white);
        g.drawable = g.image != nullptr;
    }
    return g.image;
}

FontRegistry::Metrics FontRegistry::metrics(TTF_Font* font) {
    if (!font) return {10, 2, 12};
    return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontHeight(font)};
}

}  // namespace platform::display
