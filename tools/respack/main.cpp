// respack: packs pictures, clips and fonts into a resource package, or lists one.
//
//   respack MANIFEST.json OUT.rpk    pack (paths in the manifest are relative to it)
//   respack --list FILE.rpk          print the symbols of a package
//
// Manifest:
//   {"bitmaps": {"Name": "file.png"},
//    "clips":   {"Clip": {"frames": [[{"bitmap": "Name", "x": 0, "y": 0}], ...], "labels": {"walk": 2}}},
//    "fonts":   {"FontName": "file.ttf"}}
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "platform/display/ResourcePackage.h"
#include "platform/display/ResourcePackageWriter.h"

using platform::data::Json;
using platform::data::Value;
using platform::display::ResourcePackage;
using platform::display::ResourcePackageError;
using platform::display::ResourcePackageWriter;

namespace {

// Reads the whole file in binary mode, so pictures and fonts come through unchanged on platforms
// that translate line endings in text mode. An empty file gives an empty vector; a file that
// cannot be opened throws with its path, which main prints.
std::vector<std::uint8_t> readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw ResourcePackageError("cannot read " + p.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int list(const std::string& path) {
    // Held in a local for the whole loop, so the buffer outlives the package parsed from it.
    auto bytes = readFile(path);
    auto pkg = ResourcePackage::parseOrThrow(bytes.data(), bytes.size());
    for (auto& n : pkg->names()) {
        // Whatever is neither a clip nor a font is printed as a picture.
        const char* kind = "picture";
        if (pkg->kind(n) == ResourcePackage::Kind::Clip) kind = "clip";
        if (pkg->kind(n) == ResourcePackage::Kind::Font) kind = "font";
        std::printf("%-8s %s", kind, n.c_str());
        if (auto* c = pkg->clip(n))
            std::printf("  (%zu frames, %zu labels)", c->frames.size(), c->labels.size());
        std::printf("\n");
    }
    return 0;
}

int pack(const std::string& manifestPath, const std::string& outPath) {
    auto text = readFile(manifestPath);
    Value m = Json::parse(std::string(text.begin(), text.end()));
    if (!m.isObject()) throw ResourcePackageError("manifest must be a JSON object");
    // For a bare "m.json" the parent path is empty, so the files resolve against the current
    // directory. An absolute path in the manifest replaces the base altogether, which is how
    // operator/ joins paths.
    auto base = std::filesystem::path(manifestPath).parent_path();
    ResourcePackageWriter w;
    // Returns a pointer into m, so m has to stay alive and unchanged while a section is walked. An
    // absent or null section yields nullptr and is skipped; any other value that is not an object
    // throws.
    auto section = [&](const char* key) -> const platform::data::ValueObject* {
        const Value* v = m.asObject().get(key);
        if (!v || v->isNil()) return nullptr;
        if (!v->isObject()) throw ResourcePackageError(std::string("\"") + key + "\" must be an object");
        return &v->asObject();
    };
    if (auto* b = section("bitmaps"))
        for (auto& [name, file] : b->members())
            w.addBitmap(name, readFile(base / file.toString()));
    if (auto* f = section("fonts"))
        for (auto& [name, file] : f->members())
            w.addFont(name, readFile(base / file.toString()));
    if (auto* c = section("clips"))
        for (auto& [name, def] : c->members()) {
            if (!def.isObject()) throw ResourcePackageError("clip " + name + " must be an object");
            ResourcePackage::Clip clip;
            const Value* frames = def.asObject().get("frames");
            if (!frames || !frames->isArray())
                throw ResourcePackageError("clip " + name + " needs \"frames\"");
            for (auto& fr : frames->asArray()) {
                std::vector<ResourcePackage::Layer> layers;
                // A frame is a list of layers, or a single picture name.
                if (fr.isString()) {
                    // The string form is short for one layer at the origin: "a" packs like a list
                    // holding bitmap "a" at x 0, y 0.
                    layers.push_back({fr.asString(), 0, 0});
                } else if (fr.isArray()) {
                    for (auto& l : fr.asArray()) {
                        if (!l.isObject()) throw ResourcePackageError("clip " + name + ": bad layer");
                        const Value* bmp = l.asObject().get("bitmap");
                        const Value* x = l.asObject().get("x");
                        const Value* y = l.asObject().get("y");
                        layers.push_back({bmp ? bmp->toString() : "", x ? float(x->toNumber()) : 0.f,
                                          y ? float(y->toNumber()) : 0.f});
                    }
                } else {
                    throw ResourcePackageError("clip " + name + ": bad frame");
                }
                clip.frames.push_back(std::move(layers));
            }
            // Labels are optional: when they are absent or not an object, the clip is packed
            // without any.
            if (const Value* labels = def.asObject().get("labels"); labels && labels->isObject())
                for (auto& [label, frame] : labels->asObject().members())
                    clip.labels.emplace_back(label, int(frame.toInt()));
            w.addClip(name, clip);
        }
    auto bytes = w.bytes();
    // Check what we wrote reads back (clips naming missing pictures fail here).
    ResourcePackage::parseOrThrow(bytes.data(), bytes.size());
    // Opened only after the bytes have parsed, because opening truncates the file: a manifest that
    // fails leaves an earlier package in place.
    std::ofstream out(outPath, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open ends up here too, as the stream keeps its failure state through the write.
    if (!out) throw ResourcePackageError("cannot write " + outPath);
    std::printf("wrote %s (%zu bytes)\n", outPath.c_str(), bytes.size());
    return 0;
}

}  // namespace

// Exit codes are 0 for success, 1 for an exception derived from std::exception and 2 for wrong
// usage. A first argument that starts with '-' but is not "--list" gets the usage text instead of
// being opened as a manifest.
int main(int argc, char** argv) {
    try {
        if (argc == 3 && !std::strcmp(argv[1], "--list")) return list(argv[2]);
        if (argc == 3 && argv[1][0] != '-') return pack(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "respack: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: respack MANIFEST.json OUT.rpk | respack --list FILE.rpk\n");
    return 2;
}
