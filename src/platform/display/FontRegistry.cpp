/*
 * Turns a font name, size and style into glyph measures and pictures through SDL2_ttf. Registering
 * probes the data and stores it by name; font() then finds or makes a record for one size and
 * style, and glyph() and glyphImage() fill a cache kept under that record. Records of different
 * sizes share one open font, so sized() has to run before the engine measures or draws anything.
 * Records and glyphs stay until the registry is destroyed, which keeps the pointers handed out
 * valid.
 */
#include "platform/display/FontRegistry.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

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
    // TTF_Init counts its calls, so it is skipped when the engine already runs. If it fails,
    // open() returns nullptr for every source.
    ttfReady_ = TTF_WasInit() || TTF_Init() == 0;
    if (!ttfReady_) DisplayLog::error(std::string("cannot start the font engine: ") + TTF_GetError());
}

FontRegistry::~FontRegistry() {
    for (auto& [f, gl] : glyphs_)
        for (auto& [cp, g] : gl.all)
            if (g.image) SDL_FreeSurface(g.image);
    // TTF may already be shut down at exit; fonts are freed by the process ending then.
    if (TTF_WasInit()) {
        // Closed here, before the members go, because an open font still reads through the bytes
        // its Shared holds.
        for (auto& [k, f] : shared_)
            if (f.font) TTF_CloseFont(f.font);
        for (auto& f : retired_)
            if (f.font) TTF_CloseFont(f.font);
    }
}

bool FontRegistry::registerFont(const std::string& name, const std::string& path) {
    Bytes bytes = fileBytes(path);
    if (!bytes) {
        DisplayLog::error("font " + name + ": cannot open " + path);
        return false;
    }
    return registerSource(name, Source{path, std::move(bytes)}, (path + " is not a font").c_str());
}

bool FontRegistry::registerFontBytes(const std::string& name, std::vector<std::uint8_t> bytes) {
    return registerFontBytes(name, std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)));
}

bool FontRegistry::registerFontBytes(const std::string& name,
                                     std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    if (!bytes || bytes->empty()) {
        DisplayLog::error("font " + name + ": no data");
        return false;
    }
    // Reusing an open file lets the memory go: after the reset below, a package's copy is freed
    // unless someone else still holds it.
    Bytes held = sameFile(*bytes);
    if (!held) held = Bytes{bytes, bytes->data(), -1, bytes->size()};
    bytes.reset();
    return registerSource(name, Source{"", std::move(held)}, "data is not a font");
}

bool FontRegistry::registerSource(const std::string& name, Source s, const char* what) {
    // Opened only to see whether the engine accepts the data; the fonts drawn with are opened by
    // shared() when first asked for. A failure returns before anything is changed, so an earlier
    // source of that name stays in use.
    TTF_Font* probe = open(s, 12);
    if (!probe) {
        DisplayLog::error("font " + name + ": " + what);
        return false;
    }
    TTF_CloseFont(probe);
    for (auto it = shared_.begin(); it != shared_.end();) {
        if (!std::get<0>(it->first) && std::get<1>(it->first) == name) {
            // Moved rather than closed, since records in open_ still point at this TTF_Font. The
            // map entry is about to go, so sharedOf_ must be pointed at the list element, whose
            // address stays the same as the list grows.
            retired_.push_back(std::move(it->second));
            sharedOf_[retired_.back().font] = &retired_.back();
            it = shared_.erase(it);
        } else {
            ++it;
        }
    }
    sources_[name] = std::move(s);
    // A name asked for before it was registered is remembered here with the fallback's record, and
    // would go on getting it.
    lastFonts_ = {};
    return true;
}

namespace {

// Reads exactly n bytes or fails; the end of the file counts as failure. pread leaves the
// descriptor's own position alone, which lets several open fonts share one descriptor.
bool readAt(int file, void* to, std::size_t n, std::size_t at) {
    auto* out = static_cast<std::uint8_t*>(to);
    while (n > 0) {
        const ssize_t got = ::pread(file, out, n, static_cast<off_t>(at));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        out += got;
        at += static_cast<std::size_t>(got);
        n -= static_cast<std::size_t>(got);
    }
    return true;
}

// A font file read through its descriptor, each open font at its own place in it.
struct FileReader {
    int file;
    Sint64 size, at;
};

SDL_RWops* fileReader(int file, std::size_t size) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The stream owns this FileReader but not the descriptor, which belongs to the Bytes that the
    // caller must keep.
    rw->hidden.unknown.data1 = new FileReader{file, static_cast<Sint64>(size), 0};
    rw->size = [](SDL_RWops* c) -> Sint64 { return static_cast<FileReader*>(c->hidden.unknown.data1)->size; };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
        auto* f = static_cast<FileReader*>(c->hidden.unknown.data1);
        const Sint64 to = offset + (whence == RW_SEEK_CUR ? f->at : whence == RW_SEEK_END ? f->size : 0);
        // The end itself is allowed: in a file of 1000 bytes, -4 from the end gives 996 and 0
        // gives 1000. Keeping `at` within the size also keeps the subtraction in read from going
        // below zero.
        if (to < 0 || to > f->size) return SDL_SetError("seek outside the font file");
        return f->at = to;
    };
    rw->read = [](SDL_RWops* c, void* to, std::size_t size, std::size_t count) -> std::size_t {
        auto* f = static_cast<FileReader*>(c->hidden.unknown.data1);
        if (size == 0) return 0;
        // Only whole items are read: with 10 bytes left, 5 items of 4 bytes become 2 items, and
        // the place moves by 8. A failed read returns 0 and leaves the place where it was.
        const std::size_t whole =
            std::min<std::size_t>(count, static_cast<std::size_t>(f->size - f->at) / size);
        if (whole == 0 || !readAt(f->file, to, whole * size, static_cast<std::size_t>(f->at))) return 0;
        f->at += static_cast<Sint64>(whole * size);
        return whole;
    };
    rw->write = [](SDL_RWops*, const void*, std::size_t, std::size_t) -> std::size_t {
        SDL_SetError("a font file is read only");
        return 0;
    };
    rw->close = [](SDL_RWops* c) -> int {
        delete static_cast<FileReader*>(c->hidden.unknown.data1);
        SDL_FreeRW(c);
        return 0;
    };
    return rw;
}

}  // namespace

// A failure is not stored, so the same path is tried again next time; a success stays in files_ as
// long as the registry.
FontRegistry::Bytes FontRegistry::fileBytes(const std::string& path) {
    if (auto it = files_.find(path); it != files_.end()) return it->second;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat st {};
    // The size must be known and fit an int, so pipes, folders, empty files and files above
    // 2147483647 bytes are refused.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 || st.st_size > 0x7fffffff) {
        ::close(fd);
        return {};
    }
    const auto closes = [](const int* p) {
        ::close(*p);
        delete p;
    };
    // A null `data` marks a file for open(). The descriptor closes once the last copy of these
    // Bytes is gone.
    Bytes bytes{std::shared_ptr<const int>(new int(fd), closes), nullptr, fd,
                static_cast<std::size_t>(st.st_size)};
    // Every size and style of a font file reads this one descriptor.
    files_.emplace(path, bytes);
    return bytes;
}

FontRegistry::Bytes FontRegistry::sameFile(const std::vector<std::uint8_t>& bytes) const {
    std::vector<std::uint8_t> chunk(std::size_t{1} << 16);
    for (const auto& [path, file] : files_) {
        // Comparing sizes first spares reading files that cannot match. The rest goes in chunks of
        // 65536 bytes: 150000 bytes are read as 65536, 65536 and 18928, stopping at the first
        // difference or failed read.
        if (file.size != bytes.size()) continue;
        bool same = true;
        for (std::size_t done = 0; same && done < bytes.size(); done += chunk.size()) {
            const std::size_t n = std::min(chunk.size(), bytes.size() - done);
            same = readAt(file.file, chunk.data(), n, done) &&
                   std::memcmp(chunk.data(), bytes.data() + done, n) == 0;
        }
        if (same) return file;
    }
    return {};
}

// The engine goes on reading the bytes while the font is open and nothing is copied here, so the
// caller must keep them until TTF_CloseFont.
TTF_Font* FontRegistry::open(const Source& src, int size) {
    if (!ttfReady_) return nullptr;
    const Bytes bytes = src.bytes ? src.bytes : fileBytes(src.path);
    if (!bytes) return nullptr;
    SDL_RWops* rw = bytes.data ? SDL_RWFromConstMem(bytes.data, static_cast<int>(bytes.size))
                               : fileReader(bytes.file, bytes.size);
    // The 1 hands the stream to SDL_ttf, which closes it with the font, or at once if opening
    // fails.
    return rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
}

const FontRegistry::Font* FontRegistry::font(const std::string& name, int size, bool bold, bool italic) {
    size = std::clamp(size, 1, 512);
    int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    for (const LastFont& last : lastFonts_)
        if (last.known && last.size == size && last.style == style && last.name == name) return last.font;
    const Font* found = lookUp(name, size, style);
    // The four slots are filled in turn, 0, 1, 2, 3 and then 0 again, so the one written longest
    // ago is replaced, even if it was just used.
    lastFonts_[nextLastFont_] = {true, name, size, style, found};
    nextLastFont_ = (nextLastFont_ + 1) % lastFonts_.size();
    return found;
}

const FontRegistry::Font* FontRegistry::lookUp(const std::string& name, int size, int style) {
    // Names never registered share the empty key, and so one record and one glyph cache for each
    // size and style.
    std::string key = sources_.contains(name) ? name : std::string();
    auto k = std::make_tuple(key, size, style);
    if (auto it = open_.find(k); it != open_.end()) return it->second.get();
    TTF_Font* f = nullptr;
    if (!key.empty()) f = shared(key, style, size);
    if (!f) f = shared(std::string(), style, size);
    auto& made = open_[k];
    if (!f) {
        DisplayLog::error("no font available for " + name + " (fallback " + fallbackPath_ + ")");
        return nullptr;
    }
    made = std::make_unique<Font>(Font{f, size, {}});
    // The metrics depend on the size the shared font is set to now, so it is set first. SDL_ttf
    // gives the descent as a negative number; -4 is kept as 4.
    if (TTF_Font* at = sized(*made))
        made->metrics = {TTF_FontAscent(at), -TTF_FontDescent(at), TTF_FontHeight(at)};
    return made.get();
}

TTF_Font* FontRegistry::shared(const std::string& key, int style, int size) {
    const bool fallback = key.empty();
    // The fallback's path is part of its key: after setFallback a new path gets its own open font,
    // while records made with the old one keep theirs. Entries of a std::map do not move, so `s`
    // and the pointer put in sharedOf_ stay good.
    auto [it, fresh] = shared_.try_emplace(std::make_tuple(fallback, fallback ? fallbackPath_ : key, style));
    Shared& s = it->second;
    if (!fresh) return s.font;
    Source src = fallback ? Source{fallbackPath_, {}} : sources_[key];
    if (!src.bytes) src.bytes = fileBytes(src.path);
    s.font = src.bytes ? open(src, size) : nullptr;
    if (!s.font) {
        // Asked again later: the fallback may have been set to a file that opens by then.
        shared_.erase(it);
        return nullptr;
    }
    TTF_SetFontStyle(s.font, style);
    // Held for as long as the font is open, which open() requires.
    s.bytes = std::move(src.bytes);
    s.size = size;
    sharedOf_[s.font] = &s;
    return s.font;
}

TTF_Font* FontRegistry::sized(const Font& font) {
    Shared* s = sharedOf_.at(font.open);
    // Drawing sizes 12 and 24 of one style in turn sets the size each time, while a run of glyphs
    // at one size sets it once. SDL_ttf drops its own cached glyphs when the size is set.
    if (s->size != font.size) {
        if (TTF_SetFontSize(font.open, font.size) != 0) return nullptr;
        s->size = font.size;
    }
    return font.open;
}

// `font` must not be null. The reference returned stays valid as more glyphs come in, since an
// unordered_map does not move its elements; `ascii` relies on this too.
const FontRegistry::Glyph& FontRegistry::glyph(const Font* font, char32_t cp) {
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
    TTF_Font* at = sized(*font);
    // Outside the basic plane SDL_ttf 2.0 falls back to the 32-bit calls.
    if (at && TTF_GlyphMetrics32(at, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) == 0) {
        g.advance = adv;
        g.minX = minx;
        // Control characters, the space and the ideographic space (U+3000) have an advance but no
        // picture.
        g.drawable = cp > 32 && cp != 0x3000;
    } else {
        // A glyph that cannot be measured still takes room, 10 for a height of 20, and is cached
        // as a blank.
        g.advance = font->metrics.height / 2;
    }
    Glyph& made = cache.all.emplace(cp, g).first->second;
    if (cp < cache.ascii.size()) cache.ascii[cp] = &made;
    return made;
}

SDL_Surface* FontRegistry::glyphImage(const Font* font, char32_t cp) {
    // Drawn when first shown: laying out a long text measures glyphs it may never show.
    auto& g = const_cast<Glyph&>(glyph(font, cp));
    if (g.drawable && !g.image) {
        SDL_Color white{255, 255, 255, 255};
        TTF_Font* at = sized(*font);
        g.image = at ? TTF_RenderGlyph32_Blended(at, static_cast<Uint32>(cp), white) : nullptr;
        // A failed drawing turns the glyph into a blank, so it is not tried again. The surface
        // belongs to the cache and callers must not free it.
        g.drawable = g.image != nullptr;
    }
    return g.image;
}

FontRegistry::Metrics FontRegistry::metrics(const Font* font) {
    // With no font a text still gets a line height: 10 above the baseline and 2 below make 12.
    if (!font) return {10, 2, 12};
    return font->metrics;
}

}  // namespace platform::display
