/*
 * Collects named entries in items_ and writes them out as one package. The public add methods all
 * pass through add(), which checks name, size and duplicates before it stores anything, and
 * bytes() then writes the entries in the order they were added. A failed check throws before
 * items_ changes, so the writer keeps its earlier entries.
 */
#include "platform/display/ResourcePackageWriter.h"

#include "platform/data/ByteArray.h"

namespace platform::display {

using data::ByteArray;

namespace {

// The UTF-8 length goes into a u16 field, so 65535 bytes is the longest name. Symbol names, layer
// pictures and clip labels all pass through here.
void writeName(ByteArray& out, const std::string& name) {
    if (name.empty() || name.size() > 0xFFFF) throw ResourcePackageError("bad symbol name");
    out.writeUTF(name);
}

}  // namespace

void ResourcePackageWriter::add(ResourcePackage::Kind kind, const std::string& name,
                                std::vector<std::uint8_t> payload) {
    if (name.empty() || name.size() > 0xFFFF) throw ResourcePackageError("bad symbol name");
    if (payload.size() > 0xFFFFFFFFu) throw ResourcePackageError("entry too large: " + name);
    // A linear scan, so adding gets slower with the number of entries already held.
    for (auto& i : items_)
        if (i.name == name) throw ResourcePackageError("duplicate symbol " + name);
    if (items_.size() >= ResourcePackage::kMaxEntries) throw ResourcePackageError("too many entries");
    items_.push_back({kind, name, std::move(payload)});
}

void ResourcePackageWriter::addBitmap(const std::string& name, std::vector<std::uint8_t> encoded) {
    add(ResourcePackage::Kind::Bitmap, name, std::move(encoded));
}

void ResourcePackageWriter::addFont(const std::string& name, std::vector<std::uint8_t> font) {
    add(ResourcePackage::Kind::Font, name, std::move(font));
}

void ResourcePackageWriter::addClip(const std::string& name, const ResourcePackage::Clip& clip) {
    if (clip.frames.empty() || clip.frames.size() > ResourcePackage::kMaxFrames)
        throw ResourcePackageError("clip " + name + ": bad frame count");
    // The payload is built in a local buffer, so a clip refused halfway adds no item.
    ByteArray out;
    out.writeShort(static_cast<std::int32_t>(clip.frames.size()));
    for (auto& f : clip.frames) {
        if (f.size() > ResourcePackage::kMaxLayers)
            throw ResourcePackageError("clip " + name + ": too many layers");
        out.writeShort(static_cast<std::int32_t>(f.size()));
        for (auto& l : f) {
            writeName(out, l.bitmap);
            out.writeFloat(l.x);
            out.writeFloat(l.y);
        }
    }
    if (clip.labels.size() > 0xFFFF) throw ResourcePackageError("clip " + name + ": too many labels");
    out.writeShort(static_cast<std::int32_t>(clip.labels.size()));
    for (auto& [label, frame] : clip.labels) {
        // Frames count from 1: in a clip of 10 frames 1 and 10 pass, 0 and 11 throw.
        if (frame < 1 || std::size_t(frame) > clip.frames.size())
            throw ResourcePackageError("clip " + name + ": label " + label + " outside the clip");
        writeName(out, label);
        out.writeShort(frame);
    }
    add(ResourcePackage::Kind::Clip, name, out.data());
}

std::vector<std::uint8_t> ResourcePackageWriter::bytes() const {
    ByteArray out;
    out.writeUTFBytes("DRPK");
    out.writeShort(ResourcePackage::kVersion);
    // The cast cannot lose entries, because add() stops at kMaxEntries.
    out.writeUnsignedInt(static_cast<std::uint32_t>(items_.size()));
    for (auto& i : items_) {
        out.writeByte(static_cast<std::int32_t>(i.kind));
        writeName(out, i.name);
        out.writeUnsignedInt(static_cast<std::uint32_t>(i.payload.size()));
        out.writeBytes(i.payload);
    }
    return out.data();
}

}  // namespace platform::display
