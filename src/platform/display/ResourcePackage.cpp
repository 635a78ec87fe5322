/*
 * Reads a binary package of named pictures, clips and font bytes, and builds display objects from
 * it. Loading from a path ends in the same strict parser as loading from memory, and it checks
 * counts, lengths and clip references before a package is handed out. Picture bytes stay encoded
 * until someone asks for the picture; the decoded result is then cached in its entry and shared
 * with callers. Each new decode may drop cached pictures held by nobody else, least recently asked
 * first. Building an instance goes through that same cache, so it can decode and trim too.
 */
#include "platform/display/ResourcePackage.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/data/ByteArray.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayLog.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/MovieClip.h"

namespace platform::display {

using data::ByteArray;

namespace {

// Compares against the bytes left without consuming any, so callers run it just before a read and
// a short input fails with the name of the part that was cut off.
void need(const ByteArray& in, std::size_t n, const char* what) {
    if (in.bytesAvailable() < n) throw ResourcePackageError(std::string("truncated ") + what);
}

// Two checks are needed because the second size is known only after the length prefix is read: a
// prefix of 3 asks for three more bytes.
std::string readName(ByteArray& in) {
    need(in, 2, "name");
    std::size_t n = in.readUnsignedShort();
    need(in, n, "name");
    std::string s = in.readUTFBytes(n);
    if (s.empty()) throw ResourcePackageError("empty name");
    return s;
}

// Reads the frames, each a layer count followed by its layers, and then the labels. Picture names
// are just stored here; parseOrThrow resolves them once every entry is known.
ResourcePackage::Clip parseClip(const std::vector<std::uint8_t>& payload) {
    ByteArray in(payload);
    ResourcePackage::Clip clip;
    need(in, 2, "clip");
    std::uint16_t frames = in.readUnsignedShort();
    if (frames == 0 || frames > ResourcePackage::kMaxFrames) throw ResourcePackageError("bad frame count");
    // Each frame takes at least two bytes: refuse counts the data cannot hold.
    if (std::size_t(frames) * 2 > in.bytesAvailable()) throw ResourcePackageError("truncated clip");
    // Allocation waits for both count checks, so a count of 300 gets here only if at least 600
    // bytes remain.
    clip.frames.resize(frames);
    for (auto& f : clip.frames) {
        need(in, 2, "frame");
        std::uint16_t layers = in.readUnsignedShort();
        if (layers > ResourcePackage::kMaxLayers) throw ResourcePackageError("too many layers");
        for (std::uint16_t i = 0; i < layers; ++i) {
            ResourcePackage::Layer l;
            l.bitmap = readName(in);
            need(in, 8, "layer");
            l.x = in.readFloat();
            l.y = in.readFloat();
            f.push_back(std::move(l));
        }
    }
    need(in, 2, "labels");
    std::uint16_t labels = in.readUnsignedShort();
    for (std::uint16_t i = 0; i < labels; ++i) {
        std::string name = readName(in);
        need(in, 2, "label");
        int frame = in.readUnsignedShort();
        // Frame numbers in labels start at 1: in a clip of 10 frames, 1 and 10 pass while 0 and 11
        // throw.
        if (frame < 1 || frame > frames) throw ResourcePackageError("label " + name + " outside the clip");
        clip.labels.emplace_back(std::move(name), frame);
    }
    return clip;
}

}  // namespace

std::shared_ptr<ResourcePackage> ResourcePackage::parseOrThrow(const std::uint8_t* data, std::size_t size) {
    // Ten bytes cover the signature (4), version (2) and entry count (4), which is why those reads
    // have no check of their own.
    if (!data || size < 10) throw ResourcePackageError("too short");
    ByteArray in(data, size);
    if (in.readUTFBytes(4) != "DRPK") throw ResourcePackageError("not a resource package");
    std::uint16_t version = in.readUnsignedShort();
    if (version != kVersion) throw ResourcePackageError("unsupported version " + std::to_string(version));
    std::uint32_t count = in.readUnsignedInt();
    if (count > kMaxEntries) throw ResourcePackageError("too many entries");
    auto pkg = std::make_shared<ResourcePackage>();
    for (std::uint32_t i = 0; i < count; ++i) {
        need(in, 1, "entry");
        auto kind = static_cast<Kind>(in.readUnsignedByte());
        // The cast accepts any byte value, so the kind must be checked before the code below
        // branches on it.
        if (kind != Kind::Bitmap && kind != Kind::Clip && kind != Kind::Font)
            throw ResourcePackageError("unknown entry kind " + std::to_string(int(kind)));
        std::string name = readName(in);
        need(in, 4, "entry length");
        std::uint32_t len = in.readUnsignedInt();
        need(in, len, "entry");
        Entry e{kind, {}, {}, nullptr, 0, nullptr};
        // The bytes are copied out of the input, so the package does not depend on the caller's
        // buffer; load's vector is gone once it returns.
        const std::uint8_t* p = in.take(len);
        if (kind == Kind::Font)
            e.font = std::make_shared<const std::vector<std::uint8_t>>(p, p + len);
        else
            e.payload.assign(p, p + len);
        // The clip is parsed from its own payload, so a wrong count inside it runs into the end of
        // that entry instead of reading the next one.
        if (kind == Kind::Clip) e.clip = parseClip(e.payload);
        // Checked first because emplace would silently keep the earlier entry.
        if (pkg->entries_.contains(name)) throw ResourcePackageError("duplicate symbol " + name);
        pkg->entries_.emplace(std::move(name), std::move(e));
    }
    // Clips may only use pictures of the same package.
    for (auto& [name, e] : pkg->entries_)
        for (auto& f : e.clip.frames)
            for (auto& l : f) {
                // Runs after all entries are read, so a clip may come before its pictures in the
                // data. A clip naming another clip is refused as well.
                auto it = pkg->entries_.find(l.bitmap);
                if (it == pkg->entries_.end() || it->second.kind != Kind::Bitmap)
                    throw ResourcePackageError("clip " + name + " uses unknown picture " + l.bitmap);
            }
    return pkg;
}

// Turns the two parse exceptions into a log line and a null result; other exceptions, such as a
// failed allocation, pass through. The last argument serves the log text alone.
std::shared_ptr<ResourcePackage> ResourcePackage::parse(const std::uint8_t* data, std::size_t size,
                                                        const std::string& what) {
    try {
        return parseOrThrow(data, size);
    } catch (const ResourcePackageError& e) {
        DisplayLog::error("cannot read resource package " + what + ": " + e.what());
    } catch (const data::ByteArrayError& e) {
        DisplayLog::error("cannot read resource package " + what + ": " + e.what());
    }
    return nullptr;
}

std::shared_ptr<ResourcePackage> ResourcePackage::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        DisplayLog::error("cannot open resource package " + path);
        return nullptr;
    }
    // The extra parentheses keep this from being read as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse(bytes.data(), bytes.size(), path);
}

std::vector<std::string> ResourcePackage::names() const {
    std::vector<std::string> out;
    for (auto& [n, e] : entries_)
        out.push_back(n);
    return out;
}

// Throws for an unknown name, whereas clip, bitmapData and createInstance return null.
ResourcePackage::Kind ResourcePackage::kind(const std::string& name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) throw ResourcePackageError("no symbol " + name);
    return it->second.kind;
}

// The result points into the package's own entry, so it must not be used after the package is
// gone.
const ResourcePackage::Clip* ResourcePackage::clip(const std::string& name) const {
    auto it = entries_.find(name);
    return it != entries_.end() && it->second.kind == Kind::Clip ? &it->second.clip : nullptr;
}

std::shared_ptr<BitmapData> ResourcePackage::bitmapData(const std::string& name) {
    auto it = entries_.find(name);
    if (it == entries_.end() || it->second.kind != Kind::Bitmap) {
        DisplayLog::error("resource package has no picture " + name);
        return nullptr;
    }
    Entry& e = it->second;
    // Stamped on cached hits too, so trimming follows the latest request and not the time of
    // decoding.
    e.lastAsked = ++asks_;
    if (!e.decoded) {
        e.decoded = BitmapData::decode(e.payload.data(), e.payload.size(), name);
        // The placeholder is cached like a real picture, so bad data is not decoded again on each
        // request.
        if (!e.decoded) e.decoded = BitmapData::placeholder();
        // The entry is passed along because the cache may hold the sole reference at this point;
        // without the exemption it could be dropped before the return.
        trimIdle(e);
    }
    return e.decoded;
}

namespace {

// What dropping the picture would free: nothing while a clone shares its pixels.
std::size_t pixelBytes(const BitmapData& b) {
    return b.sharesPixels() ? 0 : b.pixelBytes();
}

}  // namespace

std::size_t ResourcePackage::idleDecodedBytes() const {
    std::size_t n = 0;
    for (const auto& [name, e] : entries_)
        if (e.decoded && e.decoded.use_count() == 1) n += pixelBytes(*e.decoded);
    return n;
}

// With a budget of 100, a kept picture of 60 and idle ones of 30 (asked earlier) and 50, the total
// is 140. Dropping the 30 leaves 110, still too much, so the 50 goes too and 60 remains. A kept
// picture larger than the budget stays.
void ResourcePackage::trimIdle(const Entry& keep) {
    // Only pictures no one else holds: a shown one stays the very picture its holders draw.
    // The one being handed out counts (it is idle once its caller lets go) but stays.
    std::vector<Entry*> idle;
    std::size_t bytes = keep.decoded && keep.decoded.use_count() == 1 ? pixelBytes(*keep.decoded) : 0;
    for (auto& [name, e] : entries_)
        if (&e != &keep && e.decoded && e.decoded.use_count() == 1) {
            idle.push_back(&e);
            bytes += pixelBytes(*e.decoded);
        }
    if (bytes <= idleBudget_) return;
    std::sort(idle.begin(), idle.end(),
              [](const Entry* a, const Entry* b) { return a->lastAsked < b->lastAsked; });
    for (Entry* e : idle) {
        if (bytes <= idleBudget_) break;
        // The size must be taken before the reset, while the picture still exists.
        bytes -= pixelBytes(*e->decoded);
        e->decoded.reset();
    }
}

std::shared_ptr<DisplayObject> ResourcePackage::createInstance(const std::string& name) {
    auto it = entries_.find(name);
    if (it == entries_.end() || it->second.kind == Kind::Font) {
        DisplayLog::error("resource package has no symbol " + name);
        return nullptr;
    }
    if (it->second.kind == Kind::Bitmap) return std::make_shared<Bitmap>(bitmapData(name));
    auto mc = std::make_shared<MovieClip>();
    std::vector<MovieClip::Frame> frames;
    // Every layer gets its own Bitmap, even where frames repeat a picture. The lookups find their
    // entries because parsing checked the names, and bitmapData adds or removes no entries, so the
    // iterator stays valid.
    for (auto& f : it->second.clip.frames) {
        MovieClip::Frame frame;
        for (auto& l : f) {
            auto b = std::make_shared<Bitmap>(bitmapData(l.bitmap));
            b->setX(l.x);
            b->setY(l.y);
            frame.push_back(b);
        }
        frames.push_back(std::move(frame));
    }
    std::vector<FrameLabel> labels;
    for (auto& [n, f] : it->second.clip.labels)
        labels.push_back({n, f});
    mc->setFrames(std::move(frames), std::move(labels));
    mc->setName(name);
    return mc;
}

// Returns how many fonts the registry accepted in this call. The null test comes before the move
// and skips fonts whose bytes have already left the package.
int ResourcePackage::registerFonts() {
    int n = 0;
    // Handed over: the registry holds the bytes from then on (or reads a file of the same font).
    for (auto& [name, e] : entries_)
        if (e.kind == Kind::Font && e.font &&
            FontRegistry::instance().registerFontBytes(name, std::move(e.font)))
            ++n;
    return n;
}

}  // namespace platform::display
